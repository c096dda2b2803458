/*
 * Pins down how content JSON is expanded, how its mistakes are worded, and how assets are loaded,
 * kept and refused. The fixture adds a few small files to the built-in content, and most tests
 * load through that one store, so what an earlier step loaded can be served again until
 * UnloadUnused drops it. Background loads are routines that report as frames are run. Tests that
 * provoke faults read their wording from the captured log or state their number in expectedFaults,
 * or both.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/draw/Sprite.h"
#include "support/Claims.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;

class ContentFiles : public EngineTest {
 protected:
  ContentFiles() {
    // The box derives `half` from `w`, so a change to `w` must reach both sizes. The crate builds
    // on the box and adds a parameter of its own, while the loop names itself as its base.
    AddFile("box.json", R"({"params": {"w": 2, "half": "= w / 2"}, "size": ["= w", "= half"], "look": {"a": 1, "b": 2},
                            "children": [{"name": "lid", "open": false}]})");
    AddFile("crate.json", R"({"base": "box", "params": {"label": "x"}, "text": "${label}!"})");
    AddFile("loop.json", R"({"base": "loop"})");
  }

  static std::string Expanded(std::string_view json) { return Content::Parse(json, "test.json", BuiltIn()).Dump(); }
};

// Parameters are put in before expressions are worked out: with `w` set to 6, the box's size
// becomes [6,3]. A null removes an inherited key, and `params` itself leaves no trace in the
// result. A parameter of the enclosing object does not reach into a base that has its own: with an
// outer `w` of 8, the box still comes out as [2,1].
TEST_F(ContentFiles, ExpandBasesParametersAndRepeats) {
  // In the first row the minus binds before the remainder, which keeps its sign: -2 % 3 is -2.
  // Angles are in degrees, so sin(90) + 1 is 2. In the row with `if`, `i` runs over 0, 1 and 2,
  // and the middle copy is left out, but `n` stays 3 because it counts the copies before the
  // condition.
  const std::pair<const char*, const char*> cases[] = {
      {R"j(["= 1 + 2 * 3", "= -(1 + 1) % 3", "= 2 > 1 && !0 ? 'y' : 'n'", "= max(1, sin(90) + 1)"])j",
       R"([7,-2,"y",2])"},
      {R"({"base": "box", "params": {"w": 6}, "look": {"a": null, "c": 3}, "children": null})",
       R"({"size":[6,3],"look":{"b":2,"c":3}})"},
      {R"([{"base": "crate", "params": {"w": 4, "label": "z"}, "look": null, "children": null}])",
       R"([{"size":[4,2],"text":"z!"}])"},
      {R"({"params": {"w": 8}, "in": {"base": "box", "look": null, "children": null}})", R"({"in":{"size":[2,1]}})"},
      {R"({"base": "box", "size": null, "look": null, "children": [{"name": "lid", "open": true}, {"name": "key"}]})",
       R"({"children":[{"name":"lid","open":true},{"name":"key"}]})"},
      {R"([{"repeat": 3, "if": "= i != 1", "name": "n${i + 1}of${n}"}])", R"([{"name":"n1of3"},{"name":"n3of3"}])"},
      {R"([{"repeat": {"each": [{"k": [5]}], "as": "e"}, "v": "= e.k[0]"}])", R"([{"v":5}])"},
      {R"([{"repeat": {"grid": [2, 1], "spacing": 3}, "position": [1, 2, 0]}])",
       R"([{"position":[-0.5,2,0.0]},{"position":[2.5,2,0.0]}])"},
      {R"j(["= bearing(0, 3)", "= bearing(-2, 0)"])j", "[0,-90]"},
  };
  // The grid row shows the centring: two columns 3 apart lie at -1.5 and 1.5, and the object's own
  // x of 1 moves them to -0.5 and 2.5.
  for (const auto& [source, expected] : cases) EXPECT_EQ(Expanded(source), expected) << source;
}

TEST_F(ContentFiles, MistakesNameTheFileAndThePlace) {
  // A place in the tree names a child by its name if it has one, as in children[a], and otherwise
  // by its index, as in children[0]. Where the mistake concerns a base's parameters, the message
  // names the base's file.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "a", "components": {"Nonsense": {}}}]})",
       "bad.json: children[a].components.Nonsense: no such component class"},
      {R"({"children": [{"posiiton": 1}]})", "bad.json: children[0].posiiton: no such field"},
      {R"({"position": [1, 2]})", "bad.json: position: expected a list of 3"},
      {R"({"layer": "Sky"})", "bad.json: layer: no such layer"},
      {R"({"scale": "= size"})", "bad.json: scale: no parameter \"size\""},
      {R"({"scale": "= 1 / 0"})", "bad.json: scale: the result is not a number"},
      {R"({"children": [{"base": "box", "params": {"width": 1}}]})", "box.json has no parameter \"width\""},
      {R"({"base": "gone"})", "bad.json: base: gone.json: no such file"},
      {R"({"base": "loop"})", "included in itself"},
      {R"({"children": [{"repeat": 1e9}]})", "bad.json: children[0]: cannot repeat"},
      {"{\n  \"name\" 1}", "line 2"},
  };
  for (const auto& [source, expected] : cases) {
    AddFile("bad.json", source);
    EXPECT_EQ(Instantiate("bad"), nullptr) << source;
    // Only the newest line is looked at, so the message must be the last thing the failed load
    // logs.
    EXPECT_THAT(log.lines.back().text, testing::HasSubstr(expected));
    // Each round writes another text under the same name, so whatever the store holds from this
    // one has to go before the next.
    BuiltIn().UnloadUnused();
    ++expectedFaults;
  }
}

TEST_F(ContentFiles, ALayerThatNoMaskCanHoldIsRefusedByName) {
  AddFile("layers.json", R"({"Default": 0, "Door": 100})");
  AddFile("door.json", R"({"layer": "Door"})");
  EXPECT_EQ(Instantiate("door"), nullptr);
  // The message blames the file that gives the layer its number, not the one that uses it. A mask
  // of 32 bits has room for 0 to 31.
  EXPECT_THAT(log.lines.back().text, HasSubstr("layers.json: Door: expected a layer from 0 to 31"));
  expectedFaults = 1;
}

TEST_F(ContentFiles, OnlyUnreferencedAssetsAreUnloaded) {
  const Asset<Template> held = BuiltIn().Load<Template>("box");
  // Only a weak reference is kept here. The template outlives this statement because the store
  // holds it too, and that hold is what UnloadUnused gives up.
  const std::weak_ptr<Template> dropped = BuiltIn().Load<Template>("crate");
  EXPECT_FALSE(dropped.expired());
  BuiltIn().UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  // The same pointer comes back, so the asset in use was neither dropped nor loaded again.
  EXPECT_EQ(BuiltIn().Load<Template>("box"), held);
}

TEST_F(ContentFiles, ABackgroundLoadArrivesOnTheNextFrame) {
  std::vector<bool> arrivals;
  for (const char* path : {"box", "gone"}) {
    const auto note = [&](const Asset<Template>& loaded) { arrivals.push_back(loaded != nullptr); };
    Routines().Start(BuiltIn(), Template::LoadInBackground(BuiltIn(), path, note));
  }
  // Nothing is reported from within the call that starts the load. Failure is reported too, as a
  // null asset, and the order of the requests is kept.
  EXPECT_TRUE(arrivals.empty());
  RunFrames();
  EXPECT_EQ(arrivals, (std::vector{true, false}));
  expectedFaults = 1;
}

TEST_F(ContentFiles, ReadingAheadKeepsEachTemplateInTheStoreInTurn) {
  // Holding the crate puts it in the store beforehand, so the list below has one path to read, one
  // that fails and one that is already there.
  const Asset<Template> held = BuiltIn().Load<Template>("crate");
  std::vector<Asset<Template>> arrivals;
  const auto note = [&](Asset<Template> loaded) { arrivals.push_back(std::move(loaded)); };
  Routines().Start(BuiltIn(), Template::ReadAhead(BuiltIn(), {"box", "gone", "crate"}, note));
  EXPECT_TRUE(arrivals.empty()) << "not in the frame that asks, which is busy enough";
  // How many frames the reading takes is not fixed, so the loop gives it real time between them.
  // The limit of 2000 turns a load that does not finish into a failure instead of a hang.
  for (int frame = 0; frame < 2000 && arrivals.size() < 3; ++frame) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(arrivals.size(), 3U);
  EXPECT_EQ(arrivals[0], BuiltIn().Cached<Template>("box"));
  // Without this check, the one above would also pass if both sides were null.
  EXPECT_NE(arrivals[0], nullptr);
  EXPECT_EQ(arrivals[1], nullptr);
  EXPECT_EQ(arrivals[2], held) << "what the store has is not read again";
  expectedFaults = 1;
}

TEST_F(ContentFiles, APathCannotLeaveItsFolder) {
  const std::string secret = home.Write("secret.json", "{}");
  home.Write("inside/own.json", "{}");
  const FolderSource source(home / "inside");
  EXPECT_TRUE(source.Read("own.json"));
  EXPECT_FALSE(source.Read("../secret.json"));
  // `secret` is a full path. std::filesystem joins a folder and an absolute path to the absolute
  // path alone, so a plain join would end up outside the folder.
  EXPECT_FALSE(source.Read(secret));
}

TEST_F(ContentFiles, WhatClaimsMoreThanTheGameCanUseIsRefusedByNameBeforeItIsRead) {
  // Pictures and sounds come from memory; the content folder only holds the file that is too big to be read at all.
  BuiltIn().Mount(std::make_shared<FolderSource>(home / "content"));
  // One byte over the limit is enough, and enlarging the empty file spares writing the rest.
  std::filesystem::resize_file(home.Write("content/Props/vast.json", ""), kMostContentBytes + 1);

  using Load = std::function<bool()>;
  // These return loaders instead of loading at once, since the files they name are only added in
  // the loop below.
  const auto texture = [](const char* path) -> Load { return [path] { return !!BuiltIn().Load<Texture>(path); }; };
  const auto sprite = [](const char* path) -> Load { return [path] { return !!BuiltIn().Load<Sprite>(path); }; };
  const auto sound = [](const char* path) -> Load { return [path] { return !!BuiltIn().Load<AudioClip>(path); }; };
  // The tall picture has few pixels but one side that is too long, so the sides must be checked as
  // well as the area. The count of 1 << 35 would turn into 0 if it were cut to 32 bits, and so
  // pass for a short sound.
  const struct {
    std::string file;
    std::string bytes;
    Load load;
    const char* reason;
  } claims[] = {
      {"Textures/huge.png", PngClaiming(16384, 16384), texture("Textures/huge"), "larger than a texture may be"},
      {"Textures/tall.png", PngClaiming(4, 8192), texture("Textures/tall"), "larger than a texture may be"},
      {"UI/Test/huge.png", PngClaiming(8192, 8192), sprite("UI/Test/huge"), "larger than a sprite may be"},
      {"Audio/hours.wav", FlacClaiming(std::uint64_t{1} << 27), sound("Audio/hours"), "longer than a sound may be"},
      {"Audio/ages.wav", FlacClaiming(std::uint64_t{1} << 35), sound("Audio/ages"), "longer than a sound may be"},
      {"Props/vast.json", "", [] { return !!BuiltIn().Load<Template>("Props/vast"); }, "more than content may hold"},
  };
  for (const auto& claim : claims) {
    // The entry without bytes is the file that already lies in the mounted folder.
    if (!claim.bytes.empty()) AddFile(claim.file, claim.bytes);
    EXPECT_FALSE(claim.load()) << claim.file;
    // One line must hold both the file and the reason; it need not be the last one logged.
    EXPECT_THAT(log.lines, Contains(Field(&LogTap::Line::text, AllOf(HasSubstr(claim.file), HasSubstr(claim.reason)))));
    ++expectedFaults;
  }

  // What is within reach still loads.
  AddFile("Textures/wide.png", PngClaiming(2048, 1));
  AddFile("Audio/long.wav", FlacClaiming(32'000 * 60));
  EXPECT_TRUE(BuiltIn().Load<Texture>("Textures/wide"));
  EXPECT_TRUE(BuiltIn().Load<AudioClip>("Audio/long"));
}

}  // namespace
}  // namespace engine
