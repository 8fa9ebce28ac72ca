#pragma once
#include "host/core/Ref.h"
#include "host/geom/Point.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"
#include "prism/textures/Texture.h"

namespace prism::display {

// The two circles of simulated multitouch: child 0 follows the mouse, child 1 shows the simulated
// finger at the mouse position reflected through a centre point (in the parent's, that is the
// stage's, coordinates). Neither can become a touch target.
//
// The marker owns its circle texture, shared by both images, and disposes it with itself.
class TouchMarker : public Sprite {
public:
    // Needs a current instance with a GPU context (the texture is made at once).
    TouchMarker();

    void dispose() override;

    // Places the real marker at (x, y) and the mock one at its reflection. withCenter moves the centre
    // along with the real marker, so both markers move in parallel.
    void moveMarker(double x, double y, bool withCenter = false);
    // Moves the centre and places the mock marker anew; the real one stays.
    void moveCenter(double x, double y);

    double realX() const { return realMarker().x(); }
    double realY() const { return realMarker().y(); }
    double mockX() const { return mockMarker().x(); }
    double mockY() const { return mockMarker().y(); }

private:
    // About 32 x 32 points at any content scale: a faint dark ring around a white ring on a
    // translucent white disc.
    [[nodiscard]] static host::Ref<textures::Texture> createTexture();
    Image& realMarker() const { return static_cast<Image&>(*getChildAt(0)); }
    Image& mockMarker() const { return static_cast<Image&>(*getChildAt(1)); }

    host::geom::Point mCenter;
    host::Ref<textures::Texture> mTexture;
};

}  // namespace prism::display
