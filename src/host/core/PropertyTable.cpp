/*
 * Looks a property up by comparing names table by table, from the class's own towards its bases,
 * so a derived class's entry hides one of the same name in a base.
 */
#include "host/core/PropertyTable.h"

#include "host/core/Error.h"

namespace host {

const PropertyTable::Property* PropertyTable::find(std::string_view name) const {
    for (const PropertyTable* table = this; table; table = table->mBase)
        for (const Property& p : table->mProperties)
            if (p.name == name) return &p;
    return nullptr;
}

const PropertyTable::Property& PropertyTable::require(std::string_view name) const {
    if (const Property* p = find(name)) return *p;
    throw ArgumentError("Invalid property: " + std::string(name));
}

const PropertyTable& PropertyTable::empty() {
    static const PropertyTable table(nullptr, {});
    return table;
}

}  // namespace host
