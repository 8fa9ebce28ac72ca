#include "SeenPicture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Stage.h"
#include "prism/textures/SubTexture.h"
#include "prism/utils/MatrixUtil.h"

namespace host::geom {

void PrintTo(const Rectangle& rectangle, std::ostream* out) {
    *out << "(" << rectangle.x << ", " << rectangle.y << ", " << rectangle.width << ", " << rectangle.height
         << ")";
}

}  // namespace host::geom

namespace game::test {
namespace {

using host::geom::Point;
using host::geom::Rectangle;

constexpr std::uint32_t kSeenAlpha = 0x40;

double length(const Point& p) {
    return std::hypot(p.x, p.y);
}

}  // namespace

host::Ref<host::BitmapData> SeenPicture::atlasPicture(std::string_view appPath) {
    const auto path =
        host::File::applicationDirectory().resolvePath(std::string(appPath)).checkedNativePath();
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return host::PngCodec::decode(bytes, path.string());
}

SeenPicture::SeenPicture(const itemObject::Item_iPad1_2& item, const host::BitmapData& atlas)
    : mClip(*item.item), mAtlas(atlas) {
    const auto& region = dynamic_cast<const prism::textures::SubTexture&>(item.item->texture());
    mLeft = static_cast<int>(std::lround(region.rootClipping().x * atlas.width()));
    mTop = static_cast<int>(std::lround(region.rootClipping().y * atlas.height()));
    mWidth = static_cast<int>(std::lround(region.width()));
    mHeight = static_cast<int>(std::lround(region.height()));
    int x0 = mWidth, y0 = mHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
            if (seen(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 >= 0) mBox = {static_cast<double>(x0), static_cast<double>(y0), x1 - x0 + 1.0, y1 - y0 + 1.0};
}

bool SeenPicture::seen(int x, int y) const {
    return (mAtlas.getPixel32(mLeft + x, mTop + y) >> 24) >= kSeenAlpha;
}

Rectangle SeenPicture::shownSize() const {
    const host::geom::Matrix toStage = mClip.getTransformationMatrix(mClip.stage());
    const Point origin = prism::utils::MatrixUtil::transformCoords(toStage, 0, 0);
    const Point across = prism::utils::MatrixUtil::transformCoords(toStage, mBox.width, 0);
    const Point down = prism::utils::MatrixUtil::transformCoords(toStage, 0, mBox.height);
    return {0, 0, length({across.x - origin.x, across.y - origin.y}),
            length({down.x - origin.x, down.y - origin.y})};
}

Rectangle SeenPicture::boundsIn(const prism::display::DisplayObject& space) const {
    const host::geom::Matrix toSpace = mClip.getTransformationMatrix(&space);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Point corner : {Point{mBox.left(), mBox.top()}, Point{mBox.right(), mBox.top()},
                               Point{mBox.left(), mBox.bottom()}, Point{mBox.right(), mBox.bottom()}}) {
        const Point p = prism::utils::MatrixUtil::transformCoords(toSpace, corner.x, corner.y);
        left = std::min(left, p.x), top = std::min(top, p.y), right = std::max(right, p.x),
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

int SeenPicture::pixelsUnder(const prism::display::DisplayObject& other) const {
    // The clip shows its region one point per pixel, from its top left.
    const Rectangle under = other.getBounds(&mClip).intersection({0, 0, double(mWidth), double(mHeight)});
    int count = 0;
    for (auto y = static_cast<int>(std::floor(under.y)); y < under.bottom(); ++y)
        for (auto x = static_cast<int>(std::floor(under.x)); x < under.right(); ++x) count += seen(x, y);
    return count;
}

int SeenPicture::pixelsIn(const Rectangle& area, const prism::display::DisplayObject& space) const {
    const host::geom::Matrix toSpace = mClip.getTransformationMatrix(&space);
    int count = 0;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
            count += seen(x, y) &&
                     area.containsPoint(prism::utils::MatrixUtil::transformCoords(toSpace, x + 0.5, y + 0.5));
    return count;
}

}  // namespace game::test
