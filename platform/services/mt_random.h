/*
 * Draws from a 64-bit Mersenne Twister that starts from the system's random device until seed()
 * restarts its sequence.
 */
#pragma once

#include <random>

#include "platform/services/random.h"

namespace lv {

class MtRandom : public Random {
  public:
    void seed(std::uint64_t seed) override { engine_.seed(seed); }
    // lo must not exceed hi.
    int between(int lo, int hi) override {
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }

  private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace lv
