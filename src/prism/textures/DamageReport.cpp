#include "prism/textures/DamageReport.h"

#include <utility>

#include "host/core/Trace.h"

namespace prism::textures {

namespace {

DamageReport::Handler& handler() {
    static DamageReport::Handler installed;
    return installed;
}

}  // namespace

void DamageReport::report(std::string line) {
    if (handler())
        handler()(std::move(line));
    else
        host::trace(line);
}

void DamageReport::setHandler(Handler value) {
    handler() = std::move(value);
}

}  // namespace prism::textures
