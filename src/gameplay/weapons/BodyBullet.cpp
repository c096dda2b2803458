/*
 * Exposes the slide time as a scene field and leaves the change of parent to
 * TransformExtensionOrigin.
 */
#include "gameplay/weapons/BodyBullet.h"

#include "core/extensions/TransformExtensionOrigin.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {
const engine::ComponentClass<BodyBullet> kClass("BodyBullet");
}

void BodyBullet::DeclareFields(Fields& fields) { fields.Add("hitbackTime", hitbackTime); }

void BodyBullet::SetParent(Node* parent) const { TransformExtensionOrigin::ResetParent(node(), parent); }

}  // namespace game
