/*
 * Fills one wedge from the manager's entry for that piece and settles which icon its prize uses.
 * FortuneWheelManager calls SetValues for each piece as it builds the wheel, and `ins` must be set
 * by then. Stopper later reads the index kept here to learn which piece a pin belongs to.
 */
#include "minigames/wheel/PieceObject.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "engine/ui/canvas/CanvasText.h"
#include "minigames/wheel/FortuneWheelManager.h"
#include "minigames/wheel/WheelOdds.h"

namespace game {
namespace {

const engine::ComponentClass<PieceObject> kClass("PieceObject");

}  // namespace

void PieceFeatures::DeclareFields(Fields& fields) {
  fields.Require("rewardCategory", rewardCategory);
  fields.Add("backgroundColor", backgroundColor);
  fields.Add("backgroundSprite", backgroundSprite);
  fields.Add("rewardIcon", rewardIcon);
  fields.Add("rewardAmount", rewardAmount);
}

void CategoryIcons::DeclareFields(Fields& fields) {
  fields.Require("category", category);
  fields.Require("rewardIcon", rewardIcon);
}

void PieceObject::DeclareFields(Fields& fields) {
  fields.Require("backgroundImage", backgroundImage);
  fields.Require("rewardIcon", rewardIcon);
  fields.Require("rewardAmount", rewardAmount);
}

void PieceObject::SetValues(int pieceNo) {
  FortuneWheelManager& wheel = *FortuneWheelManager::ins;
  PieceFeatures& piece = wheel.PiecesOfWheel.at(pieceNo);
  index = pieceNo;

  // White leaves a custom background's own colours as they are. With custom backgrounds on, the
  // list needs an entry for every piece, since at() throws past its end.
  backgroundImage->SetTint(wheel.useCustomBackgrounds ? engine::kWhite : piece.backgroundColor);
  backgroundImage->SetSprite(wheel.useCustomBackgrounds ? wheel.CustomBackgrounds.at(pieceNo) : piece.backgroundSprite);
  rewardAmount->SetText(std::to_string(piece.rewardAmount));
  for (const CategoryIcons& icons : wheel.categoryIcons) {
    if (icons.category != piece.rewardCategory) continue;
    rewardIcon->SetSprite(icons.rewardIcon);
    // Written back to the manager's entry, so its preview shows the same icon as the wedge. If a
    // category is listed twice, the later entry wins.
    piece.rewardIcon = icons.rewardIcon;
  }

  const bool hasOwnArt = pieceNo == WheelOdds::kQuietPiece || pieceNo == WheelOdds::kGrandPiece;
  rewardAmount->node().SetActive(!hasOwnArt);
  rewardIcon->node().SetActive(!hasOwnArt);
}

}  // namespace game
