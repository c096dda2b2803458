#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

/// Gives an effect or a panel a sound: it plays whenever the node is enabled, and rings out even if the node goes.
class SoundCue final : public Component {
 public:
  void DeclareFields(Fields& fields) override {
    fields.Require("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitchSpread", pitchSpread);
  }

 private:
  // A node that is made and put away again within one frame, as pools and panels do, stays silent.
  void OnEnable() override { isDue = true; }

  void OnLateFrame() override {
    if (std::exchange(isDue, false)) Service<Audio>().Play(clip, volume, pitchSpread);
  }

  Asset<AudioClip> clip;
  float volume = 1;
  float pitchSpread = 0;  ///< 0.1 draws each pitch from 0.9 to 1.1.
  bool isDue = false;
};

const ComponentClass<SoundCue> kClass("SoundCue");

}  // namespace

}  // namespace engine
