#include "engine/host/Settings.h"

#include "engine/base/Fault.h"
#include "engine/host/Files.h"
#include "engine/scene/Fields.h"

namespace engine {

void Settings::Load(const std::string& file) {
  const std::optional<std::string> text = files::Read(file);
  if (!text) throw FatalError("cannot read the settings file " + file);
  try {
    Read(Content::Parse(*text, file, BuiltIn()), *this);
  } catch (const ContentError& error) {
    throw FatalError(error.what());
  }
}

void Settings::DeclareFields(Fields& fields) {
  fields.Add("appId", appId);
  fields.Add("analyticsHost", analyticsHost);
  fields.Add("advertHost", advertHost);
  fields.Add("exchangeUrl", exchangeUrl);
  fields.Add("remoteAssetRoot", remoteAssetRoot);
  fields.Add("interAdId", interAdId);
  fields.Add("videoAdId", videoAdId);
  tuning = fields.Take("tuning");
  if (tuning && !tuning->IsObject()) tuning->Fail("expected an object");
}

}  // namespace engine
