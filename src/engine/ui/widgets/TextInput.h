#pragma once

#include "engine/ui/widgets/TextWidget.h"

namespace engine {

/// A line of text that takes the keyboard when it is touched.
class TextInput final : public TextWidget {
 public:
  void Append(std::string_view utf8);
  void EraseLast();

  bool IsControl() const override { return true; }

 private:
  void DeclareFields(Fields& fields) override;
  void OnClicked(const WidgetTouch& touch) override;
  void Paint(Painter& painter, const Pen& pen) override;

  int maxLength = 64;  ///< In bytes.
};

}  // namespace engine
