#pragma once

#include <string_view>

#include "core/Basics.h"
#include "engine/ui/canvas/CanvasButton.h"
#include "engine/ui/canvas/CanvasText.h"

namespace game {

// The panels on the canvas know their controls by name. These throw when one is missing.

/// Makes `handler` all that the button at `path` does.
inline Node& BindButton(Node& panel, std::string_view path, Handler<> handler) {
  Node& button = panel.At(path);
  button.Require<engine::CanvasButton>().onClick.Set(std::move(handler));
  return button;
}

inline void ShowNumber(Node& panel, std::string_view path, int number) {
  panel.At(path).Require<engine::CanvasText>().SetText(std::to_string(number));
}

}  // namespace game
