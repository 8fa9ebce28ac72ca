/*
 * Holds the throwing ends of the listener's checked conversions: when eventAs or dataAs finds
 * another type than the callback declares, these put both type names into a host::TypeError.
 */
#include "prism/events/Listener.h"

#include "host/core/Error.h"
#include "prism/events/Messages.h"
#include "prism/utils/formatString.h"
#include "prism/utils/getClassName.h"

namespace prism::events::detail {

void throwEventClassMismatch(const Event& event, const std::type_info& expected) {
    throw host::TypeError(utils::formatString(messages::EVENT_CLASS_MISMATCH, utils::getClassName(expected),
                                              utils::getClassName(typeid(event))));
}

void throwDataTypeMismatch(const std::any& data, const std::type_info& expected) {
    // An empty std::any reports its type as void, so absent data is named separately.
    throw host::TypeError(utils::formatString(messages::DATA_TYPE_MISMATCH, utils::getClassName(expected),
                                              data.has_value() ? utils::getClassName(data.type()) : "null"));
}

}  // namespace prism::events::detail
