#pragma once

#include <memory>
#include <utility>

namespace engine {

namespace detail {

template <class T>
inline T* serviceInstance = nullptr;

void OnEndServices(void (*end)());

}  // namespace detail

/// Installs the one `T` of this application, for a class that needs arguments. There must be none yet.
template <class T, class... Args>
T& MakeService(Args&&... args) {
  detail::serviceInstance<T> = new T(std::forward<Args>(args)...);
  detail::OnEndServices([] {
    delete detail::serviceInstance<T>;
    detail::serviceInstance<T> = nullptr;
  });
  return *detail::serviceInstance<T>;
}

/// The one `T` of this application, or null when nothing has made it.
template <class T>
T* FindService() {
  return detail::serviceInstance<T>;
}

/// The one `T` of this application, made on first use. This is the only home for global state: services end with the
/// `Application`, so a test can quit the game and start it again in one process.
template <class T>
T& Service() {
  T* instance = FindService<T>();
  return instance ? *instance : MakeService<T>();
}

/// Destroys every service, the newest first.
void EndServices();

}  // namespace engine
