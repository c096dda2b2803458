/*
 * Changes the named axes of a node's position or scale by reading the present vector, replacing or
 * adjusting those axes and writing the whole vector back. The set family overwrites an axis, while
 * translate adds to it and scale multiplies it. World and local positions have parallel sets of
 * functions, and scale is local throughout. The rotation setters do not read the old angles first.
 */
#pragma once

#include <vector>

#include "core/Basics.h"

/// Short ways to change a part of a node's transform and leave the rest alone.
namespace game::TransformExtensionOrigin {

// World position.

inline void setX(Node& t, float x) { t.SetPosition({x, t.Position().y, t.Position().z}); }
inline void setY(Node& t, float y) { t.SetPosition({t.Position().x, y, t.Position().z}); }
inline void setZ(Node& t, float z) { t.SetPosition({t.Position().x, t.Position().y, z}); }
// The old z is read before the write, so both new values land in one step; calling setX and then
// setY would write the position twice.
inline void setXY(Node& t, float x, float y) { t.SetPosition({x, y, t.Position().z}); }
inline void setYZ(Node& t, float y, float z) { t.SetPosition({t.Position().x, y, z}); }
inline void setXZ(Node& t, float x, float z) { t.SetPosition({x, t.Position().y, z}); }
// Moves along the world axis, not the node's own, so the node's rotation has no effect.
inline void translateX(Node& t, float x) { t.SetPosition(t.Position() + Vec3(x, 0, 0)); }
inline void translateY(Node& t, float y) { t.SetPosition(t.Position() + Vec3(0, y, 0)); }
inline void translateZ(Node& t, float z) { t.SetPosition(t.Position() + Vec3(0, 0, z)); }
inline void translateXY(Node& t, float x, float y) { t.SetPosition(t.Position() + Vec3(x, y, 0)); }
inline void translateYZ(Node& t, float y, float z) { t.SetPosition(t.Position() + Vec3(0, y, z)); }
inline void translateXZ(Node& t, float x, float z) { t.SetPosition(t.Position() + Vec3(x, 0, z)); }
// Goes to the world origin, wherever the parent is; resetLocalPosition goes to the parent's origin
// instead.
inline void resetPosition(Node& t) { t.SetPosition(kZero); }

// Local position. "Locajsw" is another name for "LocalXZ".

inline void setLocalX(Node& t, float x) { t.SetLocalPosition({x, t.LocalPosition().y, t.LocalPosition().z}); }
inline void setLocalY(Node& t, float y) { t.SetLocalPosition({t.LocalPosition().x, y, t.LocalPosition().z}); }
inline void setLocalZ(Node& t, float z) { t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, z}); }
inline void setLocalXY(Node& t, float x, float y) { t.SetLocalPosition({x, y, t.LocalPosition().z}); }
inline void setLocalYZ(Node& t, float y, float z) { t.SetLocalPosition({t.LocalPosition().x, y, z}); }
inline void setLocalXZ(Node& t, float x, float z) { t.SetLocalPosition({x, t.LocalPosition().y, z}); }
inline void setLocajsw(Node& t, float x, float z) { setLocalXZ(t, x, z); }
// The direction is in the parent's space, as LocalPosition is: it is added as it stands, without
// being turned by the node's own rotation. The other local translations pass through here with
// zeros for the axes they leave alone.
inline void translateLocal(Node& t, const Vec3& direction) { t.SetLocalPosition(t.LocalPosition() + direction); }
inline void translateLocalX(Node& t, float x) { translateLocal(t, {x, 0, 0}); }
inline void translateLocalY(Node& t, float y) { translateLocal(t, {0, y, 0}); }
inline void translateLocalZ(Node& t, float z) { translateLocal(t, {0, 0, z}); }
inline void translateLocalXY(Node& t, float x, float y) { translateLocal(t, {x, y, 0}); }
inline void translateLocalYZ(Node& t, float y, float z) { translateLocal(t, {0, y, z}); }
inline void translateLocajsw(Node& t, float x, float z) { translateLocal(t, {x, 0, z}); }
inline void resetLocalPosition(Node& t) { t.SetLocalPosition(kZero); }

// Local scale.

