/*
 * Turns each event into a GET request whose query carries the app's identity, the event and a few
 * facts about the player. Those facts live in the preferences: they are written when first needed
 * and read back afterwards. A random stream, seeded from the clock, feeds the fingerprint, which
 * is new for each event.
 */
#include "core/services/Tolvar.h"

#include <limits>

#include "core/TextParsing.h"
#include "core/services/URL.h"
#include "engine/base/WallClock.h"
#include "engine/host/Http.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"

namespace game {
namespace {

constexpr std::string_view VERSION = "1.4.0";
constexpr std::string_view kApiVersion = "0.6.0";
constexpr std::string_view LOG_REPORT_PATH = "/logstores/log1-logstore/track";
constexpr int kTimeoutSeconds = 100;

constexpr std::string_view FIRST_LOGIN_DATE_KEY = "FIRST_LOGIN_DATE";
constexpr std::string_view DAYS_FROM_FIRST_LOGIN_KEY = "DAYS_FROM_FIRST_LOGIN";
constexpr std::string_view PID_KEY = "PID_KEY";

/// The text stored under `key`, which the first event ever sets to `first`.
std::string Remembered(std::string_view key, std::string_view first) {
  if (engine::Prefs().GetText(key).empty()) engine::Prefs().SetText(key, first);
  return engine::Prefs().GetText(key);
}

/// Worked out once and for all: the service knows returning players by their id.
int LoginDays(int today, std::string_view firstLoginDate) {
  // 0 stands for not worked out yet. If the date was stored by this same event, say as day 45, the
  // result is 45 - 45 + 1 = 1. A stored date that is no number counts as today, which also gives
  // 1.
  if (engine::Prefs().GetInt(DAYS_FROM_FIRST_LOGIN_KEY) == 0) {
    const int firstDay = ParseNumber<std::int16_t>(firstLoginDate).value_or(today);
    engine::Prefs().SetInt(DAYS_FROM_FIRST_LOGIN_KEY, today - firstDay + 1);
  }
  return engine::Prefs().GetInt(DAYS_FROM_FIRST_LOGIN_KEY);
}

void LogAnswer(const engine::HttpResponse& answer) {
  if (!answer.Succeeded()) return LogInfo("WebClient异步GET发生错误！");
  LogInfo("GET:{}", engine::Excerpt(answer.body));
}

}  // namespace

Tolvar& Tolvar::Instance() { return Service<Tolvar>(); }

Tolvar::Tolvar() : chance(static_cast<std::uint64_t>(engine::DateTime::Now().FileTime())) {}

std::string Tolvar::NewFingerprint() {
  // Being 64 bits wide, this factor widens the product too: a random number near 2^31 times a
  // million is about 2.1e15, far beyond an `int`.
  constexpr std::int64_t kSpread = 1'000'000;
  return std::to_string(engine::DateTime::Now().FileTime() +
                        chance.Range(0, std::numeric_limits<int>::max()) * kSpread);
}

void Tolvar::TolvarGet(std::string_view evname, std::string_view ev) {
  const std::string sid = NewFingerprint();
  const int today = engine::DateTime::Now().Local().DayOfYear();
  const std::string firstLoginDate = Remembered(FIRST_LOGIN_DATE_KEY, std::to_string(today));
  const int daysFromFirstLogin = LoginDays(today, firstLoginDate);
  // Every event offers its own fingerprint here, but only the first one offered is stored, so the
  // player id stays the same from then on. Without an app id it is empty, and nothing is stored.
  const std::string pid = app.appId.empty() ? "" : Remembered(PID_KEY, app.appId + sid);

  const std::string& host = Service<engine::Settings>().analyticsHost;
  // `setQuery` throws on a repeated key, so the names below must all differ.
  URL url(host, LOG_REPORT_PATH);
  url.setQuery("version", VERSION);
  url.setQuery("APIVersion", kApiVersion);
  url.setQuery("fingerprintId", sid);
  url.setQuery("createdAt", firstLoginDate);
  url.setQuery("loginDays", std::to_string(daysFromFirstLogin));
  url.setQuery("channel", app.channel);
  url.setQuery("appid", app.appId);
  url.setQuery("engine", app.engine);
  url.setQuery("platform", app.platform);
  url.setQuery("cversion", app.cversion);
  url.setQuery("playerId", pid);
  url.setQuery("event", evname);
  url.setQuery("data", ev);

  LogInfo("{}", url.ToString());
  if (!host.empty()) Service<engine::Http>().Get(url.ToString(), kTimeoutSeconds, {this, &LogAnswer});
}

}  // namespace game
