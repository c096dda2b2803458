/*
 * Chooses the clip to play; a button's own empty path does not fall back to `standard`.
 */
#include "engine/ui/ClickSound.h"

#include "engine/audio/Audio.h"
#include "engine/base/Service.h"

namespace engine {

void ClickSound::Play(const std::optional<std::string>& own) const {
  const std::string& clip = own ? *own : standard;
  if (!clip.empty()) Service<Audio>().Play(clip);
}

}  // namespace engine
