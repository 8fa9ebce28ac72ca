#pragma once

namespace host {

// How loud a channel plays: 0 is silent, 1 (the default) full volume. Values outside 0..1 are kept as
// given and clamped when mixed.
struct SoundTransform {
    double volume = 1;
};

}  // namespace host
