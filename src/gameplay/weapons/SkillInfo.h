#pragma once

#include <string>
#include <vector>

#include "core/Basics.h"

namespace game {

class Bullet;

/// A hit volume that a skill spawns.
struct BulletInfo {
  void DeclareFields(Fields& fields);

  std::string name;      ///< A template under "Bullet/".
  std::string model;     ///< The same with its folder, so that a strike builds no text.
  Ref<Node> startPos;    ///< Where it appears; at the weapon without one.
  bool isLocal = false;  ///< Whether it is carried by `startPos`.
  float delay = 0;       ///< Seconds before it is spawned.
};

/// The hit volumes of one skill.
struct SkillInfo {
  void DeclareFields(Fields& fields);

  int skillId = 0;
  Ref<Bullet> bullet;                  ///< The main volume, if it is placed on the weapon.
  BulletInfo bInfo;                    ///< The main volume otherwise.
  std::vector<BulletInfo> bulletList;  ///< Further volumes.
  float delay = 0;                     ///< Seconds from each volume's spawning until it comes on.
  float liveTime = 0.3F;               ///< Seconds that each stays on; 0 for until its motion ends.
  int bulletCount = 1;                 ///< Volumes in a ring that flies outward.
};

}  // namespace game
