#pragma once
#include <string>
#include <typeinfo>

namespace prism::utils {

// The class name without its namespace ("Event" for prism::events::Event), for string forms of objects.
std::string getClassName(const std::type_info& type);

}  // namespace prism::utils
