/*
 * Assembles a dressed rig into one of two prefab trees: a jointed character with head and arms
 * under the body, or a ragdoll whose parts sit side by side under the root. Both take a fresh rig
 * and move the parts out of it.
 */
#include "CharacterModel.h"

#include "CharacterRig.h"

namespace models {
namespace {

// A node without a position counts as sitting at its parent's origin.
glm::vec3 PositionOf(const Json& node) {
  if (!node.contains("position")) return glm::vec3(0.0f);
  const Json& p = node["position"];
  return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// Moves a part from the body's frame to the root's; the body is never turned or scaled.
Json Loosened(Json part, const glm::vec3& bodyAt) {
  // With the body at y 0.36 and the neck at 0.29, the head lands at 0.65.
  part["position"] = Vec(bodyAt + PositionOf(part));
  return part;
}

}  // namespace

Json CharacterPrefab(const CharacterLook& look) {
  CharacterRig rig = DressedRig(look);
  Json root = Node(look.name);
  AddComponent(root, {{"type", "Animator"}, {"speed", 1.0}});
  // Head and arms go in before the body itself is moved into the root; after that rig.body can't
  // be relied on.
  AddChild(rig.body, std::move(rig.head));
  for (Json& arm : rig.arms) AddChild(rig.body, std::move(arm));
  AddChild(root, std::move(rig.body));
  for (Json& leg : rig.legs) AddChild(root, std::move(leg));
  return root;
}

Json RagdollPrefab(const CharacterLook& look) {
  CharacterRig rig = DressedRig(look);
  // Read before the body is moved away. The legs need no such shift, as their joints are already
  // in the root's frame.
  const glm::vec3 bodyAt = PositionOf(rig.body);
  Json root = Node(std::string(look.name) + "_ragdoll");
  AddChild(root, std::move(rig.body));
  AddChild(root, Loosened(std::move(rig.head), bodyAt));
  for (Json& arm : rig.arms) AddChild(root, Loosened(std::move(arm), bodyAt));
  for (Json& leg : rig.legs) AddChild(root, std::move(leg));
  return root;
}

}  // namespace models
