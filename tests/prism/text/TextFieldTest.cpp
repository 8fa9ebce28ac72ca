/*
 * Exercises the text field along its two drawing paths: a registered bitmap font gives a batch of
 * glyph quads, any other font name gives an image of natively drawn text. A test makes a field
 * under the root, changes its properties, then forces the pending redraw with textBounds() or by
 * running frames, and looks through the field's children for the result. The fonts live in a
 * registry tied to the current Prism instance, so the last test, which runs without one, expects
 * errors. Because drawing is deferred, a child looked up before the redraw is missing or out of
 * date.
 */
#include <gtest/gtest.h>

#include <string>

#include "FontFixture.h"
#include "host/core/Error.h"
#include "host/display/TextField.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/Sprite.h"
#include "prism/errors/MissingContextError.h"
#include "prism/text/TextField.h"
#include "support/ExpectError.h"

using host::Ref;
using host::geom::Rectangle;
using prism::display::Image;
using prism::display::QuadBatch;
using prism::display::Sprite;
using prism::text::BitmapFont;
using prism::text::TextField;
using test_support::expectError;

namespace {

// The first child of the field of type T: the glyph batch, the rendered image or the border.
template <class T>
T* childOf(const TextField& field) {
    for (std::int32_t i = 0; i < field.numChildren(); ++i)
        if (auto* child = dynamic_cast<T*>(field.getChildAt(i))) return child;
    // Null is an answer the tests use: the field has not been drawn yet, or it was drawn along the
    // other path.
    return nullptr;
}

class TextFieldTest : public text_test::FontFixture {
protected:
    // The cast is unchecked and the pointer is dereferenced, so the root must already exist and be
    // a Sprite.
    Sprite& root() { return static_cast<Sprite&>(*prism->root()); }
    Ref<TextField> field(std::string text, std::string fontName = "mini", std::int32_t width = 100,
                         std::int32_t height = 40) {
        auto made = host::make<TextField>(width, height, std::move(text), std::move(fontName));
        root().addChild(made);
        return made;
    }
    // The texture the platform path shows after a redraw, kept alive for the test.
    Ref<prism::textures::Texture> renderedTexture(TextField& textField) {
        // Called for its side effect: it carries out a pending redraw, and the bounds are dropped.
        textField.textBounds();
        const Image* image = childOf<Image>(textField);
        // The returned reference lets a test ask a texture whether it was disposed after the field
        // has let go of it. Null means that the field shows no image.
        return image ? Ref<prism::textures::Texture>(&image->texture()) : nullptr;
    }
};

}  // namespace

TEST_F(TextFieldTest, MiniFontIsRegisteredOnFirstUseAndSharedAndDrawnAsGlyphQuads) {
    // The order matters: the registry is asked before any field exists, then again after one is
    // made but before a frame runs, so registration cannot depend on drawing.
    EXPECT_EQ(TextField::getBitmapFont("mini"), nullptr);
    auto first = field("Hi there");
    BitmapFont* mini = TextField::getBitmapFont("mini");
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->name(), "mini");
    auto second = field("again");
    EXPECT_EQ(TextField::getBitmapFont("mini"), mini);

    EXPECT_EQ(childOf<QuadBatch>(*first), nullptr) << "nothing is drawn before it is needed";
    runFrames();
    const QuadBatch* batch = childOf<QuadBatch>(*first);
    ASSERT_NE(batch, nullptr);
    // "Hi there" has 8 characters, one of them a space.
    EXPECT_EQ(batch->numQuads(), 7) << "the space takes room but no quad";
    EXPECT_FALSE(batch->touchable());
    EXPECT_EQ(first->getChildAt(0)->alpha(), 0) << "the touch area comes first and is invisible";

    first->setText("Hi");
    runFrames();
    // Compares pointers, so a new batch with the right contents would fail too.
    EXPECT_EQ(childOf<QuadBatch>(*first), batch) << "the batch is refilled, not replaced";
    EXPECT_EQ(batch->numQuads(), 2);
}

TEST_F(TextFieldTest, ConstructionDefaults) {
    auto textField = field("");
    EXPECT_EQ(textField->text(), "");
    EXPECT_EQ(textField->hAlign(), "center");
    EXPECT_EQ(textField->vAlign(), "center");
    EXPECT_TRUE(textField->kerning());
    EXPECT_FALSE(textField->autoScale());
    EXPECT_FALSE(textField->border());
    // Also draws the field, which creates the empty batch that the next line dereferences.
    EXPECT_EQ(textField->textBounds(), Rectangle{});
    EXPECT_EQ(childOf<QuadBatch>(*textField)->numQuads(), 0);
}

