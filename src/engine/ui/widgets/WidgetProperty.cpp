/*
 * Lets content name a widget's property and lets callers read, get and set it without knowing its
 * type. Each value travels as a `Vec4`: `Pack` fills one from the real type and `Unpack` takes it
 * back. The table at the end ties each name to a getter and setter of `Widget`, and `Named`
 * searches it.
 */
#include "engine/ui/widgets/WidgetProperty.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {
namespace {

Vec4 Pack(bool value) { return Vec4(value ? 1.0F : 0.0F); }
Vec4 Pack(float value) { return Vec4(value); }
// The last two numbers are padding, which `Unpack` drops: (3, 4) travels as (3, 4, 0, 0).
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Color value) { return value.Rgba(); }

// Anything but 0 counts as true, so a half-way blend would too; flags are therefore marked as not
// blending.
void Unpack(Vec4 packed, bool& value) { value = packed.x != 0; }
void Unpack(Vec4 packed, float& value) { value = packed.x; }
void Unpack(Vec4 packed, Vec2& value) { value = Vec2(packed); }
void Unpack(Vec4 packed, Color& value) { value = {packed.r, packed.g, packed.b, packed.a}; }

// The getter and setter are template arguments, so the lambdas capture nothing and can turn into
// the plain function pointers of `WidgetProperty`.
template <class T, T (Widget::*Get)() const, void (Widget::*Set)(T)>
constexpr WidgetProperty Property(std::string_view name) {
  return {.name = name,
          .read = [](const Content& value) { return Pack(ReadAs<T>(value)); },
          .get = [](const Widget& widget) { return Pack((widget.*Get)()); },
          .set =
              [](Widget& widget, Vec4 packed) {
                T value{};
                // The type of `value` picks the overload.
                Unpack(packed, value);
                (widget.*Set)(value);
              },
          .blends = !std::is_same_v<T, bool>};
}

// The type given first also selects between overloaded setters: `SetScale` takes a `Vec2` or a
// float, and `Vec2` picks the former.
constexpr std::array kProperties{
    Property<Vec2, &Widget::Offset, &Widget::SetOffset>("offset"),
    Property<Vec2, &Widget::Scale, &Widget::SetScale>("scale"),
    Property<float, &Widget::Rotation, &Widget::SetRotation>("rotation"),
    Property<float, &Widget::Alpha, &Widget::SetAlpha>("alpha"),
    Property<Color, &Widget::Tint, &Widget::SetTint>("color"),
    Property<float, &Widget::Fill, &Widget::SetFill>("fill"),
    Property<bool, &Widget::IsVisible, &Widget::SetVisible>("visible"),
    Property<bool, &Widget::IsGrey, &Widget::SetGrey>("grey"),
};

}  // namespace

const WidgetProperty& WidgetProperty::Named(std::string_view name, const Content& where) {
  const auto* found = std::ranges::find(kProperties, name, &WidgetProperty::name);
  if (found == kProperties.end()) where.Fail("widgets have no such property");
  // Refers into a table that lasts as long as the program, so a caller may keep the address, as
  // `Transition` does in its tracks.
  return *found;
}

}  // namespace engine
