#pragma once

#include <string>

#include "core/Basics.h"

namespace game {

/// One tag of a level object; `DataComponent` lists them and names their ids.
struct TagData {
  void DeclareFields(Fields& fields);

  int id = 0;
  int value1 = 0;
  double value2 = 0;
  std::string desc;
};

/// What was picked up and where on the screen, for the overlay to fly to its counter.
struct PropInfo {
  Vec2 uiPos{0, 0};
  TagData data;
};

}  // namespace game
