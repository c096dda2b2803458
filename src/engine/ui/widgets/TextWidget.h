/*
 * Passes the text and tint of the general widget interface through to one text block, so that
 * neither has a second copy here that could fall out of step.
 */
#pragma once

#include "engine/ui/draw/TextBlock.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {

class TextWidget : public Widget {
 public:
  const std::string& Text() const override { return block.Text(); }
  void SetText(std::string_view value) override { block.SetText(value); }
  Color Tint() const override { return block.Style().color; }
  void SetTint(Color value) override { block.SetColor(value); }

 protected:
  void DeclareFields(Fields& fields) override;
  void Paint(Painter& painter, const Pen& pen) override;

  TextBlock block;
};

}  // namespace engine
