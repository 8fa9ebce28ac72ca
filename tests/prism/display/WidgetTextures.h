#pragma once
// Textures for display tests that never reach the GPU: concrete textures of a given size without a
// device picture.
#include "host/core/Ref.h"
#include "prism/textures/ConcreteTexture.h"

namespace widgets_test {

inline host::Ref<prism::textures::Texture> sizedTexture(int width, int height) {
    return host::make<prism::textures::ConcreteTexture>(nullptr, host::GpuTextureFormat::Bgra, width, height, false,
                                                        true);
}

}  // namespace widgets_test
