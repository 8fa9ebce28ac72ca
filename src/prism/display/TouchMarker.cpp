/*
 * Shows two images of one drawn circle texture and keeps them mirrored about a centre. Both ways
 * of moving end in moveMarker, which derives the mock position from the centre and the real
 * position.
 */
#include "prism/display/TouchMarker.h"

#include "host/core/Numbers.h"
#include "host/display/BitmapData.h"
#include "host/display/Shape.h"
#include "prism/core/CurrentInstance.h"

namespace prism::display {

TouchMarker::TouchMarker() : mTexture(createTexture()) {
    for (int i = 0; i < 2; ++i) {
        auto marker = host::make<Image>(mTexture);
        // The pivot sits mid-texture, so a marker's x and y name the centre of its circle.
        marker->setPivotX(mTexture->width() / 2);
        marker->setPivotY(mTexture->height() / 2);
        marker->setTouchable(false);
        addChild(marker);
    }
}

void TouchMarker::dispose() {
    mTexture->dispose();
    Sprite::dispose();
}

void TouchMarker::moveMarker(double x, double y, bool withCenter) {
    // The centre shifts by the real marker's step, so this must run before setX and setY overwrite
    // the old position. With centre x 100 and the real marker going from 120 to 130, the mock goes
    // from 80 to 90; without withCenter it goes to 70.
    if (withCenter) {
        mCenter.x += x - realMarker().x();
        mCenter.y += y - realMarker().y();
    }
    realMarker().setX(x);
    realMarker().setY(y);
    mockMarker().setX(2 * mCenter.x - x);
    mockMarker().setY(2 * mCenter.y - y);
}

void TouchMarker::moveCenter(double x, double y) {
    mCenter.x = x;
    mCenter.y = y;
    moveMarker(realX(), realY());
}

host::Ref<textures::Texture> TouchMarker::createTexture() {
    const double scale = core::CurrentInstance::contentScaleFactor();
    const double radius = 12 * scale;
    // At scale 2 the bitmap is 64 pixels wide, the white ring's radius is 24 and the dark one's
    // 27.
    const std::int32_t size = host::toInt32(32 * scale);
    const double thickness = 1.5 * scale;

    auto shape = host::make<host::Shape>();
    host::Graphics& graphics = shape->graphics();
    graphics.lineStyle(thickness, 0x000000, 0.3);
    graphics.drawCircle(size / 2.0, size / 2.0, radius + thickness);
    // Begun after the dark ring, so only the inner circle is filled.
    graphics.beginFill(0xffffff, 0.4);
    graphics.lineStyle(thickness, 0xffffff, 1.0);
    graphics.drawCircle(size / 2.0, size / 2.0, radius);
    graphics.endFill();

    auto bitmap = host::make<host::BitmapData>(size, size, true, 0);
    bitmap->draw(*shape);
    return textures::Texture::fromBitmapData(bitmap, false, false, scale);
}

}  // namespace prism::display
