#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace engine {

using ComponentFactory = std::unique_ptr<Component> (*)();

void RegisterComponentClass(std::string_view name, const std::type_info& type, ComponentFactory make);

/// A new component of the class registered under `name`, or null.
std::unique_ptr<Component> MakeComponent(std::string_view name);

/// The name that a class was registered under, or empty.
std::string_view ComponentClassName(const std::type_info& type);

/// Lets content place a component class. One stands at the top of the class's source file:
///
///     const engine::ComponentClass<Door> kClass("Door");
template <class T>
struct ComponentClass {
  explicit ComponentClass(std::string_view name) noexcept {
    RegisterComponentClass(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }
};

}  // namespace engine
