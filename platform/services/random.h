#pragma once

#include <cstdint>

namespace lv {

class Random {
  public:
    virtual ~Random() = default;
    virtual void seed(std::uint64_t seed) = 0;
    // A whole number from lo to hi, both included, uniformly.
    virtual int between(int lo, int hi) = 0;
};

}  // namespace lv
