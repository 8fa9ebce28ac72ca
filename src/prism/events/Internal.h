#pragma once

namespace prism::internal {

// Passkey of the framework-internal members (event pools, target setters, bubbling steps, ...).
// Such a member takes a Key as its first parameter, and a Key is minted only by key(): every call
// therefore names prism::internal, which application code has no business doing.
class Key {
    constexpr Key() noexcept = default;
    friend constexpr Key key() noexcept;
};

constexpr Key key() noexcept {
    return Key();
}

}  // namespace prism::internal
