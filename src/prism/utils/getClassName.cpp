/*
 * Demangles a type's name through the C++ ABI and cuts off the enclosing scopes.
 */
#include "prism/utils/getClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace prism::utils {

std::string getClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string_view qualified = status == 0 ? demangled.get() : type.name();
    // The last separator outside template arguments: "ns::Box<ns::Item>" names "Box<ns::Item>".
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < qualified.size(); ++i) {
        if (qualified[i] == '<')
            ++depth;
        else if (qualified[i] == '>')
            --depth;
        else if (depth == 0 && qualified[i] == ':' && qualified[i + 1] == ':')
            start = i + 2;
    }
    // The copy is needed because qualified may point into the buffer that demangled frees on
    // return.
    return std::string(qualified.substr(start));
}

}  // namespace prism::utils