TEST_F(TextFieldTest, BitmapTextBoundsAreTheGlyphBatchBounds) {
    auto textField = field("AA", "mini", 100, 40);
    // At the native size one font pixel is one unit; at the default 12 the figures below would be
    // scaled.
    textField->setFontSize(BitmapFont::NATIVE_SIZE);
    textField->setHAlign("left");
    textField->setVAlign("top");
    // Two capitals 5 wide, 6 apart, 5 high at y 2.
    EXPECT_EQ(textField->textBounds(), (Rectangle{0, 2, 11, 5}));
}

TEST_F(TextFieldTest, RedrawsOnlyWhenAValueChanges) {
    auto textField = field("same", "Verdana");
    const auto drawn = renderedTexture(*textField);
    ASSERT_NE(drawn, nullptr);
    // Each of these five calls sets the value the field already has, four of them defaults. The
    // same texture afterwards shows that no redraw took place.
    textField->setText("same");
    textField->setColor(0);
    textField->setHAlign("center");
    textField->setFontSize(12);
    textField->setBold(false);
    EXPECT_EQ(renderedTexture(*textField), drawn);

    textField->setColor(0xFF0000);
    // The old texture is still held by `drawn`, so its disposal can be checked after the field has
    // replaced it.
    const auto redrawn = renderedTexture(*textField);
    EXPECT_NE(redrawn, drawn);
    EXPECT_TRUE(drawn->base()->isDisposed()) << "each redraw frees the texture it replaces";
}

TEST_F(TextFieldTest, DrawingPathIsChosenWhenTheFontNameIsSet) {
    auto textField = field("text", "block");
    EXPECT_NE(renderedTexture(*textField), nullptr) << "no font of that name: native text";

    TextField::registerBitmapFont(blockFont());
    // The font is registered by now, but an unchanged name is ignored, so the path chosen at
    // construction stays.
    textField->setFontName("block");
    textField->textBounds();
    EXPECT_EQ(childOf<QuadBatch>(*textField), nullptr) << "the same name again does not switch";

    // The detour over another name makes the next call a real change, and that one finds the
    // registered font.
    textField->setFontName("mini");
    textField->setFontName("block");
    textField->textBounds();
    EXPECT_NE(childOf<QuadBatch>(*textField), nullptr);
    EXPECT_EQ(childOf<Image>(*textField), nullptr) << "the other path's image is gone";
}

TEST_F(TextFieldTest, RegistryKeepsFontsByExactNameUntilUnregistered) {
    auto block = blockFont();
    // Returns the name used: the font's own when none is given. One font may be registered under
    // several names.
    EXPECT_EQ(TextField::registerBitmapFont(block), "block");
    EXPECT_EQ(TextField::registerBitmapFont(block, "Other"), "Other");
    EXPECT_EQ(TextField::getBitmapFont("block"), block.get());
    EXPECT_EQ(TextField::getBitmapFont("other"), nullptr);

    auto replacement = blockFont();
    // Replacing an entry leaves the old font's texture alone, and here `block` is still registered
    // under its own name as well.
    TextField::registerBitmapFont(replacement, "Other");
    EXPECT_EQ(TextField::getBitmapFont("Other"), replacement.get());
    EXPECT_FALSE(block->texture().base()->isDisposed()) << "a replaced font is not disposed";

    // With false the entry goes but the texture stays usable; the default, used for "block" below,
    // disposes it.
    TextField::unregisterBitmapFont("Other", false);
    EXPECT_FALSE(replacement->texture().base()->isDisposed());
    TextField::unregisterBitmapFont("block");
    EXPECT_TRUE(block->texture().base()->isDisposed());
    EXPECT_EQ(TextField::getBitmapFont("block"), nullptr);
    // Removing an unknown name must pass without an error.
    TextField::unregisterBitmapFont("absent");
}

TEST_F(TextFieldTest, FontUnregisteredBeforeARedrawFailsEveryRender) {
    TextField::registerBitmapFont(blockFont());
    auto textField = field("ab", "block");
    // The field settled on the bitmap path when it was made but has not drawn yet, so the missing
    // font only shows at the redraw.
    TextField::unregisterBitmapFont("block");
    const std::string message = "Bitmap font not registered: block";
    expectError<host::Error>([&] { textField->textBounds(); }, message);
    // The second call is the point: a failed redraw has to stay pending, or this one would return
    // bounds without an error.
    expectError<host::Error>([&] { textField->textBounds(); }, message);
}

