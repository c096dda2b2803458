#pragma once

#include "core/Basics.h"
#include "engine/content/Assets.h"
#include "minigames/wheel/RewardEnum.h"

namespace engine {
class CanvasImage;
class CanvasText;
class Sprite;
}  // namespace engine

namespace game {

/// The prize and the look of one piece of the wheel.
struct PieceFeatures {
  void DeclareFields(Fields& fields);

  RewardEnum rewardCategory = RewardEnum::None;
  Color backgroundColor;
  engine::Asset<engine::Sprite> backgroundSprite;
  engine::Asset<engine::Sprite> rewardIcon;  ///< Gives way to the icon of its category, if that has one.
  int rewardAmount = 0;
};

struct CategoryIcons {
  void DeclareFields(Fields& fields);

  RewardEnum category = RewardEnum::None;
  engine::Asset<engine::Sprite> rewardIcon;
};

/// One wedge of the wheel.
class PieceObject final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Shows this piece of `FortuneWheelManager::ins`.
  void SetValues(int pieceNo);

  int index = 0;

 private:
  Ref<engine::CanvasImage> backgroundImage;
  Ref<engine::CanvasImage> rewardIcon;
  Ref<engine::CanvasText> rewardAmount;
};

}  // namespace game
