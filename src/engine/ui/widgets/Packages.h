#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/content/Assets.h"

namespace engine {

class Loader;
class Widget;

/// The toolkit's packages: folders "UI/<name>/" of components and pictures (see docs/ui.md).
/// An item's address is its path without suffix, "UI/Main/GoldItem".
class Packages {
 public:
  static std::string Address(std::string_view package, std::string_view item);
  static bool IsAddress(std::string_view text);

  /// Serves a package from a store, which the caller keeps alive. False and a fault when it has no such package.
  bool Add(std::string_view package, Assets& store = BuiltIn());
  void Remove(std::string_view package);
  bool Has(std::string_view package) const;

  /// Builds the component at an address, without a parent. A missing or damaged one gives null and a fault.
  Widget* Create(std::string_view address) const;
  Widget* Create(std::string_view package, std::string_view item) const { return Create(Address(package, item)); }

  /// The clip that the package's "sounds.json" lists under a name.
  std::optional<std::string> FindSound(std::string_view package, std::string_view item) const;

  /// Where the item at an address is: in its package's store or, when that was not added, in the built-in content.
  Assets& StoreOf(std::string_view address) const;

  /// Makes the loaders of all components built from now on, when set.
  Delegate<std::unique_ptr<Loader>()> makeLoader;

 private:
  std::map<std::string, Ref<Assets>, std::less<>> stores;
};

}  // namespace engine
