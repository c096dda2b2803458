/*
 * Reads the text block's fields after those of the base widget, and paints the block over the
 * widget's whole size.
 */
#include "engine/ui/widgets/TextWidget.h"

#include "engine/ui/draw/Painter.h"

namespace engine {

void TextWidget::DeclareFields(Fields& fields) {
  Widget::DeclareFields(fields);
  block.DeclareFields(fields);
}

void TextWidget::Paint(Painter& painter, const Pen& pen) { painter.DrawText(pen, Area::OfSize(Size()), block); }

}  // namespace engine
