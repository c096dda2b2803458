#pragma once

#include "engine/ui/draw/ImageStyle.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {

/// A sprite or a rounded rectangle.
class ImageWidget : public Widget {
 public:
  /// Shows the picture at an item address. A missing one is a fault, and changes nothing.
  void SetIcon(std::string_view address) override;

  Color Tint() const override { return picture.color; }
  void SetTint(Color value) override { picture.color = value; }

  /// How much of it shows, from 0 to 1.
  float Fill() const override { return picture.fill; }
  void SetFill(float amount) override { picture.fill = Clamp01(amount); }

 protected:
  void DeclareFields(Fields& fields) override;
  Vec2 NaturalSize() const override { return picture.NaturalSize(); }
  void Paint(Painter& painter, const Pen& pen) override;

  ImageStyle picture;
};

}  // namespace engine
