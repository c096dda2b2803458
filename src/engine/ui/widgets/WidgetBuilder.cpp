/*
 * Builds a tree of widgets from content, depth first. Each description is turned into a widget of
 * its type, handed to the stage and then filled: its own fields, its place, its children if it is
 * a group, and last its ties to controllers. The order matters, because children measure
 * themselves against the parent's size and look for controllers through their parents, and
 * transitions look for finished children. Bad content throws from any depth, and `Build` then
 * disposes of the root.
 */
#include "engine/ui/widgets/WidgetBuilder.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/widgets/Packages.h"
#include "engine/ui/widgets/Widgets.h"

namespace engine {
namespace {

struct WidgetType {
  std::string_view name;
  std::unique_ptr<Widget> (*make)();
};

template <class T>
std::unique_ptr<Widget> Make() {
  return std::make_unique<T>();
}

std::unique_ptr<Widget> MakeLoader() {
  // A maker set on the packages service takes the place of the plain `Loader`.
  const auto& custom = Service<Packages>().makeLoader;
  return custom ? custom() : std::make_unique<Loader>();
}

constexpr auto kTypes = std::to_array<WidgetType>({
    {"group", Make<Group>},
    {"image", Make<ImageWidget>},
    {"loader", MakeLoader},
    {"text", Make<TextWidget>},
    {"input", Make<TextInput>},
    {"button", Make<Button>},
    {"list", Make<ListWidget>},
    {"graph", Make<GraphHolder>},
    {"progress", Make<ProgressBar>},
    {"slider", Make<Slider>},
});

// A stated type wins. Without one, "sprite" is looked for before "text", so a description with
// both is an image, and one with neither is a group.
std::string_view TypeOf(const Content& description) {
  if (const auto type = description.Find("type")) return type->AsText();
  if (description.Find("sprite")) return "image";
  return description.Find("text") ? "text" : "group";
}

Widget& Instantiate(const Content& description) {
  const auto* type = std::ranges::find(kTypes, TypeOf(description), &WidgetType::name);
  if (type == kTypes.end()) description["type"].Fail("no such type of widget");
  // The stage owns the widget before any field is read, so a throw while it is being filled does
  // not leak it.
  return Widget::Adopt(type->make());
}

// Starts at the group itself and stops at the first match, so an inner controller hides an outer
// one of the same name. A null group finds nothing.
Controller* FindAbove(const Group* group, std::string_view name) {
  for (; group; group = group->Parent()) {
    if (Controller* controller = group->FindController(name)) return controller;
  }
  return nullptr;
}

/// The members of an object that content may leave out. They point into the file, which the caller keeps alive.
std::vector<Content::Member> TakeMembers(Fields& fields, std::string_view name) {
  const auto object = fields.Take(name);
  return object ? object->Members() : std::vector<Content::Member>();
}

}  // namespace

Widget& WidgetBuilder::Build(const Content& description) {
  Widget& root = Instantiate(description);
  try {
    Fill(root, description);
  } catch (...) {
    // Children join their parent before they are filled, so disposing of the root also covers a
    // half-built one.
    root.Dispose();
    throw;
  }
  return root;
}

Controller& WidgetBuilder::ControllerFrom(const Group* group, std::string_view name, const Content& where) {
  Controller* controller = FindAbove(group, name);
  if (!controller) where.Fail("no such controller here or above");
  return *controller;
}

void WidgetBuilder::Fill(Widget& widget, const Content& description) {
  Fields fields(description);
  fields.Take("type");
  widget.authored = true;
  widget.DeclareFields(fields);
  // Comes before the children, which read this widget's size in their own `Place`.
  Place(widget, fields);
  if (Group* group = widget.As<Group>()) FillGroup(*group, fields);
  widget.OnBuilt();
  // Comes after `FillGroup`, because a group may obey a controller of its own, which is made
  // there.
  ObeyControllers(widget, fields);
  fields.Finish();
}

void WidgetBuilder::Place(Widget& widget, Fields& fields) {
  Anchoring anchoring;
  Vec2 size = widget.NaturalSize();
  Vec2 fromAnchor(0);
  anchoring.DeclareFields(fields);
  fields.Add("size", size);
  fields.Add("position", fromAnchor);

  const Group* parent = widget.Parent();
  widget.size = anchoring.SizeIn(parent ? parent->Size() : kDesignSize, size);
  // The root of a component is placed by whoever makes it.
  if (!parent) return;
  widget.anchoring = anchoring;
  // Turns an offset between centre and anchor point into a top left corner: in a parent 400 wide,
  // with a point of 0.5, an offset of 10 and a width of 100, that is 200 + 10 - 50 = 160.
  widget.position = parent->Size() * anchoring.point + fromAnchor - widget.size * 0.5F;
}

void WidgetBuilder::FillGroup(Group& group, Fields& fields) {
  group.file = fields.Source().File();
  // Controllers come first, since children and transitions look them up. Transitions come last,
  // since they find their widgets by path.
  for (const auto& [name, pages] : TakeMembers(fields, "controllers")) {
    group.controllers.push_back(std::make_unique<Controller>(name, pages));
  }
  if (const auto children = fields.Take("children")) {
    for (const Content& description : children->Items()) {
      Widget& child = Instantiate(description);
      // Added before it is filled, because its place and its controllers are both found through
      // its parent.
      group.AddChild(child);
      Fill(child, description);
    }
  }
  for (const auto& [name, description] : TakeMembers(fields, "transitions")) {
    group.transitions.push_back(std::make_unique<Transition>(name, group, description));
  }
}

void WidgetBuilder::ObeyControllers(Widget& widget, Fields& fields) {
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  fields.Add("tween", seconds);
  fields.Add("ease", ease);
  const auto controller = [&widget](std::string_view name, const Content& where) -> Controller& {
    // Groups above come before the widget itself: if a group and its parent both have a controller
    // "state", the group obeys the parent's. Its own is the fallback, and a widget that is not a
    // group has none, so the lookup fails at `where`.
    if (Controller* above = FindAbove(widget.Parent(), name)) return *above;
    return ControllerFrom(widget.As<Group>(), name, where);
  };
  for (const auto& [name, pages] : TakeMembers(fields, "show")) {
    controller(name, pages).AddShowing(widget, pages);
  }
  for (const auto& [name, looks] : TakeMembers(fields, "looks")) {
    // One duration and one ease serve all the looks of a widget; the duration is 0 unless content
    // gives it.
    controller(name, looks).AddLooks(widget, looks, seconds, ease);
  }
}

}  // namespace engine
