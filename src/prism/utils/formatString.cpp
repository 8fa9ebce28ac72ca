#include "prism/utils/formatString.h"

namespace prism::utils::detail {

std::string formatTexts(std::string_view format, std::span<const std::string> texts) {
    std::string result(format);
    std::string next;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Appended, not concatenated: GCC 12 misreads `"{" + std::to_string(i)` as an overlapping copy.
        std::string placeholder(1, '{');
        placeholder.append(std::to_string(i)).push_back('}');
        next.clear();
        std::size_t from = 0;
        for (std::size_t at; (at = result.find(placeholder, from)) != std::string::npos;
             from = at + placeholder.size()) {
            next.append(result, from, at - from).append(texts[i]);
        }
        if (from == 0) continue;  // no occurrence in this pass
        next.append(result, from);
        result.swap(next);
    }
    return result;
}

}  // namespace prism::utils::detail