TEST_F(TextFieldTest, InvalidAlignmentsAreRefusedAndTheOldOneStays) {
    auto textField = field("a");
    textField->setHAlign("right");
    textField->setVAlign("bottom");
    // Each axis has its own set of words, compared with their case: "top" is no horizontal
    // alignment, and "Center" is not "center".
    expectError<host::ArgumentError>([&] { textField->setHAlign("middle"); },
                                     "Invalid horizontal align: middle");
    expectError<host::ArgumentError>([&] { textField->setHAlign("top"); }, "Invalid horizontal align: top");
    expectError<host::ArgumentError>([&] { textField->setVAlign("Center"); },
                                     "Invalid vertical align: Center");
    expectError<host::ArgumentError>([&] { textField->setVAlign("left"); }, "Invalid vertical align: left");
    // A refused value must leave the stored one untouched, so the earlier settings still hold.
    EXPECT_EQ(textField->hAlign(), "right");
    EXPECT_EQ(textField->vAlign(), "bottom");
}

TEST_F(TextFieldTest, WidthAndHeightResizeTheBoxAndItsBorderNotTheText) {
    // The size is left at 12 points, so the 8-pixel font is scaled by 12 / 8 = 1.5 and its 5-pixel
    // capital measures 7.5.
    auto textField = field("A", "mini", 100, 40);
    textField->setBorder(true);
    textField->setColor(0x00FF00);
    // Sets the size of the box and not a scale, which is why scaleX is still 1 below.
    textField->setWidth(200);
    textField->setHeight(50);
    EXPECT_EQ(textField->scaleX(), 1);
    EXPECT_EQ(textField->getBounds(textField.get()), (Rectangle{0, 0, 200, 50}));
    const Sprite* border = childOf<Sprite>(*textField);
    ASSERT_NE(border, nullptr);
    // Top, right, bottom, left, in child order. The lines are 1 thick and lie inside the box, so
    // the right one starts at 200 - 1 = 199 and the bottom one at 50 - 1 = 49.
    const Rectangle expected[] = {{0, 0, 200, 1}, {199, 0, 1, 50}, {0, 49, 200, 1}, {0, 0, 1, 50}};
    for (std::int32_t side = 0; side < 4; ++side) {
        auto& quad = static_cast<prism::display::Quad&>(*border->getChildAt(side));
        EXPECT_EQ(quad.bounds(), expected[side]) << "side " << side;
        EXPECT_EQ(quad.color(), 0x00FF00u) << "side " << side;
    }
    // The capital keeps its 5 pixels at 12 points: only the box grew.
    EXPECT_EQ(textField->textBounds().height, 7.5);

    textField->setBorder(false);
    EXPECT_EQ(childOf<Sprite>(*textField), nullptr);
}

TEST_F(TextFieldTest, BoundsAreTheBoxEvenWhenTheTextOverflows) {
    auto textField = field("a line far too long for the box", "Verdana", 30, 10);
    // Draws the overflowing text first; otherwise the bounds would be taken from a field with
    // nothing in it.
    textField->textBounds();
    EXPECT_EQ(textField->getBounds(textField.get()), (Rectangle{0, 0, 30, 10}));
}

TEST_F(TextFieldTest, NativeTextBoundsKeepTheGutter) {
    auto textField = field("Wg", "Verdana", 200, 60);
    textField->setHAlign("left");
    textField->setVAlign("top");
    const Rectangle bounds = textField->textBounds();
    EXPECT_EQ(bounds.x, 2);
    EXPECT_EQ(bounds.y, 2);
    EXPECT_GT(bounds.width, 0);
    EXPECT_GT(bounds.height, 0);

    textField->setHAlign("right");
    textField->setVAlign("bottom");
    const Rectangle right = textField->textBounds();
    // The gutter of 2 holds on the far sides too: 200 - 2 = 198 and 60 - 2 = 58. The sums are
    // compared with a tolerance for rounding.
    EXPECT_DOUBLE_EQ(right.x + right.width, 198);
    EXPECT_DOUBLE_EQ(right.y + right.height, 58);
}

TEST_F(TextFieldTest, NativeTextIsKernedUnlessKerningIsOff) {
    auto textField = field("AVATAR To", "Verdana", 400, 60);
    textField->setFontSize(24);
    const double kerned = textField->textBounds().width;
    textField->setKerning(false);
    // Switching kerning off has to trigger a redraw, or the second width would equal the first.
    // Pairs such as "AV" and "To" then stand apart again, by more than 6 in total.
    EXPECT_GT(textField->textBounds().width, kerned + 6);
}

