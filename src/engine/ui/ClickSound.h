#pragma once

#include <optional>
#include <string>

namespace engine {

/// What the buttons of both UI systems sound like.
struct ClickSound {
  /// Plays a button's own clip, or the standard one when it names none. An empty path is silence.
  void Play(const std::optional<std::string>& own) const;

  std::string standard;
};

}  // namespace engine
