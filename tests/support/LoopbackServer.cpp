/*
 * Serves HTTP from a thread of its own, noting each GET under a mutex before it answers or, for
 * kNeverAnswer, holds the request until the server is destroyed.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace engine {

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::promise<void> closing;
  std::mutex mutex;
  std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer(std::string body, int status) : state(std::make_unique<State>()) {
  // Shared, because several unanswered requests may wait on it at once.
  const std::shared_future<void> closing = state->closing.get_future();
  state->server.Get(".*", [this, closing, status, body = std::move(body)](const auto& request, auto& response) {
    {
      const std::lock_guard lock(state->mutex);
      state->requests.push_back(request.target);
    }
    if (status == kNeverAnswer) return closing.wait();
    response.status = status;
    response.set_content(body, "text/plain");
  });
  state->server.set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port is known, and a failure can still be
  // thrown with no thread to join.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("no port is free on loopback");
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Held handlers must be released first; otherwise the listener would not finish and the join
  // would hang.
  state->closing.set_value();
  state->server.stop();
  state->listener.join();
}

std::string LoopbackServer::Host() const { return "http://127.0.0.1:" + std::to_string(state->port); }

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

}  // namespace engine
