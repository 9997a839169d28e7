#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace lv::test {

// Allocations made in its scope are not leak-checked, in a sanitizer build. A window on the
// offscreen video driver loads a GL driver to probe it and lets it go again at the end, leaving
// allocations that the leak checker cannot place; tests that open one hold this for as long as
// the window lives. The same code without a window is leak-checked elsewhere.
struct IgnoredAllocations {
#if defined(__SANITIZE_ADDRESS__)
    IgnoredAllocations() {
        __lsan_disable();
    }
    ~IgnoredAllocations() {
        __lsan_enable();
    }
    IgnoredAllocations(const IgnoredAllocations&) = delete;
    IgnoredAllocations& operator=(const IgnoredAllocations&) = delete;
#endif
};

}  // namespace lv::test
