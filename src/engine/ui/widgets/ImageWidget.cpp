/*
 * Draws one picture over the widget's whole area; its sprite can be swapped, and one that fails to
 * load leaves the picture as it was.
 */
#include "engine/ui/widgets/ImageWidget.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/widgets/Packages.h"

namespace engine {

void ImageWidget::SetIcon(std::string_view address) {
  if (auto sprite = Service<Packages>().StoreOf(address).Load<Sprite>(address)) picture.sprite = std::move(sprite);
}

void ImageWidget::DeclareFields(Fields& fields) {
  Widget::DeclareFields(fields);
  picture.DeclareFields(fields);
}

void ImageWidget::Paint(Painter& painter, const Pen& pen) { painter.DrawPicture(pen, Area::OfSize(Size()), picture); }

}  // namespace engine
