#pragma once

namespace testing_support {

// Whether this build runs under AddressSanitizer, which slows the program several times and
// keeps freed memory resident in its quarantine: timings and memory figures mean other things.
inline constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif

}  // namespace testing_support
