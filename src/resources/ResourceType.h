/*
 * Numbers the kinds of resource, with `None` as the zero value.
 */
#pragma once

namespace game {

enum class ResourceType {
  None = 0,
  Model = 1,
  Audio = 2,
  Effect = 3,
  Texture = 4,
  Scene = 5,
  AnimationClip = 6,
  Mesh = 7,
  Sprite = 8,
};

}  // namespace game
