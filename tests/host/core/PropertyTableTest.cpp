/*
 * Checks access to properties by name. Each class has a static table linked to its base's, and the
 * virtual propertyTable() picks the one of the object's real class, so a lookup through Child also
 * finds what Base declares. Entries work either through a getter and setter or directly on a
 * field.
 */
#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"

using namespace host;

namespace {
struct Base : RefCounted {
    double x() const { return mX; }
    virtual void setX(double v) { mX = v; }
    // The convention: a static table per class, chained to the base's, returned by the virtual.
    static const PropertyTable& properties() {
        // Built on first use, so a subclass table can take its base's address whatever the order
        // of static initialisation.
        static const PropertyTable table(nullptr, {PropertyTable::entry<Base, &Base::x, &Base::setX>("x")});
        return table;
    }
    const PropertyTable& propertyTable() const override { return properties(); }
    double mX = 0;
};
struct Child : Base {
    // Doubling makes the override visible: setting 5 through Base's entry must read back as 10.
    void setX(double v) override { mX = v * 2; }  // setters by name go through virtual setters
    int count() const { return mCount; }
    void setCount(double v) { mCount = static_cast<int>(v); }
    static const PropertyTable& properties() {
        static const PropertyTable table(
            &Base::properties(), {PropertyTable::entry<Child, &Child::count, &Child::setCount>("count")});
        return table;
    }
    const PropertyTable& propertyTable() const override { return properties(); }
    int mCount = 0;
};
}  // namespace

TEST(PropertyTable, ChainsToBaseAndUsesVirtualSetters) {
    auto child = make<Child>();
    const auto& x = child->propertyTable().require("x");
    x.set(*child, 5);
    EXPECT_EQ(x.get(*child), 10);
    // The setter takes a double and its cast drops the fraction, so 3.7 is stored as 3.
    child->propertyTable().require("count").set(*child, 3.7);
    EXPECT_EQ(child->count(), 3);
    try {
        child->propertyTable().require("bogus");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid property: bogus");
    }
}

TEST(PropertyTable, AFieldEntryReadsAndWritesTheFieldAndGivesItsAddress) {
    struct Point : RefCounted {
        double x = 0;
    };
    const PropertyTable::Property field = PropertyTable::field<Point, &Point::x>("x");
    const PropertyTable::Property setter = Base::properties().require("x");
    Point point;
    field.set(point, 4);
    EXPECT_EQ(point.x, 4);
    EXPECT_EQ(field.get(point), 4);
    EXPECT_EQ(field.address(point), &point.x);
    // An entry with a getter and setter has no address to write to, as that would bypass the
    // setter; callers must check for null.
    EXPECT_EQ(setter.address, nullptr);
}
