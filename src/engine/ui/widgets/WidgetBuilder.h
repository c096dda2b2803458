#pragma once

#include <string_view>

namespace engine {

class Content;
class Controller;
class Fields;
class Group;
class Widget;

/// Turns the description of a component into widgets (see docs/ui.md).
class WidgetBuilder {
 public:
  /// Throws a `ContentError`, and then leaves nothing behind.
  static Widget& Build(const Content& description);

  /// The controller of this name in `group` or the nearest group above. Throws a `ContentError` at `where`.
  static Controller& ControllerFrom(const Group* group, std::string_view name, const Content& where);

 private:
  static void Fill(Widget& widget, const Content& description);
  static void Place(Widget& widget, Fields& fields);
  static void FillGroup(Group& group, Fields& fields);
  static void ObeyControllers(Widget& widget, Fields& fields);
};

}  // namespace engine
