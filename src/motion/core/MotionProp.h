#pragma once
// One tweened property of a tween: the value written is start + ratio × change.
//
// The property is resolved by name once, when the tween initialises, so a render is one indirect setter
// call per record with no string work, or a plain store for a property that is a field (whose address
// is resolved then too).
#include <string_view>

#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"

namespace motion::core {

class MotionProp final {
public:
    MotionProp(host::RefCounted& target, const host::PropertyTable::Property& property, double start,
               double change)
        : target(&target),
          property(&property),
          field(property.address ? property.address(target) : nullptr),
          start(start),
          change(change) {}

    // The vars key this record serves.
    std::string_view name() const { return property->name; }
    void render(double ratio) const {
        const double value = start + ratio * change;
        if (field)
            *field = value;
        else
            property->set(*target, value);
    }

    // Owned by the tween, which holds the target strongly.
    host::RefCounted* target;
    const host::PropertyTable::Property* property;
    // In the target, for a field property: a render reads it from the record it is already reading,
    // without first loading the property.
    double* field;
    double start;
    double change;
};

}  // namespace motion::core
