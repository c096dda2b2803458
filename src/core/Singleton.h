#pragma once

#include "engine/base/Object.h"
#include "engine/base/Service.h"

namespace game {

/// Base of the plain managers. The one `T` is made on first use and ends with the application.
template <class T>
class SingletonTemplate : public engine::Object {
 public:
  static T& Singleton() { return engine::Service<T>(); }
};

/// The same, for the services that face the host.
template <class T>
class Singleton : public engine::Object {
 public:
  static T& Instance() { return engine::Service<T>(); }
};

}  // namespace game
