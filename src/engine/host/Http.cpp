/*
 * Runs downloads side by side on libcurl's multi interface, driven from the frame loop without
 * threads of its own. Get queues a transfer, RunFrame moves all of them along without blocking,
 * and Complete takes out each one that ended and calls its handler. Nothing progresses unless
 * RunFrame is called.
 */
#include "engine/host/Http.h"

#include <curl/curl.h>

namespace engine {

namespace {

constexpr std::size_t kLargestBody = 4 << 20;
// These are long because curl_easy_setopt takes its number through variable arguments and reads a
// long.
constexpr long kMostRedirects = 8;
constexpr long kFirstErrorStatus = 400;

/// Taking fewer bytes than were offered fails the transfer.
std::size_t AppendBody(const char* bytes, std::size_t /*one*/, std::size_t count, std::string* body) {
  // A body of exactly 4194304 bytes passes. One byte more ends the transfer with an error, and
  // what was taken before stays in the body.
  if (body->size() + count > kLargestBody) return 0;
  body->append(bytes, count);
  return count;
}

}  // namespace

// One transfer with all that it writes to. It lives behind a pointer because libcurl keeps the
// address of the body, which must not move when the list grows.
struct Http::Request {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
  HttpResponse response;
  Handler<const HttpResponse&> done;
};

Http::Http() = default;

// The order matters: each transfer leaves the multi handle before it is freed, and the multi
// handle goes last.
Http::~Http() {
  for (const auto& request : requests) curl_multi_remove_handle(multi, request->transfer.get());
  requests.clear();
  if (multi) curl_multi_cleanup(multi);
}

void Http::Get(const std::string& url, int timeoutSeconds, Handler<const HttpResponse&> done) {
  Request& request = *requests.emplace_back(std::make_unique<Request>());
  request.done = std::move(done);

  CURL* transfer = request.transfer.get();
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Quitting does not wait for a name server.
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request.response.body);

  if (!multi) multi = curl_multi_init();
  curl_multi_add_handle(multi, transfer);
}

void Http::RunFrame() {
  if (requests.empty()) return;
  int count = 0;
  curl_multi_perform(multi, &count);
  // The message is libcurl's and becomes invalid once its transfer is removed, so Complete gets
  // copies of the two values it needs.
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    Complete(message->easy_handle, message->data.result);
  }
}

void Http::Complete(const void* transfer, int result) {
  const auto found = std::find_if(requests.begin(), requests.end(),
                                  [transfer](const auto& each) { return each->transfer.get() == transfer; });
  // Taken off the list before the handler runs, since the handler may call Get and so change the
  // list. The request itself lives until this method returns.
  const std::unique_ptr<Request> request = std::move(*found);
  requests.erase(found);
  curl_multi_remove_handle(multi, request->transfer.get());

  long status = 0;
  curl_easy_getinfo(request->transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  HttpResponse& response = request->response;
  response.status = static_cast<int>(status);
  // A network error wins over the status, which may be set even so, as when a time limit strikes
  // in the middle of a body.
  if (result != CURLE_OK) {
    response.error = curl_easy_strerror(static_cast<CURLcode>(result));
  } else if (status >= kFirstErrorStatus) {
    response.error = "HTTP status " + std::to_string(status);
  }
  request->done(response);
}

}  // namespace engine
