/*
 * Keeps which store serves each added package, and finds components and sounds by address. Create
 * and FindSound both ask StoreOf for the store, and build or read inside Guarded, so that a
 * failure there leaves the result null or without a clip.
 */
#include "engine/ui/widgets/Packages.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/widgets/WidgetBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "UI/";

/// A component, parsed and expanded once for all that are built from it.
struct ComponentFile {
  explicit ComponentFile(Content description) : description(std::move(description)) {}

  Content description;
};

}  // namespace

std::string Packages::Address(std::string_view package, std::string_view item) {
  return fmt::format("{}{}/{}", kFolder, package, item);
}

bool Packages::IsAddress(std::string_view text) { return text.starts_with(kFolder); }

bool Packages::Add(std::string_view package, Assets& store) {
  const std::string folder = Address(package, "");
  // The empty item name leaves the folder with its closing slash, as in "UI/Main/".
  if (store.List(folder, "").empty()) {
    Fault("{}: no such package", folder);
    return false;
  }
  // Adding a name again moves the package to the new store.
  stores.insert_or_assign(std::string(package), Ref<Assets>(store));
  return true;
}

void Packages::Remove(std::string_view package) { stores.erase(std::string(package)); }

bool Packages::Has(std::string_view package) const { return stores.contains(package); }

Assets& Packages::StoreOf(std::string_view address) const {
  if (!IsAddress(address)) return BuiltIn();
  // "UI/Main/GoldItem" becomes "Main/GoldItem", and the part before the slash, "Main", is the key.
  address.remove_prefix(kFolder.size());
  const auto found = stores.find(address.substr(0, address.find('/')));
  // A Ref that has become null counts like a package that was not added.
  return found != stores.end() && found->second ? *found->second : BuiltIn();
}

Widget* Packages::Create(std::string_view address) const {
  Widget* widget = nullptr;
  if (const auto file = StoreOf(address).Load<ComponentFile>(address)) {
    // The pointer is set only once Build has returned, so a build that throws leaves it null.
    Guarded([&] { widget = &WidgetBuilder::Build(file->description); });
  }
  return widget;
}

std::optional<std::string> Packages::FindSound(std::string_view package, std::string_view item) const {
  const std::string address = Address(package, "sounds");
  std::optional<std::string> clip;
  Guarded([&] {
    if (const auto sounds = StoreOf(address).ReadContent(address)) Fields(*sounds).Add(item, clip);
  });
  return clip;
}

}  // namespace engine
