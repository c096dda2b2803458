#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/draw/TextBlock.h"

namespace engine {

/// A text on a canvas node, drawn over the node's image. It takes no touches.
class CanvasText final : public Component {
 public:
  void DeclareFields(Fields& fields) override { block.DeclareFields(fields); }

  const std::string& Text() const { return block.Text(); }
  void SetText(std::string_view value) { block.SetText(value); }
  Color Tint() const { return block.Style().color; }
  void SetTint(Color value) { block.SetColor(value); }

  TextBlock& Block() { return block; }

 private:
  TextBlock block;
};

}  // namespace engine
