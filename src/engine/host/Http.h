#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Signal.h"

namespace engine {

struct HttpResponse {
  /// Whether the server answered, and not with an error status.
  bool Succeeded() const { return error.empty(); }

  int status = 0;  ///< 0 when no answer came.
  std::string body;
  std::string error;  ///< What went wrong, on the network or at the server.
};

/// GET requests over http and https that never hold up a frame. Those still open at quit are dropped. A service.
class Http {
 public:
  Http();
  ~Http();

  /// `done` runs in a later frame, on the main thread, whether the request succeeds or not.
  void Get(const std::string& url, int timeoutSeconds, Handler<const HttpResponse&> done);

  int PendingCount() const { return static_cast<int>(requests.size()); }

  /// Moves the open requests along, and completes those that have ended.
  void RunFrame();

 private:
  struct Request;

  void Complete(const void* transfer, int result);

  void* multi = nullptr;  ///< The library's handle, made by the first request.
  std::vector<std::unique_ptr<Request>> requests;
};

}  // namespace engine
