// The game item on a running framework instance: its clip is built from the current atlas when it first
// reaches the stage. The atlas is made here, with regions of distinct widths so frames can be told apart.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Assets_iPad.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/states/GameStates.h"
#include "host/core/Error.h"
#include "host/xml/XmlDocument.h"
#include "prism/core/PrismFixture.h"
#include "prism/textures/TextureAtlas.h"

namespace game::itemObject {
namespace {

using host::Ref;

class ItemTest : public prism_test::PrismFixture {
protected:
    void SetUp() override {
        makeDriver(64, 64);
        makePrism();
        driver->runFrames(1);
        // Widths name the regions: bug_B 3, bug_a 2, bug_c 4; "Bug_" and "bugs" share no prefix with
        // "bug_" (case-sensitive), "candycane_" none with "candy_".
        Assets_iPad::gameTextureAtlas = atlas(R"(<TextureAtlas>
            <SubTexture name="bug_c" x="0" y="0" width="4" height="4"/>
            <SubTexture name="bug_B" x="0" y="0" width="3" height="4"/>
            <SubTexture name="Bug_z" x="0" y="0" width="5" height="4"/>
            <SubTexture name="bugs1" x="0" y="0" width="6" height="4"/>
            <SubTexture name="bug_a" x="0" y="0" width="2" height="4"/>
            <SubTexture name="candy_0001" x="0" y="0" width="7" height="4"/>
            <SubTexture name="candycane_0001" x="0" y="0" width="8" height="4"/>
          </TextureAtlas>)");
    }
    void TearDown() override {
        Assets_iPad::reset();
        states::GameStates::reset();
        PrismFixture::TearDown();
    }

    static Ref<prism::textures::TextureAtlas> atlas(std::string_view xml) {
        auto document = host::XmlDocument::parse(xml, "test atlas");
        return host::make<prism::textures::TextureAtlas>(prism::textures::Texture::fromColor(16, 16),
                                                         document.get());
    }
    prism::display::Stage& stage() { return *prism->stage(); }

    // The widths of the clip's frames in order.
    static std::vector<double> frameWidths(const Item_iPad1_2& item) {
        std::vector<double> widths;
        for (int i = 0; i < item.item->numFrames(); ++i)
            widths.push_back(item.item->getFrameTexture(i).width());
        return widths;
    }
};

TEST_F(ItemTest, TheClipTakesThePrefixFramesInCaseInsensitiveOrderAtEightFps) {
    struct Case {
        const char* prefix;
        std::vector<double> widths;
    };
    for (const Case& c : {Case{"bug_", {2, 3, 4}}, Case{"candy_", {7}}}) {
        auto item = host::make<Item_iPad1_2>(c.prefix);
        stage().addChild(item);
        ASSERT_TRUE(item->item) << c.prefix;
        EXPECT_EQ(frameWidths(*item), c.widths) << c.prefix;
        EXPECT_DOUBLE_EQ(item->item->fps(), 8);
        EXPECT_EQ(item->item->currentFrame(), 0);
        EXPECT_EQ(item->numChildren(), 1);
        EXPECT_EQ(item->getChildAt(0), item->item.get());
    }
}

TEST_F(ItemTest, TheClipIsScaledByTheGameScaleFactorAndTheItemIsNot) {
    for (const auto& [factor, scale] : {std::pair{0, 1.0}, std::pair{1, 1.0}, std::pair{2, 2.0}}) {
        states::GameStates::gameScaleFactor = factor;
        auto item = host::make<Item_iPad1_2>("bug_");
        stage().addChild(item);
        EXPECT_EQ(item->item->scaleX(), scale) << factor;
        EXPECT_EQ(item->item->scaleY(), scale) << factor;
        EXPECT_EQ(item->scaleX(), 1);
        EXPECT_EQ(item->item->x(), 0);
        EXPECT_EQ(item->item->y(), 0);
    }
}

TEST_F(ItemTest, AddedAgainTheItemKeepsItsFirstClip) {
    auto item = host::make<Item_iPad1_2>("bug_");
    stage().addChild(item);
    const auto clip = item->item;
    stage().removeChild(item.get());
    Assets_iPad::gameTextureAtlas =
        atlas(R"(<TextureAtlas><SubTexture name="bug_x" x="0" y="0" width="9" height="4"/></TextureAtlas>)");
    auto parent = host::make<prism::display::Sprite>();
    stage().addChild(parent);
    parent->addChild(item);
    EXPECT_EQ(item->item, clip);
    EXPECT_EQ(frameWidths(*item), (std::vector<double>{2, 3, 4}));
}

TEST_F(ItemTest, APrefixWithoutFramesOrAMissingAtlasIsRefusedByName) {
    struct Case {
        const char* prefix;
        bool withAtlas;
        const char* message;
    };
    const Case cases[] = {
        {"BUG_", true, "Empty texture array: the atlas has no region beginning with \"BUG_\""},
        {"bee_", true, "Empty texture array: the atlas has no region beginning with \"bee_\""},
        {"bug_", false, "Empty texture array: no atlas is set for the item \"bug_\""},
    };
    for (const Case& c : cases) {
        if (!c.withAtlas) Assets_iPad::gameTextureAtlas = nullptr;
        auto item = host::make<Item_iPad1_2>(c.prefix);
        try {
            stage().addChild(item);
            ADD_FAILURE() << "no error for " << c.prefix;
        } catch (const host::ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(item->item, nullptr);
    }
}

TEST_F(ItemTest, AFrameTheClipDoesNotHaveIsRefused) {
    auto item = host::make<Item_iPad1_2>("candy_");
    stage().addChild(item);
    EXPECT_THROW(item->item->setCurrentFrame(1), host::ArgumentError);
    EXPECT_EQ(item->item->currentFrame(), 0);
}

}  // namespace
}  // namespace game::itemObject
