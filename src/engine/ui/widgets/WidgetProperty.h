#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Content;
class Widget;

/// Something about a widget that controllers and transitions can change, as up to four numbers that can be blended.
struct WidgetProperty {
  /// Throws a `ContentError` at `where` for an unknown name.
  static const WidgetProperty& Named(std::string_view name, const Content& where);

  std::string_view name;
  Vec4 (*read)(const Content& value);
  Vec4 (*get)(const Widget& widget);
  void (*set)(Widget& widget, Vec4 value);
  bool blends = true;  ///< Otherwise it jumps from value to value.
};

}  // namespace engine
