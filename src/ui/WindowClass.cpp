/*
 * Collects window classes as they are declared, then registers them in the order of kAll.
 */
#include "ui/WindowClass.h"

#include <vector>

#include "ui/UIManager.h"

namespace game::CSWindowRegister {
namespace {

/// Filled before `main`, and never changed after.
std::vector<WindowType>& DeclaredTypes() {
  // Built on first use, so a declaration from another source file's static initialisation finds it
  // ready whatever the order.
  static std::vector<WindowType> types;
  return types;
}

}  // namespace

void Declare(const WindowType& type) noexcept { DeclaredTypes().push_back(type); }

void Register() {
  for (const PackageComNamePair& entry : WinResConfig::kAll) {
    const auto type = std::ranges::find(DeclaredTypes(), entry.comName, &WindowType::name);
    if (type != DeclaredTypes().end()) UIManager::Singleton().ReqisterWindowType(*type);
  }
}

}  // namespace game::CSWindowRegister