inline void setScaleX(Node& t, float x) { t.SetLocalScale({x, t.LocalScale().y, t.LocalScale().z}); }
inline void setScaleY(Node& t, float y) { t.SetLocalScale({t.LocalScale().x, y, t.LocalScale().z}); }
inline void setScaleZ(Node& t, float z) { t.SetLocalScale({t.LocalScale().x, t.LocalScale().y, z}); }
inline void setScaleXY(Node& t, float x, float y) { t.SetLocalScale({x, y, t.LocalScale().z}); }
inline void setScaleYZ(Node& t, float y, float z) { t.SetLocalScale({t.LocalScale().x, y, z}); }
inline void setScaleXZ(Node& t, float x, float z) { t.SetLocalScale({x, t.LocalScale().y, z}); }
inline void setScaleXYZ(Node& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
inline void resetScale(Node& t) { t.SetLocalScale(kOne); }
// Multiplies the present scale axis by axis, so calls compound: a scale of (2, 3, 1) with (2, 1,
// 1) gives (4, 3, 1). A factor of 1 leaves an axis alone, and a factor of 0 cannot be undone by
// scaling again.
inline void scaleXYZ(Node& t, float x, float y, float z) { t.SetLocalScale(t.LocalScale() * Vec3(x, y, z)); }
inline void scaleX(Node& t, float x) { scaleXYZ(t, x, 1, 1); }
inline void scaleY(Node& t, float y) { scaleXYZ(t, 1, y, 1); }
inline void scaleZ(Node& t, float z) { scaleXYZ(t, 1, 1, z); }
inline void scaleXY(Node& t, float x, float y) { scaleXYZ(t, x, y, 1); }
inline void scaleYZ(Node& t, float y, float z) { scaleXYZ(t, 1, y, z); }
inline void scaleXZ(Node& t, float x, float z) { scaleXYZ(t, x, 1, z); }
// Changes the sign of the present scale, so a second flip undoes the first.
inline void flipX(Node& t) { scaleX(t, -1); }
inline void flipY(Node& t) { scaleY(t, -1); }
inline void flipZ(Node& t) { scaleZ(t, -1); }
inline void flipXY(Node& t) { scaleXY(t, -1, -1); }
inline void flipYZ(Node& t) { scaleYZ(t, -1, -1); }
inline void flipXZ(Node& t) { scaleXZ(t, -1, -1); }
inline void flipXYZ(Node& t) { scaleXYZ(t, -1, -1, -1); }
// Makes negative axes positive but keeps their size: (-2, 3, -1) becomes (2, 3, 1).
inline void resetFilpXYZ(Node& t) { t.SetLocalScale(glm::abs(t.LocalScale())); }

// Rotation, in degrees. Setting one axis clears the other two.

inline void setRotation(Node& t, const Vec3& angle) { t.SetEuler(angle); }
// Takes a world angle; setLocalRotationX takes one relative to the parent.
inline void setRotationX(Node& t, float angle) { t.SetEuler({angle, 0, 0}); }
inline void setRotationY(Node& t, float angle) { t.SetEuler({0, angle, 0}); }
inline void setRotationZ(Node& t, float angle) { t.SetEuler({0, 0, angle}); }
inline void setLocalRotation(Node& t, float x, float y, float z) { t.SetLocalEuler({x, y, z}); }
inline void setLocalRotationX(Node& t, float angle) { t.SetLocalEuler({angle, 0, 0}); }
inline void setLocalRotationY(Node& t, float angle) { t.SetLocalEuler({0, angle, 0}); }
inline void setLocalRotationZ(Node& t, float angle) { t.SetLocalEuler({0, 0, angle}); }
// Adds to the present rotation, unlike the setters above, so repeated calls build up.
inline void rotateX(Node& t, float angle) { t.Rotate(AngleAxis(angle, kRight)); }
inline void rotateY(Node& t, float angle) { t.Rotate(AngleAxis(angle, kUp)); }
inline void rotateZ(Node& t, float angle) { t.Rotate(AngleAxis(angle, kForward)); }

// The whole transform.

void resetLocal(Node& t);
// Keeps the parent: resetLocal hands ResetParent a null one, which skips the move to another node.
inline void ResetTransfrom(Node& t) { resetLocal(t); }
void resetGlobal(Node& t);

/// Goes under `parent`, or stays where it is for none, at `pos`, unrotated and at scale one.
void ResetParent(Node& t, Node* parent, const Vec3& pos = kZero);

inline std::vector<Node*> GetChilds(const Node& t) { return t.Children(); }

/// Seconds until the active emitters at and below the node have played out; -1 when one of them never does.
float ParticleSystemLength(Node& t);

}  // namespace game::TransformExtensionOrigin
