#pragma once

#include <string_view>

#include "ui/BaseWindow.h"

namespace game {

/// A window class, as the manager knows it.
struct WindowType {
  std::string_view name;
  BaseWindow& (*create)();
};

namespace CSWindowRegister {

/// Makes a class known to `Register`.
void Declare(const WindowType& type) noexcept;

/// Registers with the manager the class of every `WinResConfig` entry that has one.
void Register();

}  // namespace CSWindowRegister

/// Gives an entry of `WinResConfig` its window class. One stands at the top of the class's source file:
///
///     const WindowClass<SlotWindow> kClass(WinResConfig::SlotWindow);
template <class T>
struct WindowClass : WindowType {
  explicit WindowClass(const PackageComNamePair& entry) noexcept
      : WindowType{entry.comName, []() -> BaseWindow& { return engine::Widget::Create<T>(); }} {
    CSWindowRegister::Declare(*this);
  }
};

}  // namespace game
