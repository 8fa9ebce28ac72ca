/*
 * Checks the table of blend modes and the ids that stand for their names. A mode has one pair of
 * factors for straight and one for premultiplied alpha, and lookups return references into the
 * table, so a pair handed out earlier follows later changes. Registering works inside a scope that
 * puts the modes back, which keeps other tests unaffected.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/core/Error.h"
#include "prism/core/BlendModeId.h"
#include "prism/display/BlendMode.h"
#include "support/InternalKey.h"

using prism::core::BlendModeId;
using prism::display::BlendMode;
using Factors = BlendMode::Factors;

TEST(BlendMode, BuiltInModesHaveTheirPairForEachAlphaKind) {
    struct Case {
        std::string_view mode;
        Factors straight;
        Factors premultiplied;
    };
    const Case cases[] = {
        {BlendMode::NONE, {"one", "zero"}, {"one", "zero"}},
        {BlendMode::NORMAL, {"sourceAlpha", "oneMinusSourceAlpha"}, {"one", "oneMinusSourceAlpha"}},
        {BlendMode::ADD, {"sourceAlpha", "destinationAlpha"}, {"one", "one"}},
        {BlendMode::MULTIPLY, {"destinationColor", "oneMinusSourceAlpha"}, {"destinationColor", "oneMinusSourceAlpha"}},
        {BlendMode::SCREEN, {"sourceAlpha", "one"}, {"one", "oneMinusSourceColor"}},
        {BlendMode::ERASE, {"zero", "oneMinusSourceAlpha"}, {"zero", "oneMinusSourceAlpha"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendMode::getBlendFactors(c.mode, false), c.straight) << c.mode;
        EXPECT_EQ(BlendMode::getBlendFactors(c.mode, true), c.premultiplied) << c.mode;
        // Without a second argument the premultiplied pair is meant.
        EXPECT_EQ(BlendMode::getBlendFactors(c.mode), c.premultiplied) << c.mode;
        // Compares addresses: looking up by id and by name must reach the same stored pair, not an
        // equal copy.
        EXPECT_EQ(&BlendMode::getBlendFactors(BlendModeId(c.mode)), &BlendMode::getBlendFactors(c.mode)) << c.mode;
    }
}

TEST(BlendMode, NamesWithoutFactorsAreRefused) {
    // Names are matched with their case, and "auto" is refused although it is a known id, because
    // it has no factors of its own.
    for (std::string_view mode : {"auto", "Normal", "ADD", "", "neverRegistered"}) {
        try {
            BlendMode::getBlendFactors(mode);
            ADD_FAILURE() << mode;
        } catch (const host::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Invalid blend mode");
        }
    }
    // Asking about a stray name does not intern it.
    EXPECT_FALSE(BlendModeId::find("neverRegistered"));
}

TEST(BlendMode, RegisteringFillsTheOtherAlphaKindOnlyWhenItHasNoPair) {
    // Taken before the scope so that it can show both the change and the restoring through one
    // reference.
    const Factors& normalPremultiplied = BlendMode::getBlendFactors(BlendMode::NORMAL, true);
    {
        const auto keep = BlendMode::keepModes(test_support::internalKey());
        // The first registration, for straight alpha, also fills the empty premultiplied pair.
        BlendMode::registerMode("testGlow", "one", "one", false);
        EXPECT_EQ(BlendMode::getBlendFactors("testGlow", false), (Factors{"one", "one"}));
        EXPECT_EQ(BlendMode::getBlendFactors("testGlow", true), (Factors{"one", "one"}));

        const Factors& held = BlendMode::getBlendFactors("testGlow", true);
        // Registers the premultiplied pair by default; the straight one already has factors and
        // keeps them.
        BlendMode::registerMode("testGlow", "zero", "one");
        EXPECT_EQ(BlendMode::getBlendFactors("testGlow", true), (Factors{"zero", "one"}));
        EXPECT_EQ(BlendMode::getBlendFactors("testGlow", false), (Factors{"one", "one"}));
        EXPECT_EQ(held, (Factors{"zero", "one"}));  // the pair changed in place

        BlendMode::registerMode(BlendMode::NORMAL, "one", "zero", true);
        EXPECT_EQ(BlendMode::getBlendFactors(BlendMode::NORMAL, false),
                  (Factors{"sourceAlpha", "oneMinusSourceAlpha"}));
        EXPECT_EQ(normalPremultiplied, (Factors{"one", "zero"}));
    }
    // Leaving the scope put the modes back, in the pairs handed out before.
    EXPECT_THROW(BlendMode::getBlendFactors("testGlow", true), host::ArgumentError);
    // The same reference reads the built-in factors again, so restoring wrote into the existing
    // pair instead of replacing it.
    EXPECT_EQ(normalPremultiplied, (Factors{"one", "oneMinusSourceAlpha"}));
}

TEST(BlendModeId, InternsEachNameOnceSoEqualNamesAreEqualIds) {
    const BlendModeId add("add");
    // The name is put together at run time, so equality has to come from its characters and not
    // from a shared literal.
    EXPECT_EQ(add, BlendModeId(std::string("a") + "dd"));
    EXPECT_NE(add, BlendModeId("multiply"));
    EXPECT_EQ(add.name(), "add");
    EXPECT_TRUE(BlendModeId(BlendModeId::AUTO).isAuto());
    EXPECT_FALSE(BlendModeId(BlendModeId::NORMAL).isAuto());
    const BlendModeId fresh("testFreshMode");
    // Making the id is what interned the name; find() only looks it up.
    EXPECT_EQ(BlendModeId::find("testFreshMode"), fresh);
    EXPECT_EQ(fresh.name(), "testFreshMode");
}
