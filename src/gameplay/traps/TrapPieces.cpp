/*
 * Holds the null-tolerant helpers through which the traps switch their boxes and restart their
 * clips.
 */
#include "gameplay/traps/TrapPieces.h"

namespace game {

void SetObjActive(const Ref<Node>& box, const std::vector<Ref<Node>>& boxes, bool active) {
  if (box) box->SetActive(active);
  for (const Ref<Node>& each : boxes) {
    if (each) each->SetActive(active);
  }
}

void PlayTrapClip(const Ref<engine::ClipPlayer>& player, std::string_view name) {
  // Only an empty name needs a default clip; a given name is passed on regardless.
  if (!player || (name.empty() && !player->HasDefaultClip())) return;
  player->Rewind();
  player->Play(name);
}

}  // namespace game
