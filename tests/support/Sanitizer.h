#pragma once
// Whether the test binary runs under AddressSanitizer, which brings an allocator of its own (the C
// library's settings do not reach it, and its quarantine holds freed memory back on purpose, so resident
// memory says nothing there). GCC and clang tell it in different ways; both presets that use it must skip
// the same tests.

namespace test_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace test_support
