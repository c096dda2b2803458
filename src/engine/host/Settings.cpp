/*
 * Fills the settings from a JSON file. Load reads and parses the text, and DeclareFields names the
 * keys and checks their values.
 */
#include "engine/host/Settings.h"

#include "engine/base/Fault.h"
#include "engine/host/Files.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Addresses and paths are handed on as C strings, which a NUL would end early.
void AddText(Fields& fields, std::string_view name, std::string& field) {
  const std::optional<Content> value = fields.Take(name);
  // An absent key leaves the field's default in place.
  if (!value) return;
  Read(*value, field);
  if (field.find('\0') != std::string::npos) value->Fail("a text may not hold a NUL");
}

}  // namespace

void Settings::Load(const std::string& file) {
  const std::optional<std::string> text = files::Read(file, files::kLargestDocument);
  if (!text) throw FatalError("cannot read the settings file " + file);
  // Faults in the content surface as a FatalError, so a caller has one kind of failure to handle.
  try {
    Read(Content::Parse(*text, file, BuiltIn()), *this);
  } catch (const ContentError& error) {
    throw FatalError(error.what());
  }
}

void Settings::DeclareFields(Fields& fields) {
  AddText(fields, "appId", appId);
  AddText(fields, "analyticsHost", analyticsHost);
  AddText(fields, "advertHost", advertHost);
  AddText(fields, "exchangeUrl", exchangeUrl);
  AddText(fields, "remoteAssetRoot", remoteAssetRoot);
  AddText(fields, "interAdId", interAdId);
  AddText(fields, "videoAdId", videoAdId);
  // Kept unread for the game, so only its outer shape is checked here. Without the key it is
  // empty.
  tuning = fields.Take("tuning");
  if (tuning && !tuning->IsObject()) tuning->Fail("expected an object");
}

}  // namespace engine
