/*
 * Runs the analytics and advert-switch clients against a small local server, then checks the
 * rewarded-video callbacks and the time helpers. Connect points both clients at one host. Their
 * answers arrive while frames run, so a test sends, waits with AwaitAnswers or RunUntil, and only
 * then looks at the server's requests, the log and the switch.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "core/Basics.h"
#include "core/TextParsing.h"
#include "core/Tools.h"
#include "core/services/ConfigManager.h"
#include "core/services/Tolvar.h"
#include "core/startup/Launch.h"
#include "engine/host/Http.h"
#include "engine/host/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using engine::DateTime;
using engine::LoopbackServer;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

using Query = std::vector<std::pair<std::string, std::string>>;

/// Fails the test unless every byte is escaped, in lower case.
std::string Decode(std::string_view text) {
  // Each byte takes three characters, a percent sign and two digits, so the loop starts at 1 and
  // steps by 3: %61%70 gives a and p. A mismatch is recorded but does not stop the decoding.
  EXPECT_THAT(std::string(text), testing::MatchesRegex("(%[0-9a-f][0-9a-f])*"));
  std::string bytes;
  for (std::size_t at = 1; at < text.size(); at += 3) {
    bytes += static_cast<char>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
  }
  return bytes;
}

// Splitting before decoding is what keeps this right: a & or = inside a value is still escaped at
// that point. The order of the pairs is kept, since the tests compare it.
Query QueryOf(std::string_view target) {
  Query query;
  for (const std::string_view pair : Split(Split(target, '?').at(1), '&')) {
    query.emplace_back(Decode(Split(pair, '=').at(0)), Decode(Split(pair, '=').at(1)));
  }
  return query;
}

class HostServices : public engine::EngineTest {
 protected:
  static void Connect(const std::string& host) {
    // Both hosts are set before Init, so the clients have their address before anything is sent.
    Service<engine::Settings>().analyticsHost = host;
    Service<engine::Settings>().advertHost = host;
    Tolvar::Instance().Init({"app", "engine", "platform", "cversion", "channel"});
  }

  static int Pending() { return Service<engine::Http>().PendingCount(); }

  void RunUntil(const Delegate<bool()>& isDone) {
    // Frames run in simulated time, but the network needs real time, hence the sleep. The limit
    // amounts to at least 20 seconds of waiting. The assertion ends only this helper, so a calling
    // test goes on after a failure.
    for (int patience = 20'000; !isDone() && patience > 0; --patience) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(isDone());
  }

  void AwaitAnswers() {
    RunUntil([] { return Pending() == 0; });
  }
};

TEST_F(HostServices, AnEventArrivesWithItsThirteenKeysAndTheInstallKeepsItsIdentity) {
  const LoopbackServer server("thanks");
  Connect(server.Host());
  Tolvar::Instance().TolvarGet("转盘", "a&b=\t");
  AwaitAnswers();
  // The date is moved on before Restart so that the second run begins on a later day, while
  // createdAt and loginDays are still expected to read the same.
  options.now->day += 3;
  Restart();
  Connect(server.Host());
  Tolvar::Instance().TolvarGet("Video", "");
  AwaitAnswers();

  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_THAT(requests[0],
              testing::StartsWith("/logstores/log1-logstore/track?%76%65%72%73%69%6f%6e=%31%2e%34%2e%30&"));
  // The third pair is fingerprintId. It changes with the restart, but playerId must go on using
  // the one from the first run, which is how the install stays recognisable.
  const std::string firstId = QueryOf(requests[0]).at(2).second;
  const auto isEvent = [&](const char* event, const char* data) {
    return ElementsAre(Pair("version", "1.4.0"), Pair("APIVersion", "0.6.0"), Pair("fingerprintId", _),
                       Pair("createdAt", "61"), Pair("loginDays", "1"), Pair("channel", "channel"),
                       Pair("appid", "app"), Pair("engine", "engine"), Pair("platform", "platform"),
                       Pair("cversion", "cversion"), Pair("playerId", "app" + firstId), Pair("event", event),
                       Pair("data", data));
  };
  EXPECT_THAT(QueryOf(requests[0]), isEvent("转盘", "a&b=\t"));
  EXPECT_THAT(QueryOf(requests[1]), isEvent("Video", ""));
  EXPECT_NE(QueryOf(requests[1]).at(2).second, firstId);
  EXPECT_EQ(log.Count("GET:thanks"), 2);
}

TEST_F(HostServices, TheAdvertSwitchIsOnOnlyForAOne) {
  const auto answer = [](const std::string& flag) { return R"({"content":{"bannerConfig":{"isOpen":)" + flag + "}}}"; };
  const struct {
    std::string body;
    int status;
    std::string_view logged;
  } cases[] = {
      {answer("1"), 200, "isOpen:True"},
      {answer("0"), 200, "isOpen:False"},
      {answer("\"1\""), 200, "isOpen:True"},
      {answer("true"), 200, "isOpen:False"},
      {answer("1"), 500, "网络错误"},
      {R"({"content":{}})", 200, "异常处理config"},
      {"<html>", 200, "异常处理config"},
      {answer(std::string(100'000, '[') + std::string(100'000, ']')), 200, "异常处理config"},
  };
  for (const auto& [body, status, logged] : cases) {
    SCOPED_TRACE(body.substr(0, 60));
    log.lines.clear();
    const LoopbackServer server(body, status);
    Connect(server.Host());
    ConfigManager::Instance().Init("app");
    // ConfigManager is a singleton that lives through all the cases, so Init has to clear the
    // answer of the case before: the first leaves the switch on.
    EXPECT_FALSE(ConfigManager::Instance().CanIUse());
    AwaitAnswers();
    EXPECT_EQ(ConfigManager::Instance().CanIUse(), logged == "isOpen:True");
    EXPECT_EQ(log.Count(logged), 1);
    EXPECT_THAT(server.Requests(), ElementsAre("/events/selectinfo?appid=%61%70%70"));
  }
}

TEST_F(HostServices, TheAdvertSwitchSendsTheAppIdAsOneEncodedValue) {
  const LoopbackServer server("{}");
  Connect(server.Host());
  // Left as they are, & and = would start another parameter and # would end the query, so the
  // server would see a shorter id.
  ConfigManager::Instance().Init("a&evil=1 #");
  AwaitAnswers();
  ASSERT_EQ(server.Requests().size(), 1U);
  const std::string request = server.Requests()[0];
  constexpr std::string_view kPath = "/events/selectinfo?appid=";
  ASSERT_TRUE(request.starts_with(kPath)) << request;
  EXPECT_EQ(Decode(request.substr(kPath.size())), "a&evil=1 #");
}

TEST_F(HostServices, AnAnswerIsLoggedInShort) {
  const std::string pad(1'000'000, 'x');
  const LoopbackServer server(R"({"content":{"bannerConfig":{"isOpen":1,"pad":")" + pad + R"("}}})");
  Connect(server.Host());
  ConfigManager::Instance().Init("app");
  Tolvar::Instance().TolvarGet("LevelStart", "1");
  AwaitAnswers();

  EXPECT_TRUE(ConfigManager::Instance().CanIUse());
  for (const engine::LogTap::Line& line : log.lines) EXPECT_LT(line.text.size(), 1000U) << line.text.substr(0, 80);
  // The whole answer is 1,000,050 bytes, 50 around the padding, and is logged by both clients. The
  // inner object is 1,000,021 bytes and logged once by itself, but its opening text also occurs in
  // the two longer lines, hence three matches.
  EXPECT_EQ(log.Count(R"({"content":{"bannerConfig":{"isOpen":1,"pad":"xxx)"), 2);  // Once by each client.
  EXPECT_EQ(log.Count("xxx... (1000050 bytes)"), 2);
  EXPECT_EQ(log.Count(R"({"isOpen":1,"pad":"xxx)"), 3);
  EXPECT_EQ(log.Count("xxx... (1000021 bytes)"), 1);
}

// The server holds both requests until the test is over, so a frame or a quit that waited for one would hang.
TEST_F(HostServices, AServerThatNeverAnswersHoldsUpNeitherFramesNorQuitting) {
  const LoopbackServer server("", LoopbackServer::kNeverAnswer);
  Connect(server.Host());
  ConfigManager::Instance().Init("app");
  Tolvar::Instance().TolvarGet("LevelStart", "1");
  // Waits until both requests have reached the server, so the frames and the restart below really
  // run with them open.
  RunUntil([&] { return server.Requests().size() == 2; });
  RunFor(5);
  EXPECT_EQ(Pending(), 2);
  EXPECT_FALSE(ConfigManager::Instance().CanIUse());
  Restart();
}

TEST_F(HostServices, ADeadServerIsOnlyLoggedAndWithNoHostNothingIsSent) {
  // The second host belongs to a temporary server and relies on its being destroyed before the
  // loop's body runs, which leaves an address where nobody listens.
  for (const std::string& host : {std::string(), LoopbackServer().Host()}) {
    Connect(host);
    ConfigManager::Instance().Init("app");
    Tolvar::Instance().TolvarGet("LevelStart", "1");
    // With an empty host no request may even be started; with a dead one both start, and each
    // client logs its own failure once.
    EXPECT_EQ(Pending(), host.empty() ? 0 : 2);
    AwaitAnswers();
  }
  EXPECT_EQ(log.Count("网络错误"), 1);
  EXPECT_EQ(log.Count("WebClient异步GET发生错误！"), 1);
}

TEST_F(HostServices, ARewardedVideoPaysOnceForEachRequest) {
  const Object owner;
  std::string heard;
  Tools::ShowReward({&owner, [&] { heard += "paid"; }}, {&owner, [&] { heard += "failed"; }});
  // An answer other than success leaves the request waiting. The first success pays and uses it
  // up, so the second finds nothing to pay.
  for (const char* answer : {"later", "success", "success"}) Launch::VideoCallBack(answer);
  EXPECT_EQ(heard, "paid");
  EXPECT_EQ(log.Count("activity: ShowVideoAd"), 1);
}

using Countdowns = engine::EngineTest;

TEST_F(Countdowns, RoundHalvesToEvenAndGoByTheCalendar) {
  // 1.5 and 2.5 both give 2. Times already past stay negative, and a span too long for an int
  // stops at its largest value instead of wrapping round.
  for (const auto& [ahead, seconds] : {std::pair{1.5, 2}, {2.5, 2}, {-10, -10}, {1e11, 2147483647}}) {
    EXPECT_EQ(Tools::GetRemainTime(DateTime::Now().AddSeconds(ahead).FileTime()), seconds);
  }
  // 3725 seconds are one hour, two minutes and five seconds; without an hours field that makes 62
  // minutes.
  EXPECT_EQ(Tools::GetFormatTime(3725), "01:02:05");
  EXPECT_EQ(Tools::GetFormatMinuteTime(3725), "62:05");

  // Almost 24 hours within one date do not count as a new day, whereas two minutes across midnight
  // do.
  const DateTime lateEvening = DateTime::FromLocal({2026, 3, 2, 23, 59});
  EXPECT_FALSE(Tools::IsCrossDay(DateTime::FromLocal({2026, 3, 2}), lateEvening));
  EXPECT_TRUE(Tools::IsCrossDay(lateEvening, lateEvening.AddSeconds(120)));
  EXPECT_TRUE(Tools::IsCrossDay(DateTime::FromLocal({2025, 3, 2, 9})));
}

}  // namespace
}  // namespace game
