/*
 * Covers the tree of sprites and bitmaps: painting it into a bitmap, moving children between
 * parents, and the changed flag that tells whether a subtree needs drawing again. Painting goes
 * down from the root through each child's transform, while changes are reported upwards to the
 * root. Tests keep their own references to children, so they can look at them after removal.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/core/Error.h"
#include "host/display/Bitmap.h"
#include "host/display/BitmapData.h"
#include "host/display/Sprite.h"

using namespace host;

namespace {
Ref<Bitmap> solid(int w, int h, std::uint32_t argb) { return make<Bitmap>(make<BitmapData>(w, h, true, argb)); }
}  // namespace

TEST(NativeDisplayList, SpritePaintsChildrenInOrderThroughTheirTransforms) {
    auto root = make<Sprite>();
    auto red = solid(2, 2, 0xFFFF0000);
    red->setX(1);
    red->setY(1);
    auto group = make<Sprite>();
    group->setX(4);
    group->setScaleX(2);
    group->setScaleY(2);
    group->addChild(solid(1, 1, 0xFF00FF00));  // covers (4..6, 0..2)
    root->addChild(red);
    root->addChild(group);
    root->setX(100);  // the root's own transform is the caller's business

    auto target = make<BitmapData>(8, 4, true, 0);
    target->draw(*root);
    EXPECT_EQ(target->getPixel32(0, 0), 0u);
    EXPECT_EQ(target->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel32(5, 1), 0xFF00FF00u);
    EXPECT_EQ(target->getPixel32(6, 1), 0u);

    // The union of red, 1 to 3 on both axes, and the scaled green, x 4 to 6 and y 0 to 2. The
    // root's own x of 100 does not count.
    EXPECT_EQ(root->bounds(), (geom::Rectangle{1, 0, 5, 3}));
    // The group's own scale does count in its width: 1 * 2.
    EXPECT_DOUBLE_EQ(group->width(), 2);
}

TEST(NativeDisplayList, AddingAChildAgainMovesItOnTopAndRemovalChecksTheParent) {
    auto a = make<Sprite>(), b = make<Sprite>();
    auto first = solid(1, 1, 0xFF000000), second = solid(1, 1, 0xFF000000);
    a->addChild(first);
    a->addChild(second);
    // Adding a present child moves it rather than duplicating it, so the count stays 2 and second
    // drops to index 0.
    a->addChild(first);
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(a->getChildAt(1), first.get());
    EXPECT_EQ(a->getChildAt(2), nullptr);

    b->addChild(first);  // moves between parents
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(first->parent(), b.get());
    try {
        a->removeChild(first.get());
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The supplied DisplayObject must be a child of the caller.");
    }
    b.reset();  // a destroyed parent lets go of its children
    EXPECT_EQ(first->parent(), nullptr);
}

TEST(NativeDisplayList, ChangedFlagFollowsEveryKindOfChangeInTheSubtree) {
    auto root = make<Sprite>();
    auto data = make<BitmapData>(1, 1);
    auto bitmap = make<Bitmap>(data);
    root->addChild(bitmap);
    EXPECT_TRUE(root->changed());  // never rasterised
    root->clearChanged();
    EXPECT_FALSE(root->changed());

    bitmap->setX(0);  // same value: nothing to redraw
    EXPECT_FALSE(root->changed());

    // The order matters: the old data must change while the bitmap still shows it, and the removal
    // comes last because the other changes need the bitmap in the tree.
    const std::function<void()> changes[] = {
        [&] { bitmap->setY(3); },
        [&] { data->setPixel32(0, 0, 0xFF000000); },  // the pixels under the bitmap
        [&] { bitmap->setBitmapData(make<BitmapData>(2, 2)); },
        [&] { root->removeChild(bitmap.get()); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_TRUE(root->changed()) << "change " << i;
        root->clearChanged();
        EXPECT_FALSE(root->changed()) << "change " << i;
    }
}
