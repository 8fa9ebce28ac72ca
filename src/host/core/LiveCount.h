#pragma once
// The number of live objects of one class, for leak checks: a long run compares it with what it was
// earlier (the game's soak census).
//
// A class counts itself by holding one as a member,
//     [[no_unique_address]] host::LiveCount<DisplayObject> mLiveCount;
// so every constructor of the class and of its subclasses (copies and moves included) counts without a
// line of its own, and the member costs no space. Readers ask host::LiveCount<DisplayObject>::live().
// Not atomic, like the reference counts: the objects counted live on the main thread.
#include <cstddef>

namespace host {

template <class Owner>
class LiveCount {
public:
    LiveCount() noexcept { ++sLive; }
    LiveCount(const LiveCount&) noexcept { ++sLive; }
    LiveCount& operator=(const LiveCount&) noexcept = default;
    ~LiveCount() { --sLive; }

    static std::size_t live() noexcept { return sLive; }

private:
    static inline std::size_t sLive = 0;
};

}  // namespace host