TEST_F(TextFieldTest, NativeFiltersAreTheFieldsOwnListAndRefusedOnBitmapFonts) {
    auto textField = field("text", "Verdana");
    EXPECT_EQ(textField->nativeFilters(), std::nullopt);
    struct Glow : host::RefCounted {};
    const host::Ref<host::RefCounted> filter = host::make<Glow>();
    host::TextField::Filters filters{filter};
    textField->setNativeFilters(filters);
    filters.clear();  // the field copied the list and shares the filters
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(textField->nativeFilters());
    EXPECT_EQ(*textField->nativeFilters(), host::TextField::Filters{filter});
    EXPECT_NE(renderedTexture(*textField), nullptr);
    textField->setNativeFilters(std::nullopt);
    EXPECT_EQ(textField->nativeFilters(), std::nullopt);

    auto bitmap = field("text", "mini");
    // Even an empty list is refused on a bitmap font, and the property stays unset.
    expectError<host::Error>([&] { bitmap->setNativeFilters(host::TextField::Filters{}); },
                             "The TextField.nativeFilters property cannot be used on Bitmap fonts.");
    EXPECT_EQ(bitmap->nativeFilters(), std::nullopt);
}

TEST_F(TextFieldTest, NativeAutoScaleStopsAtFivePixels) {
    // A box 4 high is too low for the text at any size the field may shrink to, so scaling runs
    // down to its limit.
    auto textField = field("Autoscaled text", "Verdana", 200, 4);
    textField->setAutoScale(true);
    textField->setHAlign("left");
    // A host field with the same text, width and wrapping at size 5 supplies the expected height,
    // so no font metric is written into the test.
    host::TextField smallest;
    host::TextFormat format;
    format.size = 5;
    smallest.setDefaultTextFormat(format);
    smallest.setWordWrap(true);
    smallest.setWidth(200);
    smallest.setText("Autoscaled text");
    EXPECT_EQ(textField->textBounds().height, smallest.textHeight());
    EXPECT_EQ(textField->fontSize(), 12) << "the shrunken size serves one drawing only";
}

TEST_F(TextFieldTest, NativeBoxesBelowOnePixelDrawNothingAndHugeOnesAreClamped) {
    auto empty = field("text", "Verdana", 0, 20);
    EXPECT_EQ(renderedTexture(*empty), nullptr);

    // Only the width is beyond the limit, so it alone is cut and the height of 20 is kept.
    auto wide = field("text", "Verdana", 100000, 20);
    const auto texture = renderedTexture(*wide);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), host::GpuContext::MAX_TEXTURE_SIZE);
    EXPECT_EQ(texture->height(), 20);

    // Shrinking an already drawn field below one pixel must also remove its image and free the
    // texture, not just skip the drawing.
    wide->setWidth(0.5);
    EXPECT_EQ(renderedTexture(*wide), nullptr);
    EXPECT_TRUE(texture->base()->isDisposed());
}

TEST_F(TextFieldTest, FlatteningAnAncestorRedrawsTheFieldFirst) {
    auto holder = host::make<Sprite>();
    root().addChild(holder);
    auto textField = host::make<TextField>(100, 20, "flat", "mini");
    holder->addChild(textField);
    // The field has never been drawn at this point. Had flattening not led to a redraw, the batch
    // would be missing; its 4 quads are the letters of "flat".
    holder->flatten();
    runFrames();
    const QuadBatch* batch = childOf<QuadBatch>(*textField);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->numQuads(), 4);
}

TEST_F(TextFieldTest, DisposeFreesTheRenderedTextureButNotRegisteredFonts) {
    auto native = field("native", "Verdana");
    const auto texture = renderedTexture(*native);
    native->dispose();
    EXPECT_TRUE(texture->base()->isDisposed());

    auto bitmap = field("bitmap");
    // Draws with the shared font first, so that the disposal below has a field that really used
    // it.
    bitmap->textBounds();
    bitmap->dispose();
    ASSERT_NE(TextField::getBitmapFont("mini"), nullptr);
    EXPECT_FALSE(TextField::getBitmapFont("mini")->texture().base()->isDisposed());
}

// A plain TEST without the fixture, so nothing here creates an instance.
TEST(TextFieldWithoutInstance, RegistryNeedsACurrentInstance) {
    // Fatal, since an instance left current by another test would make the expected errors
    // meaningless.
    ASSERT_EQ(prism::core::Prism::current(), nullptr);
    const std::string message =
        "Bitmap fonts are registered per rendering context: there is no current Prism instance";
    expectError<prism::errors::MissingContextError>([] { TextField::getBitmapFont("mini"); }, message);
    // A native font name fails as well: making any field needs the registry.
    expectError<prism::errors::MissingContextError>(
        [] { static_cast<void>(host::make<TextField>(10, 10, "a", "Verdana")); }, message);
}
