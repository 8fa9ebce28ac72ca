#include "prism/utils/getClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace prism::utils {

std::string getClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string qualified = status == 0 ? demangled.get() : type.name();
    const auto separator = qualified.rfind("::");
    return separator == std::string::npos ? qualified : qualified.substr(separator + 2);
}

}  // namespace prism::utils
