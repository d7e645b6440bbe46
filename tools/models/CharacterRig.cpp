/*
 * Builds the bare figure from a look and then dresses it. Torso, head, arms and legs are made
 * first as separate nodes, each with its origin at its joint, and the extras, hair and headwear
 * are put onto those nodes afterwards. Some extras also change the bare figure itself, through a
 * colour, the eyes, an arm's angle or a shoe's size.
 */
#include "CharacterRig.h"

#include "CharacterParts.h"

namespace models {
namespace {

using namespace palette;

// Joints, in the frame of the part that holds them.
constexpr glm::vec3 kHips{0.0f, 0.36f, 0.0f};
constexpr glm::vec3 kNeck{0.0f, 0.29f, 0.0f};
constexpr glm::vec3 kShoulder{0.2f, 0.27f, 0.0f};
// Legs hang from the root, not from the body, so this height is the full 0.36 and has to match
// kHips.
constexpr glm::vec3 kHip{0.085f, 0.36f, 0.0f};

Json Torso(const CharacterLook& look) {
  Json body = Node("Body", {.at = kHips});
  Put(body, {"Torso", "RoundedBox", look.top, {{0, 0.15f, 0}, {0.34f, 0.3f, 0.24f}}, look.Has(Extra::Shiny) ? 0.85f : 0.2f});
  const Rgb hips = look.Has(Extra::Trunks) ? look.accent : look.bottom;
  Put(body, {"Hips", "RoundedBox", hips, {{0, 0, 0}, {0.32f, 0.12f, 0.22f}}});
  return body;
}

void AddEyes(Json& head, const CharacterLook& look) {
  // A look with sunglasses gets no eyes at all.
  if (look.Has(Extra::Sunglasses)) return;
  const bool patched = look.Has(Extra::EyePatches);
  for (int side = 0; side < 2; ++side) {
    const float x = 0.07f * SideSign(side);
    Put(head, {"Eye", "Sphere", patched ? kWhite : kBlack, {{x, 0.19f, 0.16f}, {0.06f, 0.07f, 0.04f}}, 0.7f});
    if (patched) Put(head, {"Pupil", "Sphere", kBlack, {{x, 0.19f, 0.18f}, glm::vec3(0.03f)}, 0.7f});
  }
}

Json Head(const CharacterLook& look) {
  Json head = Node("Head", {.at = kNeck});
  const Rgb skull = look.Has(Extra::WrestlerMask) ? look.accent : look.skin;
  Put(head, {"Skull", "Sphere", skull, {{0, 0.18f, 0}, glm::vec3(0.36f)}});
  AddEyes(head, look);
  return head;
}

Json Arm(const CharacterLook& look, int side) {
  const float sign = SideSign(side);
  // Minus 80 degrees about x swings the hanging arm forward until it is almost level; otherwise
  // the arm leans 4 degrees outwards, mirrored by the sign.
  const glm::vec3 turn = look.Has(Extra::ZombieArms) ? glm::vec3(-80, 0, 0) : glm::vec3(0, 0, 4 * sign);
  // Multiplying by (sign, 1, 1) mirrors the joint: x is 0.2 on the left and -0.2 on the right.
  Json arm = Node(side == 0 ? "ArmL" : "ArmR", {.at = kShoulder * glm::vec3(sign, 1, 1), .turn = turn});
  Put(arm, {"Sleeve", "Capsule", look.sleeves, {{0, -0.11f, 0}, {0.085f, 0.11f, 0.085f}}});
  Put(arm, {"Hand", "Sphere", look.skin, {{0, -0.24f, 0}, glm::vec3(0.09f)}});
  return arm;
}

Json Leg(const CharacterLook& look, int side) {
  const float sign = SideSign(side);
  Json leg = Node(side == 0 ? "LegL" : "LegR", {.at = kHip * glm::vec3(sign, 1, 1)});
  // Under a skirt the legs are bare, so they take the skin colour.
  const Rgb trousers = look.Has(Extra::Skirt) ? look.skin : look.bottom;
  Put(leg, {"Leg", "Capsule", trousers, {{0, -0.15f, 0}, {0.11f, 0.15f, 0.11f}}});
  // Both shoes end 0.36 below the hip joint, which puts the sole on y = 0: -0.31 less half of 0.1,
  // or -0.32 less half of 0.08. Keep that sum when resizing a shoe.
  const Placement shoe = look.Has(Extra::BigShoes) ? Placement{{0, -0.31f, 0.06f}, {0.16f, 0.1f, 0.28f}}
                                                     : Placement{{0, -0.32f, 0.025f}, {0.12f, 0.08f, 0.18f}};
  Put(leg, {"Shoe", "RoundedBox", look.shoes, shoe, 0.35f});
  return leg;
}

}  // namespace

CharacterRig DressedRig(const CharacterLook& look) {
  CharacterRig rig{Torso(look), Head(look), {Arm(look, 0), Arm(look, 1)}, {Leg(look, 0), Leg(look, 1)}};
  // Extras go on in the order the look lists them, and need the finished bare parts to attach to.
  for (Extra extra : look.extras) AddExtra(rig, look, extra);
  AddHair(rig, look);
  AddHeadwear(rig, look);
  return rig;
}

}  // namespace models
