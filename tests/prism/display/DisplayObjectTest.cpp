/*
 * Checks a display object's placement, matrix, angles, hit tests, size, visibility, position in
 * the tree and access to properties by name. The matrix tests go both ways: placement values are
 * turned into a matrix, and a matrix set whole is split into placement values. Some expected
 * results are worked out by another route, such as composing the steps one by one or carrying a
 * point up to the root. Computed matrices are compared within a tolerance, while exact equality
 * marks a matrix that must come through untouched.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/utils/MatrixUtil.h"
#include "support/TestLeaf.h"

using host::make;
using host::Ref;
using host::geom::Matrix;
using host::geom::Point;
using prism::display::DisplayObject;
using prism::display::Sprite;
using prism::display::Stage;
using test_support::TestLeaf;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-12;

void expectMatrixNear(const Matrix& actual, const Matrix& expected, double eps = 1e-9) {
    EXPECT_NEAR(actual.a, expected.a, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.c, expected.c, eps);
    EXPECT_NEAR(actual.d, expected.d, eps);
    EXPECT_NEAR(actual.tx, expected.tx, eps);
    EXPECT_NEAR(actual.ty, expected.ty, eps);
}

void expectPointNear(const Point& actual, double x, double y, double eps = 1e-9) {
    EXPECT_NEAR(actual.x, x, eps);
    EXPECT_NEAR(actual.y, y, eps);
}

// The defaults describe an identity placement, so a case names only what it changes. Designated
// initialisers must follow the order of declaration here.
struct Placement {
    double x = 0, y = 0, pivotX = 0, pivotY = 0, scaleX = 1, scaleY = 1, skewX = 0, skewY = 0, rotation = 0;
};

void place(DisplayObject& object, const Placement& p) {
    object.setX(p.x);
    object.setY(p.y);
    object.setPivotX(p.pivotX);
    object.setPivotY(p.pivotY);
    object.setScaleX(p.scaleX);
    object.setScaleY(p.scaleY);
    object.setSkewX(p.skewX);
    object.setSkewY(p.skewY);
    object.setRotation(p.rotation);
}

}  // namespace

TEST(DisplayObjectMatrix, BuildsScaleSkewRotationTranslationPivotInThatOrder) {
    // In the pivot case a quarter turn takes the pivot (10, 0) to (0, 10); taken from the position
    // (100, 0) that gives the translation (100, -10). In the scale case the x axis becomes (2, 0)
    // and then (0, 2), which are a and b.
    const struct {
        const char* what;
        Placement placement;
        Matrix expected;
    } cases[] = {
        {"identity", {}, {1, 0, 0, 1, 0, 0}},
        {"moved with pivot", {.x = 10, .y = 20, .pivotX = 5, .pivotY = 5}, {1, 0, 0, 1, 5, 15}},
        {"scale then rotation", {.scaleX = 2, .rotation = kPi / 2}, {0, 2, -1, 0, 0, 0}},
        {"pivot after rotation", {.x = 100, .pivotX = 10, .rotation = kPi / 2}, {0, 1, -1, 0, 100, -10}},
        {"negative scale", {.x = 3, .scaleX = -1, .scaleY = 2}, {-1, 0, 0, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto leaf = make<TestLeaf>();
        place(*leaf, c.placement);
        expectMatrixNear(leaf->transformationMatrix(), c.expected);
    }
}

TEST(DisplayObjectMatrix, MapsPointsAsTranslateRotateSkewScaleOfPointMinusPivot) {
    // No field has its default, so a step left out would show in the result.
    const Placement p{.x = 7, .y = -3, .pivotX = 4, .pivotY = 6, .scaleX = 2, .scaleY = 0.5, .skewX = 0.3,
                      .skewY = -0.2, .rotation = 1.1};
    auto leaf = make<TestLeaf>();
    place(*leaf, p);
    // Composed step by step from the definition.
    Matrix expected;
    // The pivot goes to the origin first and the position is added last, so the pivot ends up at
    // (7, -3).
    expected.translate(-p.pivotX, -p.pivotY);
    expected.scale(p.scaleX, p.scaleY);
    prism::utils::MatrixUtil::skew(expected, p.skewX, p.skewY);
    expected.rotate(p.rotation);
    expected.translate(p.x, p.y);
    expectMatrixNear(leaf->transformationMatrix(), expected);
}

TEST(DisplayObjectMatrix, SetterDecomposesIntoPlacement) {
    // Different placements can give the same matrix, so the table fixes which one is read back. A
    // turn by -0.5 comes out as scales of -1 with rotation pi - 0.5, since -cos(pi - 0.5) =
    // cos(0.5). A mirror comes out as skewY pi with scale 1. A collapsed axis has no direction,
    // and its angle reads 0.
    const struct {
        const char* what;
        Matrix matrix;
        double scaleX, scaleY, skewX, skewY, rotation;
    } cases[] = {
        {"rotation 0.5", {std::cos(0.5), std::sin(0.5), -std::sin(0.5), std::cos(0.5), 0, 0}, 1, 1, 0, 0, 0.5},
        {"rotation -0.5 reads as both scales -1",
         {std::cos(-0.5), std::sin(-0.5), -std::sin(-0.5), std::cos(-0.5), 0, 0}, -1, -1, 0, 0, kPi - 0.5},
        {"mirror", {-1, 0, 0, 1, 0, 0}, 1, 1, 0, kPi, 0},
        {"plain scales", {2, 0, 0, 3, 0, 0}, 2, 3, 0, 0, 0},
        {"collapsed x axis", {0, 0, 0, 1, 0, 0}, 0, 1, 0, 0, 0},
        {"collapsed to a point", {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
        // a / scaleX rounds to just above 1 here; acos must not see it.
        {"cosine rounding past 1", {0.1 + 0.2, 0, 0, 1, 0, 0}, 0.1 + 0.2, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto leaf = make<TestLeaf>();
        leaf->setTransformationMatrix(c.matrix);
        EXPECT_NEAR(leaf->scaleX(), c.scaleX, kEps);
        EXPECT_NEAR(leaf->scaleY(), c.scaleY, kEps);
        EXPECT_NEAR(leaf->skewX(), c.skewX, kEps);
        EXPECT_NEAR(leaf->skewY(), c.skewY, kEps);
        EXPECT_NEAR(leaf->rotation(), c.rotation, kEps);
        // The matrix is kept as given, and rebuilt from the decomposed values it is the same.
        EXPECT_EQ(leaf->transformationMatrix(), c.matrix);
        // Two writes are needed: setting x to the value it has would keep the given matrix, while
        // a change and back forces a rebuild.
        leaf->setX(1);
        leaf->setX(0);
        expectMatrixNear(leaf->transformationMatrix(), c.matrix);
    }
}

TEST(DisplayObjectMatrix, EqualValueKeepsAMatrixSetThroughTheSetter) {
    auto leaf = make<TestLeaf>();
    const Matrix given{1, 0, 0, 1, 0, 5.5};
    leaf->setPivotX(3);
    leaf->setTransformationMatrix(given);  // the pivot would change tx on a rebuild
    // x already reads 0 from the given tx, so nothing changes and the matrix is not rebuilt.
    leaf->setX(0);
    EXPECT_EQ(leaf->transformationMatrix(), given);
    // A real change rebuilds from the placement, and the pivot now counts: tx = 0 - 3 = -3.
    leaf->setY(6);
    EXPECT_EQ(leaf->transformationMatrix(), (Matrix{1, 0, 0, 1, -3, 6}));
}

TEST(DisplayObjectAngles, AreNormalisedIntoMinusPiToPi) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 65 pi + 0.5 loses 32 full turns, leaving pi + 0.5, and one more gives -pi + 0.5. Both ends
    // of the range are kept, so pi and -pi stay as they are.
    const struct {
        double angle;
        double expected;
    } cases[] = {
        {3 * kPi / 2, -kPi / 2}, {-3 * kPi / 2, kPi / 2}, {kPi, kPi},       {-kPi, -kPi},
        {4 * kPi, 0},            {7, 7 - 2 * kPi},         {0.25, 0.25},     {64 * kPi, 0},
        {65 * kPi + 0.5, -kPi + 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        auto leaf = make<TestLeaf>();
        leaf->setRotation(c.angle);
        leaf->setSkewX(c.angle);
        leaf->setSkewY(c.angle);
        EXPECT_NEAR(leaf->rotation(), c.expected, 1e-9);
        EXPECT_EQ(leaf->skewX(), leaf->rotation());
        EXPECT_EQ(leaf->skewY(), leaf->rotation());
    }
    // So large that adding a turn no longer changes them: reduced, not looped on.
    for (const double huge : {1e17, -1e300, std::numeric_limits<double>::max()}) {
        auto leaf = make<TestLeaf>();
        leaf->setRotation(huge);
        // Only the range is checked: near 1e17 neighbouring doubles are 16 apart, more than a full
        // turn, so no particular angle can be expected.
        EXPECT_LE(std::abs(leaf->rotation()), kPi) << huge;
    }
    for (const double bad : {nan, inf, -inf}) {
        auto leaf = make<TestLeaf>();
        leaf->setRotation(bad);
        // Infinity has no angle and becomes NaN; the setter must return and not loop.
        EXPECT_TRUE(std::isnan(leaf->rotation())) << bad;
    }
}

TEST(DisplayObjectSpaces, GetTransformationMatrixBetweenAnyTwoObjectsOfATree) {
    // root(scale 2) -> a(x 10) -> a1(y 5, rotation pi/2)
    //               -> b(x 100, pivotY 4) -> b1(scale 3)
    auto root = make<Sprite>();
    root->setScaleX(2);
    root->setScaleY(2);
    auto a = make<Sprite>(), b = make<Sprite>();
    auto a1 = make<TestLeaf>(), b1 = make<TestLeaf>();
    a->setX(10);
    a1->setY(5);
    a1->setRotation(kPi / 2);
    b->setX(100);
    b->setPivotY(4);
    b1->setScaleX(3);
    b1->setScaleY(3);
    root->addChild(a);
    root->addChild(b);
    a->addChild(a1);
    b->addChild(b1);

    // Where a local point of `from` lands, by definition: up to the root, then down into the target.
    const auto toRootSpace = [&](const DisplayObject* object, Point p) {
        // Stops before the root's own matrix, and relies on the object lying under root, or
        // parent() would run to null.
        for (; object != root.get(); object = object->parent())
            p = prism::utils::MatrixUtil::transformCoords(object->transformationMatrix(), p.x, p.y);
        return p;
    };
    const DisplayObject* objects[] = {root.get(), a.get(), b.get(), a1.get(), b1.get()};
    for (const DisplayObject* from : objects) {
        for (const DisplayObject* to : objects) {
            SCOPED_TRACE(testing::Message() << "from " << static_cast<const void*>(from) << " to "
                                            << static_cast<const void*>(to));
            const Point local{3, 7};
            const Point mapped =
                prism::utils::MatrixUtil::transformCoords(from->getTransformationMatrix(to), local.x, local.y);
            // Taken back up from the target, the mapped point lands where the local point lands.
            const Point viaTarget = toRootSpace(to, mapped);
            const Point direct = toRootSpace(from, local);
            expectPointNear(viaTarget, direct.x, direct.y);
        }
    }
    EXPECT_EQ(a1->getTransformationMatrix(a1.get()), Matrix{});
    EXPECT_EQ(a1->getTransformationMatrix(a.get()), a1->transformationMatrix());
    // Null includes the root's own matrix; the base does not.
    expectMatrixNear(a->getTransformationMatrix(root.get()), Matrix{1, 0, 0, 1, 10, 0});
    // The root's scale of 2 now also applies to a's x: 10 * 2 = 20.
    expectMatrixNear(a->getTransformationMatrix(nullptr), Matrix{2, 0, 0, 2, 20, 0});
}

TEST(DisplayObjectSpaces, ObjectsOfTwoTreesAreNotConnected) {
    auto one = make<Sprite>(), other = make<Sprite>();
    auto leaf = make<TestLeaf>();
    one->addChild(leaf);
    // Filled with fives so that the last check can tell a reset from an untouched matrix.
    Matrix result{5, 5, 5, 5, 5, 5};
    try {
        leaf->getTransformationMatrix(other.get(), result);
        FAIL() << "no error";
    } catch (const host::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Object not connected to target");
    }
    // The result is already reset to identity when the error is thrown, so the caller's old values
    // are lost.
    EXPECT_EQ(result, Matrix{});
}

TEST(DisplayObjectSpaces, LocalToGlobalAndBackUseTheTopmostObjectsSpace) {
    auto root = make<Sprite>();
    root->setX(1000);  // the root's own placement is not part of "global"
    auto child = make<TestLeaf>();
    child->setX(10);
    child->setScaleX(2);
    root->addChild(child);
    // x is 3 * 2 + 10 = 16; the root's 1000 is left out.
    expectPointNear(child->localToGlobal({3, 4}), 16, 4);
    Point result;
    EXPECT_EQ(&child->globalToLocal({16, 4}, result), &result);
    expectPointNear(result, 3, 4);
}

TEST(DisplayObjectHitTest, BoundsAreHalfOpenAndTouchSkipsHiddenObjects) {
    auto leaf = make<TestLeaf>(10, 20);
    // Left and top edges belong to the object, right and bottom edges do not, so objects side by
    // side do not both claim a point.
    const struct {
        Point point;
        bool hit;
    } cases[] = {{{0, 0}, true}, {{9.99, 19.99}, true}, {{10, 5}, false}, {{5, 20}, false}, {{-0.01, 5}, false}};
    for (const auto& c : cases) EXPECT_EQ(leaf->hitTest(c.point) == leaf.get(), c.hit) << c.point.x << "," << c.point.y;

    leaf->setVisible(false);
    EXPECT_EQ(leaf->hitTest({1, 1}, true), nullptr);
    EXPECT_EQ(leaf->hitTest({1, 1}, false), leaf.get());
    leaf->setVisible(true);
    leaf->setTouchable(false);
    EXPECT_EQ(leaf->hitTest({1, 1}, true), nullptr);
}

TEST(DisplayObjectSize, WidthAndHeightRescaleThroughTheScaleSetters) {
    const struct {
        // The scale is the wanted width over the unscaled one, and a negative width mirrors. No
        // scale can stretch a width of 0, so that case gets 1.
        double unscaledWidth, width, scaleX;
    } cases[] = {{100, 50, 0.5}, {100, -50, -0.5}, {100, 300, 3}, {0, 50, 1}};
    for (const auto& c : cases) {
        auto leaf = make<TestLeaf>(c.unscaledWidth, 40);
        leaf->setScaleX(7);
        leaf->setWidth(c.width);
        EXPECT_DOUBLE_EQ(leaf->scaleX(), c.scaleX) << c.unscaledWidth << " -> " << c.width;
    }
    auto rotated = make<TestLeaf>(100, 40);
    rotated->setRotation(kPi / 2);
    EXPECT_NEAR(rotated->width(), 40, 1e-9);  // the extent in the parent's space
}

TEST(DisplayObjectState, AlphaClampsAndVisibleAreaNeedsAllFour) {
    auto leaf = make<TestLeaf>();
    leaf->setAlpha(1.5);
    EXPECT_EQ(leaf->alpha(), 1);
    leaf->setAlpha(-0.2);
    EXPECT_EQ(leaf->alpha(), 0);

    // Each of the four can hide the object alone. A negative scale only mirrors and still covers
    // an area.
    const struct {
        double alpha;
        bool visible;
        double scaleX, scaleY;
        bool expected;
    } cases[] = {{1, true, 1, 1, true},  {0, true, 1, 1, false}, {1, false, 1, 1, false},
                 {1, true, 0, 1, false}, {1, true, 1, 0, false}, {0.01, true, -1, -1, true}};
    for (const auto& c : cases) {
        leaf->setAlpha(c.alpha);
        leaf->setVisible(c.visible);
        leaf->setScaleX(c.scaleX);
        leaf->setScaleY(c.scaleY);
        EXPECT_EQ(leaf->hasVisibleArea(), c.expected) << c.alpha << c.visible << c.scaleX << c.scaleY;
    }
    // A matrix set whole sets the scales too.
    leaf->setTransformationMatrix(host::geom::Matrix{0, 0, 0, 1, 0, 0});
    // The last case left alpha 0.01 and visible true, so only the scales read from the matrix
    // decide here.
    EXPECT_FALSE(leaf->hasVisibleArea());
    leaf->setTransformationMatrix(host::geom::Matrix{});
    EXPECT_TRUE(leaf->hasVisibleArea());
}

TEST(DisplayObjectTree, BaseRootAndStage) {
    auto stage = make<Stage>(320, 480);
    auto onStage = make<Sprite>();
    auto deep = make<TestLeaf>();
    stage->addChild(onStage);
    onStage->addChild(deep);
    // base() is the topmost ancestor, root() the one just below a stage; without a stage root() is
    // null but base() is still found.
    EXPECT_EQ(deep->base(), stage.get());
    EXPECT_EQ(deep->root(), onStage.get());
    EXPECT_EQ(onStage->root(), onStage.get());
    EXPECT_EQ(deep->stage(), stage.get());
    EXPECT_EQ(stage->root(), nullptr);
    EXPECT_EQ(stage->stage(), stage.get());

    auto offStage = make<Sprite>();
    auto leaf = make<TestLeaf>();
    offStage->addChild(leaf);
    EXPECT_EQ(leaf->base(), offStage.get());
    EXPECT_EQ(leaf->root(), nullptr);
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(offStage->base(), offStage.get());
}

TEST(DisplayObjectTree, DisposeDropsListenersButNotTheParent) {
    auto parent = make<Sprite>();
    auto leaf = make<TestLeaf>();
    parent->addChild(leaf);
    leaf->addEventListener("custom", prism::events::listener([] {}));
    leaf->dispose();
    leaf->dispose();
    EXPECT_FALSE(leaf->hasEventListener("custom"));
    // The leaf keeps its parent link; removing it is a separate step.
    EXPECT_EQ(leaf->parent(), parent.get());
}

TEST(DisplayObjectProperties, ReadAndWriteByNameThroughTheVirtualSetters) {
    auto leaf = make<TestLeaf>(100, 20);
    const auto& table = leaf->propertyTable();
    // The cases share one leaf and their order matters: width and height come before skew and
    // rotation, which would change the measured extent. Reading differs from writing where a
    // setter adjusts the value: rotation 7 wraps to 7 - 2 pi and alpha 3 is cut to 1.
    const struct {
        const char* name;
        double written, read;
    } cases[] = {{"width", 50, 50},  {"height", 30, 30},  {"x", 4, 4},         {"y", -2, -2},
                 {"pivotX", 1, 1},   {"pivotY", 3, 3},    {"scaleX", 2, 2},    {"scaleY", 0.5, 0.5},
                 {"skewX", 0.1, 0.1}, {"skewY", -0.1, -0.1}, {"rotation", 7, 7 - 2 * kPi}, {"alpha", 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& property = table.require(c.name);
        property.set(*leaf, c.written);
        EXPECT_NEAR(property.get(*leaf), c.read, 1e-9);
    }
    try {
        table.require("depth");
        FAIL() << "no error";
    } catch (const host::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid property: depth");
    }
}
