/*
 * Works in two steps: `Init` switches the flag off and sends the request, and `ReadAnswer` later
 * parses the reply and may switch the flag on.
 */
#include "core/services/ConfigManager.h"

#include <nlohmann/json.hpp>

#include "core/Basics.h"
#include "core/services/URL.h"
#include "engine/host/Http.h"
#include "engine/host/Settings.h"

namespace game {
namespace {

using Json = nlohmann::json;

constexpr int kTimeoutSeconds = 2000;
constexpr int kDeepestNesting = 64;

/// Printing JSON recurses, so an answer may not nest without end.
bool LimitNesting(int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
  if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
  return true;
}

}  // namespace

void ConfigManager::Init(std::string_view appid) {
  isOpen = false;
  const std::string& host = Service<engine::Settings>().advertHost;
  if (host.empty()) return;
  const std::string url = fmt::format("{}/events/selectinfo?appid={}", host, URL::encodeURI(appid));
  Service<engine::Http>().Get(url, kTimeoutSeconds, {this, &ConfigManager::ReadAnswer});
}

// The handler covers the whole body, so malformed JSON, a key that `at` cannot find and the throw
// from `LimitNesting` all end in the same log line, with `isOpen` not yet assigned.
void ConfigManager::ReadAnswer(const engine::HttpResponse& answer) try {
  if (!answer.Succeeded()) return LogInfo("网络错误");
  LogInfo("{}", engine::Excerpt(answer.body));
  const Json root = Json::parse(answer.body, LimitNesting);
  const Json& bannerConfig = root.at("content").at("bannerConfig");
  LogInfo("{}", engine::Excerpt(bannerConfig.dump()));
  const Json& flag = bannerConfig.at("isOpen");
  // The text "1" and the number 1 both count as open; a JSON `true` does not.
  isOpen = flag == "1" || flag == 1;
  LogInfo("isOpen:{}", FlagText(isOpen));
} catch (const std::exception&) {
  LogInfo("异常处理config");
}

}  // namespace game
