/*
 * Checks a container's child list: where children land, how they are found, sorted and removed,
 * and what bounds and hit tests make of them. Row builds a container whose children are named by
 * letter, and order() reads the list back as a string, so index tests can be tables of short
 * strings. Refused calls are followed by checks that the tree is as before, because a range or
 * ancestor check must come before a child leaves its old parent.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "prism/display/Sprite.h"
#include "support/ExpectError.h"
#include "support/TestLeaf.h"

using host::make;
using host::Ref;
using host::geom::Rectangle;
using prism::display::DisplayObject;
using prism::display::Sprite;
using test_support::TestLeaf;
using test_support::expectError;

namespace {

// A sprite with children named "a", "b", ... for index tests.
struct Row {
    Ref<Sprite> container = make<Sprite>();
    // Holds its own references, so leaves[i] stays valid and keeps its place here after the
    // container drops or reorders the child.
    std::vector<Ref<TestLeaf>> leaves;

    explicit Row(int count) {
        for (int i = 0; i < count; ++i) {
            leaves.push_back(make<TestLeaf>());
            // In the row of 40 the names run past 'z' into other char values; they only have to be
            // distinct.
            leaves.back()->setName(std::string(1, static_cast<char>('a' + i)));
            container->addChild(leaves.back());
        }
    }
    // Dereferences each name, so it must not be called once a child without a name is in the
    // container.
    std::string order() const {
        std::string names;
        for (int i = 0; i < container->numChildren(); ++i) names += *container->getChildAt(i)->name();
        return names;
    }
};

}  // namespace

TEST(ContainerIndices, AddChildAtInsertsInTheListAfterTheChildLeftIt) {
    const struct {
        int moved;  // index in the row of the child to add, -1 for a new one ("n")
        int index;
        const char* order;
    } cases[] = {
        {-1, 0, "nabc"}, {-1, 3, "abcn"}, {-1, 1, "anbc"},
        // The child's own removal shortens the list first: one place further up.
        {0, 2, "bca"},   {0, 3, "bca"},   {2, 0, "cab"},  {1, 2, "acb"},  {1, 1, "abc"},
        // Re-adding the last child keeps the order (it is removed and appended again).
        {2, 3, "abc"},
    };
    for (const auto& c : cases) {
        Row row(3);
        Ref<DisplayObject> child = c.moved < 0 ? Ref<DisplayObject>(make<TestLeaf>()) : row.leaves[c.moved];
        if (c.moved < 0) child->setName("n");
        // Moving "b" to 2 takes it out first, leaving "ac", and inserts at 2 for "acb". Moving "a"
        // to 3 finds only two children left, so the index falls back to the end: "bca".
        row.container->addChildAt(child, c.index);
        EXPECT_EQ(row.order(), c.order) << c.moved << " at " << c.index;
        EXPECT_EQ(child->parent(), row.container.get());
    }
}

TEST(ContainerIndices, OutOfRangeIndicesChangeNothing) {
    Row row(3);
    auto elsewhere = make<Sprite>();
    auto child = make<TestLeaf>();
    elsewhere->addChild(child);
    // For three children, 3 would still be a valid place to insert but not a child to read, remove
    // or swap, hence 4 here and 3 below.
    for (const int index : {-1, 4}) {
        expectError<host::RangeError>([&] { row.container->addChildAt(child, index); }, "Invalid child index");
        EXPECT_EQ(child->parent(), elsewhere.get());
    }
    for (const int index : {-1, 3}) {
        expectError<host::RangeError>([&] { row.container->removeChildAt(index); }, "Invalid child index");
        expectError<host::RangeError>([&] { static_cast<void>(row.container->getChildAt(index)); },
                                      "Invalid child index");
        expectError<host::RangeError>([&] { row.container->swapChildrenAt(0, index); },
                                      "Invalid child index");
    }
    expectError<host::ArgumentError>([&] { row.container->setChildIndex(child.get(), 0); },
                                     "Not a child of this container");
    expectError<host::ArgumentError>([&] { row.container->swapChildren(row.leaves[0].get(), child.get()); },
                                     "Not a child of this container");
    EXPECT_EQ(row.order(), "abc");
}

TEST(ContainerIndices, SetChildIndexCountsNegativeIndicesFromTheEnd) {
    // The index applies to the list without the moved child. Moving "a" to -1 leaves "bcde", so -1
    // means 4 - 1 = 3 and gives "bcdae". Values beyond either end are clamped: 100 appends, -100
    // puts the child first.
    const struct {
        int child;
        int index;
        const char* order;
    } cases[] = {{0, 100, "bcdea"}, {0, -1, "bcdae"}, {4, -100, "eabcd"}, {2, 0, "cabde"}, {1, 4, "acdeb"},
                 {3, 3, "abcde"}};
    for (const auto& c : cases) {
        Row row(5);
        row.container->setChildIndex(row.leaves[c.child].get(), c.index);
        EXPECT_EQ(row.order(), c.order) << c.child << " to " << c.index;
    }
}

TEST(ContainerIndices, RemoveChildrenTakesARangeLowestFirst) {
    // Both ends are included: 1..1 removes "b" alone. An end of -1 means the last child, 99 is cut
    // to the list, and 2..1 is empty and removes nothing.
    const struct {
        int begin, end;
        const char* kept;
    } cases[] = {{0, -1, ""}, {1, -1, "a"}, {2, 1, "abc"}, {0, 99, ""}, {1, 1, "ac"}};
    for (const auto& c : cases) {
        Row row(3);
        std::string removed;
        // The listener captures a plain pointer: a Ref to the leaf, held by the leaf's own
        // listener, would keep it alive for good.
        for (auto& leaf : row.leaves)
            leaf->addEventListener("removed", prism::events::listener([&removed, leaf = leaf.get()] {
                                       removed += *leaf->name();
                                   }));
        row.container->removeChildren(c.begin, c.end);
        EXPECT_EQ(row.order(), c.kept) << c.begin << ".." << c.end;
        // A name minus 'a' gives back the index in leaves.
        for (const char name : removed) EXPECT_EQ(row.leaves[name - 'a']->parent(), nullptr);
        EXPECT_EQ(removed.size() + row.order().size(), 3u);
    }
    Row row(3);
    expectError<host::RangeError>([&] { row.container->removeChildren(-1); }, "Invalid child index");
}

TEST(ContainerIndices, SwapNamesAndContains) {
    Row row(3);
    row.container->swapChildrenAt(1, 1);
    EXPECT_EQ(row.order(), "abc");
    row.container->swapChildren(row.leaves[0].get(), row.leaves[2].get());
    EXPECT_EQ(row.order(), "cba");

    row.leaves[0]->setName("twin");
    row.leaves[1]->setName("twin");
    row.leaves[2]->setName(std::nullopt);
    auto emptyName = make<TestLeaf>();
    emptyName->setName("");
    row.container->addChild(emptyName);
    // After the swap the order is "cba", so leaves[1] sits at index 1, ahead of leaves[0] at 2.
    EXPECT_EQ(row.container->getChildByName("twin"), row.leaves[1].get());  // lowest index of the two
    // No name and an empty name are different keys.
    EXPECT_EQ(row.container->getChildByName(std::nullopt), row.leaves[2].get());
    EXPECT_EQ(row.container->getChildByName(""), emptyName.get());
    EXPECT_EQ(row.container->getChildByName("none"), nullptr);

    auto grandchild = make<TestLeaf>();
    auto inner = make<Sprite>();
    inner->addChild(grandchild);
    row.container->addChild(inner);
    EXPECT_TRUE(row.container->contains(row.container.get()));
    EXPECT_TRUE(row.container->contains(grandchild.get()));
    EXPECT_FALSE(inner->contains(row.container.get()));
    EXPECT_FALSE(row.container->contains(nullptr));
    auto stranger = make<TestLeaf>();
    stranger->addEventListener("removed", prism::events::listener([] { ADD_FAILURE() << "sent removed"; }));
    // Removing an object that is not a child returns it and sends nothing.
    EXPECT_EQ(row.container->removeChild(stranger.get()).get(), stranger.get());
}

TEST(ContainerIndices, SortIsStableAndSurvivesAnInconsistentComparison) {
    Row row(6);
    const int keys[] = {2, 1, 2, 0, 1, 2};  // by letter: a2 b1 c2 d0 e1 f2
    row.container->sortChildren([&](DisplayObject& x, DisplayObject& y) {
        return keys[(*x.name())[0] - 'a'] - keys[(*y.name())[0] - 'a'];
    });
    // Equal keys keep their old order: d, then b and e, then a, c and f.
    EXPECT_EQ(row.order(), "dbeacf");

    Row big(40);
    int calls = 0;
    // Answers 0, 1, -1 in turn whatever the arguments. std::sort has undefined behaviour with such
    // a comparison, so the sort must not depend on a consistent one.
    big.container->sortChildren([&](DisplayObject&, DisplayObject&) { return (++calls % 3) - 1.0; });
    std::string sorted = big.order(), expected = Row(40).order();
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);  // every child still there once
}

TEST(ContainerRefusal, AddingAnAncestorChangesNothingAnywhere) {
    auto outer = make<Sprite>(), parentOfOuter = make<Sprite>(), inner = make<Sprite>();
    parentOfOuter->addChild(outer);
    outer->addChild(inner);
    int removed = 0;
    outer->addEventListener("removed", prism::events::listener([&] { ++removed; }));
    for (Sprite* target : {inner.get(), outer.get()}) {
        expectError<host::ArgumentError>([&] { target->addChild(outer); },
                                         "An object cannot be added as a child to itself or one of its children "
                                         "(or children's children, etc.)");
        EXPECT_EQ(outer->parent(), parentOfOuter.get());
        EXPECT_EQ(parentOfOuter->numChildren(), 1);
        EXPECT_EQ(inner->numChildren(), 0);
    }
    EXPECT_EQ(removed, 0);
}

TEST(ContainerBounds, UnionOfAllChildrenOrTheOriginWhenEmpty) {
    auto parent = make<Sprite>();
    auto container = make<Sprite>();
    container->setX(10);
    container->setY(20);
    parent->addChild(container);
    EXPECT_EQ(container->getBounds(parent.get()), (Rectangle{10, 20, 0, 0}));

    auto first = make<TestLeaf>(5, 5);
    first->setX(-3);
    container->addChild(first);
    EXPECT_EQ(container->getBounds(parent.get()), first->getBounds(parent.get()));

    auto hidden = make<TestLeaf>(10, 10);
    hidden->setVisible(false);
    hidden->setAlpha(0);
    hidden->setY(40);
    container->addChild(hidden);
    Rectangle result;
    EXPECT_EQ(&container->getBounds(container.get(), result), &result);
    // x runs from -3 (first) to 10 (hidden) and y from 0 to 40 + 10, so invisible children count
    // too.
    EXPECT_EQ(result, (Rectangle{-3, 0, 13, 50}));
    EXPECT_EQ(container->bounds(), (Rectangle{7, 20, 13, 50}));
}

TEST(ContainerHitTest, TopmostChildWinsAndTheContainerIsNeverTheResult) {
    auto container = make<Sprite>();
    auto bottom = make<TestLeaf>(20, 20), top = make<TestLeaf>(10, 10);
    top->setX(5);
    container->addChild(bottom);
    container->addChild(top);
    // top covers x 5 to 15 over bottom's 0 to 20, so (6, 1) lies in both.
    EXPECT_EQ(container->hitTest({6, 1}), top.get());
    EXPECT_EQ(container->hitTest({1, 1}), bottom.get());
    EXPECT_EQ(container->hitTest({30, 1}), nullptr);
    top->setTouchable(false);
    EXPECT_EQ(container->hitTest({6, 1}, true), bottom.get());

    container->setVisible(false);
    EXPECT_EQ(container->hitTest({6, 1}, true), nullptr);
    // Without the touch flag neither the hidden container nor the untouchable top is skipped.
    EXPECT_EQ(container->hitTest({6, 1}, false), top.get());

    // Through a zero scale nothing is hit (the inverse is not finite), and nothing breaks.
    container->setVisible(true);
    bottom->setScaleX(0);
    EXPECT_EQ(container->hitTest({1, 1}), nullptr);
}

TEST(ContainerLifetime, DisposeReachesChildrenWhichStayAndDestructionUnlinksThem) {
    auto container = make<Sprite>();
    auto child = make<TestLeaf>();
    container->addChild(child);
    child->addEventListener("x", prism::events::listener([] {}));
    container->dispose();
    EXPECT_FALSE(child->hasEventListener("x"));
    EXPECT_EQ(container->numChildren(), 1);

    container.reset();
    // Cleared when the container is destroyed, so the surviving child has no dangling parent.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->refCount(), 1u);
}
