#pragma once
// Numeric properties readable and writable by name, for the tween engines.
//
// Each class publishes one static table that chains to its base class's table; lookups walk the chain.
// Names are resolved once (when a tween starts) into a `Property` pointer; per-frame access is then two
// indirect calls with no string work. Setters go through the class's own (virtual) setters. A property
// that is a plain number field, which nothing needs to hear about when it changes, can say so: a tween
// then resolves the field's address once and writes it without a call.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class RefCounted;

class PropertyTable {
public:
    struct Property {
        std::string_view name;
        double (*get)(const RefCounted&);
        void (*set)(RefCounted&, double);
        // The field's address in an object, for a property built by field(); null for the others.
        double* (*address)(RefCounted&) = nullptr;
    };

    PropertyTable(const PropertyTable* base, std::initializer_list<Property> properties)
        : mBase(base), mProperties(properties) {}

    // Null when neither this class nor a base class has the property.
    const Property* find(std::string_view name) const;
    // Raises ArgumentError "Invalid property: " + name when the name is unknown.
    const Property& require(std::string_view name) const;

    // Builds an entry from a getter and a setter of class T (which must derive from RefCounted).
    template <class T, auto Getter, auto Setter>
    static Property entry(std::string_view name) {
        return {name,
                [](const RefCounted& o) { return static_cast<double>((static_cast<const T&>(o).*Getter)()); },
                [](RefCounted& o, double v) { (static_cast<T&>(o).*Setter)(v); }};
    }

    // Builds an entry for a plain double field of class T, which reads and writes it directly.
    template <class T, double T::*Field>
    static Property field(std::string_view name) {
        return {name, [](const RefCounted& o) { return static_cast<const T&>(o).*Field; },
                [](RefCounted& o, double v) { static_cast<T&>(o).*Field = v; },
                [](RefCounted& o) { return &(static_cast<T&>(o).*Field); }};
    }

    static const PropertyTable& empty();

private:
    const PropertyTable* mBase;
    std::vector<Property> mProperties;
};

}  // namespace host
