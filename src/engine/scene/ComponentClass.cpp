/*
 * Keeps one table from class name to type and factory, filled by `ComponentClass` objects and
 * searched by name to build a component or by type to get its name back.
 */
#include "engine/scene/ComponentClass.h"

#include <map>

namespace engine {
namespace {

struct Registration {
  const std::type_info* type;
  ComponentFactory make;
};

std::map<std::string_view, Registration>& Registry() {
  // Built on first use, because registrations run while other source files' globals are being
  // initialised, in no fixed order.
  static std::map<std::string_view, Registration> registry;
  return registry;
}

}  // namespace

void RegisterComponentClass(std::string_view name, const std::type_info& type, ComponentFactory make) {
  // The key is a view, so the name must outlive the table, as a string literal does.
  if (!Registry().emplace(name, Registration{&type, make}).second) {
    throw std::logic_error("two component classes are named " + std::string(name));
  }
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second.make();
}

std::string_view ComponentClassName(const std::type_info& type) {
  for (const auto& entry : Registry()) {
    if (*entry.second.type == type) return entry.first;
  }
  return {};
}

}  // namespace engine
