#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/draw/ImageStyle.h"

namespace engine {

/// A sprite or a rounded rectangle on a canvas node. It takes no touches.
class CanvasImage final : public Component {
 public:
  void DeclareFields(Fields& fields) override { picture.DeclareFields(fields); }

  const Asset<Sprite>& GetSprite() const { return picture.sprite; }
  void SetSprite(Asset<Sprite> sprite) { picture.sprite = std::move(sprite); }
  Color Tint() const { return picture.color; }
  void SetTint(Color value) { picture.color = value; }

  /// How much of it shows, from 0 to 1.
  float Fill() const { return picture.fill; }
  void SetFill(float amount) { picture.fill = Clamp01(amount); }

  const ImageStyle& Look() const { return picture; }

 private:
  ImageStyle picture;
};

}  // namespace engine
