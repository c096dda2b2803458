#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Picture.h"

namespace game {

/// What to picture, and how. The sheet has a row for each template and clip, and a column for each moment.
struct PreviewOptions {
  std::vector<std::string> templates;
  std::vector<std::string> clips;
  std::vector<std::string> held;  ///< "node=template": what to put under a node of each subject.
  std::array<int, 2> size{360, 360};
  int theme = 1;
  int frames = 1;
  int columns = 0;               ///< Wraps the pictures into rows of this many instead.
  std::optional<float> seconds;  ///< The time that the frames span; when empty, the clip's length or a second.
  float turn = 0;                ///< Degrees that the camera circles over the frames.
  float yaw = 155;
  float pitch = 20;
  float fieldOfView = 30;
  std::optional<float> distance;
  std::optional<std::array<float, 3>> target;
  bool isZone = false;  ///< Over the lava, between its bridges, with its enemies on it.
  bool isBare = false;  ///< Over the lava, with no floor of ours.
};

/// Draws templates in the game's light, with nothing running on them but their looks. Faults go to standard error.
engine::Picture DrawPreview(const PreviewOptions& options);

}  // namespace game
