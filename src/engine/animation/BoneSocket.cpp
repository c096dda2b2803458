#include "engine/animation/ClipPlayer.h"

namespace engine {
namespace {

/// Makes its node ride on a bone of the nearest clip player above it. The node stands in the same space as the mesh,
/// and takes the bone's place and turn but not its squash and stretch.
class BoneSocket final : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields.Require("bone", boneName); }

 private:
  void OnStart() override {
    player = node().GetInParents<ClipPlayer>();
    const std::optional<int> found = player && player->Rig() ? player->Rig()->FindBone(boneName) : std::nullopt;
    if (!found) {
      SetEnabled(false);
      throw ContentError(node().Path() + ": there is no bone " + boneName + " to ride on");
    }
    bone = *found;
    rest = {node().LocalPosition(), node().LocalRotation()};
  }

  void OnLateFrame() override {
    const Mat4 motion = player->BoneMotion(bone);
    node().SetLocalPosition(motion * Vec4(rest.position, 1));
    node().SetLocalRotation(LookRotation(motion[2], motion[1]) * rest.rotation);
  }

  std::string boneName;
  Ref<ClipPlayer> player;
  int bone = 0;
  Offset rest;
};

const ComponentClass<BoneSocket> kClass("BoneSocket");

}  // namespace
}  // namespace engine
