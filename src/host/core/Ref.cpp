/*
 * Creates the weak control block on demand; a dying object marks it dead, and the last holder
 * deletes it.
 */
#include "host/core/Ref.h"

namespace host {

RefCounted::~RefCounted() {
    if (mWeak) {
        mWeak->alive = false;
        if (--mWeak->weakCount == 0) delete mWeak;
    }
}

detail::WeakControl* RefCounted::weakControl() const {
    if (!mWeak) mWeak = new detail::WeakControl();
    return mWeak;
}

}  // namespace host
