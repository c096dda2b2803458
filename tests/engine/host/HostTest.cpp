/*
 * Runs the host layer against real files, the real log and a local HTTP server. Tests write their
 * input into the home folder, restart the application where that input is read at the start, and
 * then check values, thrown errors or log lines. The HTTP fixture serves answers from a thread of
 * its own, while the test's thread runs frames until no request is pending, because answers reach
 * their callbacks during frames.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>

#include "engine/base/Fault.h"
#include "engine/content/ContentSource.h"
#include "engine/host/AssetStore.h"
#include "engine/host/Browser.h"
#include "engine/host/Http.h"
#include "engine/host/Settings.h"
#include "engine/host/Zip.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/ZipWriter.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using HostTest = EngineTest;

TEST_F(HostTest, SettingsComeFromTheHomeUnlessAFileIsNamed) {
  home.Write("settings.json", R"({"appId": "home", "tuning": {"IsDebug": true}})");
  Restart();
  EXPECT_EQ(Service<Settings>().appId, "home");
  EXPECT_TRUE(Service<Settings>().tuning.value()["IsDebug"].AsBool());

  options.settingsFile = home.Write("other.json", R"({"advertHost": "http://adverts"})");
  Restart();
  EXPECT_EQ(Service<Settings>().advertHost, "http://adverts");
  // The named file replaces the one in the home and is not merged with it, so the tuning from
  // before is gone.
  EXPECT_FALSE(Service<Settings>().tuning);
}

TEST_F(HostTest, ASettingsTextThatHoldsANulIsRefusedByName) {
  for (const char* key : {"appId", "analyticsHost", "advertHost", "exchangeUrl", "remoteAssetRoot", "videoAdId"}) {
    const std::string file = home.Write("nul.json", fmt::format(R"({{"{}": "http://a\u0000.b"}})", key));
    EXPECT_THAT([&] { Settings().Load(file); },
                ThrowsMessage<FatalError>(HasSubstr(fmt::format("nul.json: {}: a text may not hold a NUL", key))));
  }
}

TEST_F(HostTest, AValueWithLineBreaksKeepsToItsOwnLineOfTheLog) {
  // The text imitates a line break followed by a log entry, and ends in a terminal sequence that
  // clears the screen. It reaches the log by three routes: the browser, the store's root and a
  // fault.
  const std::string forged = "\r\n09:00:00.000 error    forged\x1b[2J";
  OpenInBrowser("https://shop/" + forged);
  Service<AssetStore>().SetRoot(home / forged);
  Fault("{}", forged);
  expectedFaults = 1;

  // The log is read while the application still runs, so its lines must have reached the file by
  // now.
  std::istringstream file(home.Read("skyshove.log"));
  int escaped = 0;
  for (std::string line; std::getline(file, line);) {
    EXPECT_THAT(line, testing::Not(testing::StartsWith("09:00:00.000"))) << "a line of its own";
    // The raw string looks for the visible escapes, a backslash and a letter, in place of the
    // control characters themselves.
    if (line.find(R"(\r\n09:00:00.000 error    forged\x1b[2J)") != std::string::npos) ++escaped;
  }
  EXPECT_EQ(escaped, 3);
}

TEST_F(HostTest, SettingsThatClaimGigabytesAreRefusedUnread) {
  const std::string file = home.Write("settings.json", "{}");
  std::filesystem::resize_file(file, 8ULL << 30);  // Sparse: it takes no room on the disk.
  EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(HasSubstr(file)));
  EXPECT_EQ(log.Count(file + " is refused unread"), 1);
}

TEST_F(HostTest, TheBrowserIsOnlySentToWebAddresses) {
  for (const char* url : {"", "file:///bin/sh", "--help", "https://shop/?v=3"}) OpenInBrowser(url);
  // The first count shows that just one of the four was let through, the second which one it was.
  EXPECT_EQ(log.Count("browser: "), 1);
  EXPECT_EQ(log.Count("browser: https://shop/?v=3"), 1);
}

TEST_F(HostTest, TheAssetStoreLaysItsFolderOverTheBuiltInContent) {
  AddFile("Props/box.json", R"({"name": "built in"})");
  AddFile("Props/ball.json", R"({"name": "built in"})");
  home.Write("remote/Props/box.json", R"({"name": "remote"})");
  home.Write("secret.json", "{}");
  AssetStore& store = Service<AssetStore>();
  store.SetRoot(home / "remote");

  EXPECT_EQ(store.Load("Assets/Art/Res/Props/box.json")->Instantiate()->Name(), "remote");
  EXPECT_EQ(store.Load("Assets/Art/Res/Props/ball.json")->Instantiate()->Name(), "built in");
  // A key must start with the prefix, even where the rest names a file that exists. The last key
  // would lead from `remote` up to the secret.json written above, so it is refused for leaving the
  // folder and not because nothing is there.
  for (const char* key : {"Assets/Art/Res/Props/none.json", "Props/box.json", "Assets/Art/Res/../secret.json"}) {
    EXPECT_FALSE(store.Load(key)) << key;
  }
}

TEST_F(HostTest, ALabelIsPreloadedOverTheFollowingFrames) {
  AddFile("labels.json", R"({"early": ["Props/"]})");
  AddFile("Props/box.json", "{}");
  AssetStore& store = Service<AssetStore>();
  // Preloading is started from the callback of the download, in the order a game would use. The
  // label lists a path prefix, which stands for the files under it.
  store.PreDownload("early", {&store, [&] { store.PreLoad("early"); }});
  EXPECT_FALSE(BuiltIn().Cached<Template>("Props/box"));
  RunFrames(4);
  EXPECT_TRUE(BuiltIn().Cached<Template>("Props/box"));
}

TEST_F(HostTest, AZipOpensFromAnOffsetAndNamesItsDamage) {
  const std::string text = "{}";  // Too short to be worth compressing, so it is there to be found.
  std::string bytes = ZipOf({{"Props/box.json", text}});

  // Six bytes stand before the archive, and the offset of 6 skips them.
  EXPECT_EQ(OpenZip(home.Write("shifted.zip", "header" + bytes), 6)->Read("Props/box.json"), text);
  EXPECT_THROW(OpenZip(home / "shifted.zip", 100'000), ContentError);
  // The directory of a zip lies at its end, so half a file has lost it.
  EXPECT_THROW(OpenZip(home.Write("cut.zip", bytes.substr(0, bytes.size() / 2))), ContentError);
  // Flipping the lowest bit turns the brace into a 'z' while the stored checksum stays as it was.
  // The damage must show on opening, before anything is read.
  bytes[bytes.find(text)] ^= 1;
  EXPECT_THAT([&] { OpenZip(home.Write("flipped.zip", bytes)); },
              ThrowsMessage<ContentError>(AllOf(HasSubstr("flipped.zip"), HasSubstr("Props/box.json"))));
}

TEST_F(HostTest, AZipIsRefusedBeforeItUnpacksMoreThanABundleMayHold) {
  // Half of what a bundle may hold, so that two are too many; zeros pack down to almost nothing.
  const std::string half(kMostContentBytes / 2 + 1, '\0');
  std::string boasting = ZipOf({{"Props/box.json", "{}"}});
  // The central directory's word on the size is the one that is taken before unpacking.
  const std::size_t directory = boasting.find("PK\x01\x02");
  // The unpacked size stands 24 bytes into a directory entry, lowest byte first. These four bytes
  // claim nearly 4 GiB for an entry that holds two characters.
  boasting.replace(directory + 24, 4, "\xF0\xFF\xFF\xFF");

  const struct {
    std::string file;
    const char* reason;
  } bundles[] = {
      {home.Write("twins.zip", ZipOf({{"a.json", half}, {"b.json", half}})), "b.json unpacks to more"},
      {home.Write("boasting.zip", boasting), "Props/box.json unpacks to more"},
      {home.Write("vast.zip", ""), "bytes is more than a bundle may hold"},
  };
  // The table has just created this file empty, so it can only be enlarged afterwards.
  std::filesystem::resize_file(bundles[2].file, kMostContentBytes + 1);
  for (const auto& bundle : bundles) {
    EXPECT_THAT([&] { OpenZip(bundle.file); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr(bundle.file), HasSubstr(bundle.reason))));
  }
  // One such entry alone is within the limit: it is the sum over the bundle that counts, which is
  // why the error for the twins names the second.
  EXPECT_EQ(OpenZip(home.Write("single.zip", ZipOf({{"a.json", half}})))->Read("a.json")->size(), half.size());
}

// Sets up a server on a free local port and waits until it listens, so that no test can ask too
// early. Get sends a request and runs frames until it is settled, so tests can treat it as an
// ordinary call.
class HttpTest : public EngineTest {
 protected:
  HttpTest() {
    const auto answer = [this](const char* path, const std::string& body) {
      server.Get(path, [body](const auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    };
    answer("/hello", "world");
    answer("/flood", std::string(5'000'000, 'x'));
    server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/hello"); });
    // Holds its answer back until the fixture is being torn down, or until Eventually gives up.
    server.Get("/silent", [this](const auto&, auto&) { Eventually([this] { return isOver.load(); }); });
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    Eventually([this] { return server.is_running(); });
  }

  ~HttpTest() override {
    // The order matters. The flag releases handlers that are still waiting, the application then
    // goes with its open requests while the server can still respond, and stopping the server lets
    // the thread's listening call return so that it can be joined.
    isOver = true;
    app.reset();
    server.stop();
    thread.join();
  }

  void FinishRequests() {
    // The comma runs a frame first and then yields the count's comparison, so frames go on until
    // nothing is pending.
    EXPECT_TRUE(Eventually([this] { return RunFrames(), Service<Http>().PendingCount() == 0; }));
  }

  HttpResponse Get(const std::string& url, int timeoutSeconds = 30) {
    std::optional<HttpResponse> result;
    // The callback belongs to this object, which therefore has to live until the requests are
    // finished.
    const Object owner;
    Service<Http>().Get(url, timeoutSeconds, {&owner, [&](const HttpResponse& response) { result = response; }});
    // The answer must not arrive from within the call that asks for it.
    EXPECT_FALSE(result);
    FinishRequests();
    return result.value();
  }

  httplib::Server server;
  std::thread thread;
  // Written by the test's thread and read by the server's, hence atomic.
  std::atomic<bool> isOver = false;
  std::string address;
};

TEST_F(HttpTest, DeliversTheAnswerOrTheReasonForNone) {
  const HttpResponse moved = Get(address + "/moved");
  EXPECT_TRUE(moved.Succeeded());
  EXPECT_EQ(moved.body, "world");
  EXPECT_EQ(Get(address + "/absent").status, 404);
  // A refused status, a body of 5,000,000 bytes, another scheme, a port where nobody listens and
  // an address without a host all have to end in an answer that did not succeed.
  for (const std::string& url : {address + "/absent", address + "/flood", "file://" + home / "skyshove.log",
                                 std::string("http://127.0.0.1:1/"), std::string("/no-host")}) {
    EXPECT_FALSE(Get(url).Succeeded()) << url;
  }
  EXPECT_FALSE(Get(address + "/silent", 1).Succeeded());
}

TEST_F(HttpTest, ARequestEndsSilentlyWithItsOwnerOrTheApplication) {
  Node& owner = Node::Create("owner");
  Service<Http>().Get(address + "/hello", 30, {&owner, [] { ADD_FAILURE(); }});
  owner.Destroy();
  // With 2000 seconds to wait, this request is still open when the test ends, so only the closing
  // of the application can end it.
  Service<Http>().Get(address + "/silent", 2000, {&Node::Create("patient"), [] { ADD_FAILURE(); }});
  EXPECT_TRUE(Eventually([this] { return RunFrames(), Service<Http>().PendingCount() == 1; }));
}

}  // namespace
}  // namespace engine
