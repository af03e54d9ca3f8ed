#pragma once
// The humanoid's pieces: meshes, colliders and the shared material, for the body and its ragdoll.
// Private to content/.

#include "content/humanoid.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"

namespace content::parts {

/// The piece of the body carried by joint `j` (a rig::J), in the joint's own space.
fs::Mesh PieceMesh(int j, const HumanoidDef& def);
/// PieceMesh made once per joint, role and variant and shared by every body that wears it (a
/// mission opens with dozens of people in a few looks).
fs::MeshRef SharedPieceMesh(int j, const HumanoidDef& def);
/// What the character holds, in the held item's own space (+Z along a rifle's barrel).
fs::Mesh ItemMesh(HeldItem item);
/// ItemMesh made once per item.
fs::MeshRef SharedItemMesh(HeldItem item);
/// Whether joint `j` has a collider (hands and feet ride on the forearms and shins).
bool HasCollider(int j);
/// The collider of joint `j`, tagged `tag`.
fs::ColliderDef PieceCollider(int j, const char* tag);
/// One white, lit material: the colours are in the vertices.
const fs::MaterialRef& BodyMaterial();

}  // namespace content::parts
