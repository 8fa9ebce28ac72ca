/*
 * Puts a button on a stage, feeds it touches and checks its pressed look, when it sends
 * "triggered", the mouse cursor and the caption. Touch input goes through ButtonStage, whose
 * input() queues a touch and advances the touch processor at once, so a test can assert straight
 * afterwards. The tests rely on one child layout: the button's child 0 is the contents sprite,
 * whose child 0 is the background and whose child 1, if there is one, is the caption. Tests that
 * make captions use a fixture with a running instance instead of ButtonStage.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/core/Error.h"
#include "host/input/Mouse.h"
#include "prism/display/Button.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/core/PrismFixture.h"
#include "prism/text/TextField.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchProcessor.h"
#include "prism/display/WidgetTextures.h"

using host::make;
using host::Ref;
using prism::display::Button;
using prism::display::Image;
using prism::display::Sprite;
using prism::events::TouchPhase;
using widgets_test::sizedTexture;

namespace {

// A 100 x 50 button at (100, 100) inside a panel on a 1024 x 768 stage, driven through a touch
// processor. Pressed without a down texture, the contents shrink to (105, 102.5, 90 x 45) on stage.
struct ButtonStage {
    Ref<prism::display::Stage> stage = make<prism::display::Stage>(1024, 768);
    Ref<Sprite> panel = make<Sprite>();
    Ref<prism::textures::Texture> up = sizedTexture(100, 50);
    Ref<prism::textures::Texture> down = sizedTexture(100, 50);
    Ref<Button> button;
    // Must be declared after stage: members are initialised in declaration order and this one
    // reads stage.get().
    Ref<prism::events::TouchProcessor> touches = make<prism::events::TouchProcessor>(stage.get());
    std::vector<std::string> triggered;

    explicit ButtonStage(bool withDownState) {
        button = make<Button>(up, "", withDownState ? down : nullptr);
        button->setX(100);
        button->setY(100);
        stage->addChild(panel);
        panel->addChild(button);
        // The contents are back at rest when "triggered" arrives, and it bubbles.
        panel->addEventListener(prism::events::Event::TRIGGERED, prism::events::listener([this] {
                                    triggered.push_back("panel hears triggered, contents at scale " +
                                                        std::to_string(contents().scaleX()));
                                }));
    }
    // The destructor body runs before the members are destroyed, so the processor is disposed
    // while the stage still exists.
    ~ButtonStage() { touches->dispose(); }

    Sprite& contents() const { return static_cast<Sprite&>(*button->getChildAt(0)); }
    Image& background() const { return static_cast<Image&>(*contents().getChildAt(0)); }

    void input(TouchPhase phase, double x, double y) {
        touches->enqueue(0, phase, x, y);
        touches->advanceTime(0.01);
    }
};

}  // namespace

TEST(Button, PressingShrinksAndCentresTheContentsOrSwapsToTheDownTexture) {
    ButtonStage plain(false);
    plain.input(TouchPhase::BEGAN, 150, 125);
    EXPECT_DOUBLE_EQ(plain.contents().scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(plain.contents().scaleY(), 0.9);
    // Centring splits the lost size evenly: (100 - 90) / 2 = 5 across and (50 - 45) / 2 = 2.5
    // down.
    EXPECT_DOUBLE_EQ(plain.contents().x(), 5);
    EXPECT_DOUBLE_EQ(plain.contents().y(), 2.5);
    EXPECT_EQ(&plain.background().texture(), plain.up.get());
    EXPECT_EQ(plain.button->x(), 100);  // the button itself never moves
    EXPECT_EQ(plain.button->scaleX(), 1);

    ButtonStage swapping(true);
    swapping.input(TouchPhase::BEGAN, 150, 125);
    EXPECT_EQ(&swapping.background().texture(), swapping.down.get());
    EXPECT_EQ(swapping.contents().scaleX(), 1);
    EXPECT_EQ(swapping.contents().x(), 0);
    swapping.input(TouchPhase::ENDED, 150, 125);
    EXPECT_EQ(&swapping.background().texture(), swapping.up.get());
}

TEST(Button, TriggersOnlyWhenReleasedWhilePressed) {
    struct Case {
        const char* name;
        bool enabled;
        // If empty, the release comes at the press point, otherwise at the last move.
        std::vector<std::pair<double, double>> moves;  // while pressed
        std::vector<std::string> triggered;
    };
    // std::to_string writes six decimals. Had the event come before the contents were reset, the
    // line would end in 0.900000.
    const std::string once = "panel hears triggered, contents at scale 1.000000";
    // For the top edge the limit is 102.5 - 50 = 52.5, so a move to y 52 releases the button
    // without a trigger. Moving back to (150, 125) after going too far changes nothing, since a
    // MOVED touch does not press.
    const std::vector<Case> cases = {
        {"tap", true, {}, {once}},
        {"moves within the button", true, {{120, 110}, {190, 140}}, {once}},
        // The limit is measured from the shrunken bounds: right edge 195 + 50.
        {"exactly 50 points beyond the shrunken right edge", true, {{245, 120}}, {once}},
        {"just beyond it", true, {{245.5, 120}}, {}},
        {"beyond the top", true, {{150, 52}}, {}},
        {"out and back in does not press again", true, {{400, 400}, {150, 125}}, {}},
        {"disabled", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonStage s(false);
        s.button->setEnabled(c.enabled);
        s.input(TouchPhase::BEGAN, 150, 125);
        for (const auto& [x, y] : c.moves) s.input(TouchPhase::MOVED, x, y);
        s.input(TouchPhase::ENDED, c.moves.empty() ? 150 : c.moves.back().first,
                c.moves.empty() ? 125 : c.moves.back().second);
        EXPECT_EQ(s.triggered, c.triggered);
        // Holds for each case, whether the press ended in a trigger, was cancelled by distance or
        // did not begin.
        EXPECT_EQ(s.contents().scaleX(), 1);
    }
}

TEST(Button, DisablingReleasesAndFadesTheContentsOnlyOnAChange) {
    ButtonStage s(false);
    s.button->setAlphaWhenDisabled(0.25);
    s.input(TouchPhase::BEGAN, 150, 125);
    s.button->setEnabled(true);  // no change: stays pressed
    EXPECT_DOUBLE_EQ(s.contents().scaleX(), 0.9);

    s.button->setEnabled(false);
    EXPECT_EQ(s.contents().scaleX(), 1);
    EXPECT_EQ(s.contents().alpha(), 0.25);
    // The press was already dropped by disabling, so this release has nothing to trigger.
    s.input(TouchPhase::ENDED, 150, 125);
    EXPECT_TRUE(s.triggered.empty());

    s.button->setEnabled(true);
    EXPECT_EQ(s.contents().alpha(), 1);
}

TEST(Button, TextureChangesShowAtOnceOnlyInTheMatchingStateAndRefuseNull) {
    ButtonStage s(false);
    const Ref<prism::textures::Texture> other = sizedTexture(100, 50);
    // The button is at rest, so the new down texture is only stored.
    s.button->setDownState(other);
    EXPECT_EQ(&s.background().texture(), s.up.get());
    s.input(TouchPhase::BEGAN, 150, 125);
    EXPECT_EQ(&s.background().texture(), other.get());
    EXPECT_DOUBLE_EQ(s.contents().scaleX(), 0.9);  // a later down texture keeps the shrinking

    // s.down serves as a third texture here: the button was built without a down state and has not
    // seen it.
    s.button->setUpState(s.down);
    EXPECT_EQ(&s.background().texture(), other.get());
    EXPECT_THROW(s.button->setUpState(nullptr), host::ArgumentError);
    EXPECT_THROW(s.button->setDownState(nullptr), host::ArgumentError);
    EXPECT_EQ(&s.button->upState(), s.down.get());
    EXPECT_EQ(&s.button->downState(), other.get());
    EXPECT_THROW(make<Button>(nullptr), host::ArgumentError);
}

TEST(Button, CursorTurnsIntoTheButtonCursorOnlyOverAnEnabledButtonThatWantsIt) {
    ButtonStage s(false);
    EXPECT_TRUE(s.button->useHandCursor());
    s.input(TouchPhase::HOVER, 150, 125);
    EXPECT_EQ(host::Mouse::cursor(), host::Mouse::BUTTON);
    // Leaving the button resets the cursor, so the last check starts from AUTO and shows that
    // hovering no longer sets BUTTON.
    s.input(TouchPhase::HOVER, 600, 600);
    EXPECT_EQ(host::Mouse::cursor(), host::Mouse::AUTO);

    s.button->setUseHandCursor(false);
    EXPECT_FALSE(s.button->useHandCursor());
    s.input(TouchPhase::HOVER, 150, 125);
    EXPECT_EQ(host::Mouse::cursor(), host::Mouse::AUTO);
}

TEST(Button, CaptionPropertiesReadAsDefaultsWithoutMakingACaption) {
    ButtonStage s(false);
    EXPECT_EQ(s.button->text(), "");
    EXPECT_EQ(s.button->fontName(), "Verdana");
    EXPECT_EQ(s.button->fontSize(), 12);
    EXPECT_EQ(s.button->fontColor(), 0u);
    EXPECT_FALSE(s.button->fontBold());
    EXPECT_EQ(s.button->textHAlign(), "center");
    EXPECT_EQ(s.button->textVAlign(), "center");
    // Without a caption the bounds are those of the 100 x 50 up texture at the origin.
    EXPECT_EQ(s.button->textBounds(), (host::geom::Rectangle{0, 0, 100, 50}));
    // Only the background is there. A getter that made a caption would raise this to 2, and this
    // test has no running instance for text fields.
    EXPECT_EQ(s.contents().numChildren(), 1);
}

namespace {
// Captions are text fields, which need a running instance.
class ButtonCaption : public prism_test::PrismFixture {
protected:
    void SetUp() override {
        makePrism();
        driver->runFrames(1);
    }
    // Null while the button has only its background, so check the result before using it.
    static prism::text::TextField* caption(Button& button) {
        auto& contents = static_cast<Sprite&>(*button.getChildAt(0));
        return contents.numChildren() > 1 ? dynamic_cast<prism::text::TextField*>(contents.getChildAt(1)) : nullptr;
    }
};
}  // namespace

TEST_F(ButtonCaption, AnyCaptionSetterMakesOneUntouchableCentredCaptionOverTheTextBounds) {
    const Ref<Button> titled = make<Button>(sizedTexture(100, 50), "Play");
    prism::text::TextField* text = caption(*titled);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Play");
    EXPECT_EQ(text->hAlign(), "center");
    EXPECT_EQ(text->vAlign(), "center");
    EXPECT_FALSE(text->touchable());
    EXPECT_TRUE(text->autoScale());
    EXPECT_EQ(text->width(), 100);

    titled->setFontSize(20);
    titled->setTextHAlign("left");
    // Same pointer: later setters change the existing caption and do not add another.
    EXPECT_EQ(caption(*titled), text);
    EXPECT_EQ(titled->fontSize(), 20);
    EXPECT_EQ(titled->textHAlign(), "left");
    EXPECT_THROW(titled->setTextVAlign("middle"), host::ArgumentError);

    const Ref<Button> plain = make<Button>(sizedTexture(100, 50));
    EXPECT_EQ(caption(*plain), nullptr);
    // Setting the bounds alone is enough to make the caption, though its text stays empty.
    plain->setTextBounds({10, 5, 80, 40});
    ASSERT_NE(caption(*plain), nullptr);
    EXPECT_EQ(caption(*plain)->x(), 10);
    EXPECT_EQ(caption(*plain)->width(), 80);
    EXPECT_EQ(plain->text(), "");
}
