/*
 * Turns the description of a clip set into clips, and works out the offset of a track at a given
 * point of its clip. The clips are read in order and then the variants, so a copy can only be made
 * of a clip that is already there. Target names become indexes shared by the whole set, which lets
 * a player look a track up by number.
 */
#include "engine/animation/Clip.h"

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Takes a bare curve, or an object that adds a wave to optional keys. Whatever is left out keeps
// the channel's default, so a scale without keys stays at one.
void ReadChannel(const std::optional<Content>& value, Channel& channel) {
  if (!value) return;
  if (!value->IsObject()) return ReadCurve(*value, channel.keys, Ease::InOutSine);
  Fields fields(*value);
  if (const auto keys = fields.Take("keys")) ReadCurve(*keys, channel.keys, Ease::InOutSine);
  fields.Add("wave", channel.wave);
  fields.Add("cycles", channel.cycles);
  fields.Add("phase", channel.phase);
  fields.Add("bounce", channel.bounce);
  fields.Finish();
}

// The time is a share of the clip, not seconds. The number is 0 when left out.
ClipEvent ReadEvent(const Content& value) {
  const std::vector<Content> items = value.Items();
  if (items.size() != 2 && items.size() != 3) value.Fail("expected [time, name] or [time, name, number]");
  return {items[0].AsFloat(), items[1].AsText(), items.size() == 3 ? items[2].AsInt() : 0};
}

}  // namespace

// With wave 2, cycles 1 and phase 0.25, progress 0.5 gives the sine of three quarters of a turn,
// -1, so -2 is added to the keys; with `bounce` it is +2.
Vec3 Channel::Evaluate(float progress) const {
  Vec3 value = keys.Evaluate(progress);
  for (int axis = 0; axis < 3; ++axis) {
    if (wave[axis] == 0) continue;
    const float swing = std::sin(2 * kPi * (progress * cycles[axis] + phase[axis]));
    value[axis] += wave[axis] * (bounce ? std::abs(swing) : swing);
  }
  return value;
}

Offset Track::Evaluate(float progress) const {
  // A lag of 0.25 at progress 0.1 reads the track at 0.85. Without a lag the wrap must be skipped,
  // as it would turn progress 1 into 0 and throw a finished clip back to its first pose.
  if (lag != 0) progress = glm::fract(progress - lag);
  const float side = mirrored ? -1 : 1;
  return {position.Evaluate(progress) * Vec3(side, 1, 1), FromEuler(rotation.Evaluate(progress) * Vec3(1, side, side)),
          scale.Evaluate(progress)};
}

ClipSet::ClipSet(const Content& description) {
  Fields fields(description);
  fields.Take("clips");
  for (const Content::Member& clip : description["clips"].Members()) ReadClip(clip.key, clip.value);
  if (const auto variants = fields.Take("variants")) {
    for (const Content::Member& variant : variants->Members()) ReadVariants(variant.key, variant.value);
  }
  fields.Finish();
}

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

// Returns a copy because a pointer from `Find` goes into `clips` and may dangle once another clip
// is added.
Clip ClipSet::Copy(const Content& name) const {
  const Clip* original = Find(name.AsText());
  if (!original) name.Fail("no earlier clip has this name");
  return *original;
}

// A clip with `from` starts as a full copy. Its own tracks then replace the copied ones target by
// target, while an `events` list replaces all the copied events.
void ClipSet::ReadClip(std::string_view name, const Content& description) {
  Fields fields(description);
  const auto from = fields.Take("from");
  Clip clip = from ? Copy(*from) : Clip{};
  clip.name = name;
  fields.Add("length", clip.length);
  fields.Add("wrap", clip.wrap);
  fields.Add("longestFade", clip.longestFade);
  if (const auto tracks = fields.Take("tracks")) ReadTracks(*tracks, clip);
  if (const auto events = fields.Take("events")) {
    clip.events.clear();
    for (const Content& event : events->Items()) clip.events.push_back(ReadEvent(event));
  }
  fields.Finish();
  if (clip.length <= 0) description.Fail("length must be above 0");
  clips.push_back(std::move(clip));
}

void ClipSet::ReadVariants(std::string_view suffix, const Content& description) {
  Fields fields(description);
  fields.Take("of");
  const auto tracks = fields.Take("tracks");
  fields.Finish();
  for (const Content& original : description["of"].Items()) {
    Clip clip = Copy(original);
    clip.name += suffix;
    if (tracks) ReadTracks(*tracks, clip);
    // A clip already in the set under the suffixed name is kept, and the variant is dropped.
    if (!Find(clip.name)) clips.push_back(std::move(clip));
  }
}

void ClipSet::ReadTracks(const Content& description, Clip& clip) {
  for (const Content::Member& member : description.Members()) {
    Fields fields(member.value);
    Track track;
    std::optional<float> mirror;
    ReadChannel(fields.Take("position"), track.position);
    ReadChannel(fields.Take("rotation"), track.rotation);
    ReadChannel(fields.Take("scale"), track.scale);
    fields.Add("lag", track.lag);
    fields.Add("mirror", mirror);
    fields.Finish();
    SetTrack(clip, member.key, track);

    const std::string otherSide = MirroredName(member.key);
    // `mirror` is the extra lag of the other side: with lag 0.1 and mirror 0.5, the copy lags by
    // 0.6. Even 0 makes a copy. If the other side has its own entry, that one wins, wherever it
    // stands in the list.
    if (!mirror || description.Find(otherSide)) continue;
    track.mirrored = true;
    track.lag += *mirror;
    SetTrack(clip, otherSide, track);
  }
}

// Replaces the target's whole track and does not merge channels. Since `targets` only grows, the
// resize never cuts tracks off; clips read earlier simply stay shorter.
void ClipSet::SetTrack(Clip& clip, std::string_view target, const Track& track) {
  const auto index = static_cast<std::size_t>(std::ranges::find(targets, target) - targets.begin());
  if (index == targets.size()) targets.emplace_back(target);
  clip.tracks.resize(targets.size());
  clip.tracks[index] = track;
}

}  // namespace engine
