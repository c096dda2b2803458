#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/draw/ImageStyle.h"

namespace engine {

/// A sprite or a rounded rectangle on a canvas node. It takes no touches.
class CanvasImage final : public Component {
 public:
  void DeclareFields(Fields& fields) override { picture.DeclareFields(fields); }

  const Asset<Sprite>& GetSprite() const { return picture.sprite; }
  void SetSprite(Asset<Sprite> sprite) {
    picture.sprite = std::move(sprite);
    if (IsRunning()) DecodeAhead();
  }
  Color Tint() const { return picture.color; }
  void SetTint(Color value) { picture.color = value; }

  /// How much of it shows, from 0 to 1.
  float Fill() const { return picture.fill; }
  void SetFill(float amount) { picture.fill = Clamp01(amount); }

  const ImageStyle& Look() const { return picture; }

 private:
  /// A panel that opens often does so in a busy frame, such as the one that builds a level.
  void OnEnable() override { DecodeAhead(); }
  void DecodeAhead() const {
    if (picture.sprite) picture.sprite->DecodeAhead();
  }

  ImageStyle picture;
};

}  // namespace engine
