#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Levels in dBFS; silence is `kSilence`.
struct Loudness {
  static constexpr float kSilence = -100;

  /// Of what the loopback output has mixed since it was last heard.
  static Loudness Hear() {
    const std::vector<float> samples = Service<Audio>().TakeRecording();
    double largest = 0;
    double power = 0;
    for (const double sample : samples) {
      largest = std::max(largest, std::abs(sample));
      power += sample * sample / static_cast<double>(samples.size());
    }
    const auto decibels = [](double level) { return std::max(static_cast<float>(20 * std::log10(level)), kSilence); };
    return {decibels(largest), decibels(std::sqrt(power))};
  }

  float peak;
  float average;
};

}  // namespace engine
