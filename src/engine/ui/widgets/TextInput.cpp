/*
 * Edits the text at its end, limiting it in bytes but erasing whole UTF-8 characters, and draws a
 * blinking caret while the stage's focus, which a click takes, is here.
 */
#include "engine/ui/widgets/TextInput.h"

#include "engine/base/GameClock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/widgets/Stage.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void TextInput::DeclareFields(Fields& fields) {
  TextWidget::DeclareFields(fields);
  fields.Add("maxLength", maxLength);
}

void TextInput::Append(std::string_view utf8) {
  // All or nothing: with 63 of 64 bytes used, a two-byte character is refused whole rather than
  // cut.
  if (std::ssize(Text()) + std::ssize(utf8) <= maxLength) SetText(Text() + std::string(utf8));
}

void TextInput::EraseLast() {
  std::string text = Text();
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  // The loop took the trailing bytes and this takes the lead byte: for C3 A9, first A9, then C3.
  if (!text.empty()) text.pop_back();
  SetText(text);
}

void TextInput::OnClicked(const WidgetTouch& /*touch*/) { TheStage().SetFocus(*this); }

void TextInput::Paint(Painter& painter, const Pen& pen) {
  TextWidget::Paint(painter, pen);
  // The remainder is 0.2 at 3.2 s, so the caret shows; at 3.7 s it is 0.7 and the caret is hidden.
  if (TheStage().Focus() != this || std::fmod(Time().Realtime(), kBlinkSeconds) > kBlinkSeconds / 2) return;
  const Vec2 centre(block.EndOfText() + kCaretWidth, Size().y * 0.5F);
  painter.DrawPicture(pen, Area::Around(centre, {kCaretWidth, block.FittedSize()}), {.color = Tint()});
}

}  // namespace engine
