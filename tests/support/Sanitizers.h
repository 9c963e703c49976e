#pragma once

// Which sanitizer the test runs under. GCC says so with macros of its own; clang only through
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define HALVDESK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVDESK_UNDER_ASAN 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define HALVDESK_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HALVDESK_UNDER_TSAN 1
#endif
#endif
