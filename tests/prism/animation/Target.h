/*
 * Keeps five numbers behind getter and setter pairs and binds each pair to a name in a single
 * table shared by all instances. The virtual propertyTable() gives out that table, so code that
 * knows only the base class can still reach a property by its name.
 */
#pragma once
// A reference-counted test object publishing the numeric properties tweens animate by name.
#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"

namespace test_support {

class Target : public host::RefCounted {
public:
    double x() const { return mX; }
    void setX(double value) { mX = value; }
    double y() const { return mY; }
    void setY(double value) { mY = value; }
    double alpha() const { return mAlpha; }
    void setAlpha(double value) { mAlpha = value; }
    double scaleX() const { return mScaleX; }
    void setScaleX(double value) { mScaleX = value; }
    double scaleY() const { return mScaleY; }
    void setScaleY(double value) { mScaleY = value; }

    static const host::PropertyTable& properties() {
        using host::PropertyTable;
        // Built at the first call and kept from then on. A name without an entry here is refused
        // by the tweens as an invalid property, so a new property needs its line too.
        static const PropertyTable table(nullptr, {PropertyTable::entry<Target, &Target::x, &Target::setX>("x"),
                                                   PropertyTable::entry<Target, &Target::y, &Target::setY>("y"),
                                                   PropertyTable::entry<Target, &Target::alpha, &Target::setAlpha>("alpha"),
                                                   PropertyTable::entry<Target, &Target::scaleX, &Target::setScaleX>("scaleX"),
                                                   PropertyTable::entry<Target, &Target::scaleY, &Target::setScaleY>("scaleY")});
        return table;
    }
    const host::PropertyTable& propertyTable() const override { return properties(); }

private:
    double mX = 0;
    double mY = 0;
    // Opacity and scales start at 1, not 0, and the tween tests compute from that: scaling to 3 at
    // an eased ratio of 0.125 gives 1.25.
    double mAlpha = 1;
    double mScaleX = 1;
    double mScaleY = 1;
};

}  // namespace test_support
