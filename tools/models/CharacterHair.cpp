/*
 * Builds a character's hair and hat from simple shapes added to the head of its rig. AddHair and
 * AddHeadwear each read their own choice from the look and do not consult the other, so a hat does
 * not remove or flatten the hair under it. Both go through Put, which CharacterExtras.cpp defines,
 * and all positions are relative to the head.
 */
#include "CharacterParts.h"

namespace models {
namespace {

using namespace palette;

const Rgb kStraw = Hex("f2d16b");

// The sign of brimZ decides which way the cap is worn: 0.2 puts the brim in front and -0.2 behind.
// The tilt changes sign with it, so the outer edge dips either way, and the badge appears only
// when the brim is in front.
void PutCap(Json& head, const Rgb& color, float brimZ) {
  Put(head, {"Crown", "Sphere", color, {{0, 0.27f, 0}, {0.4f, 0.3f, 0.4f}}, 0.3f});
  Put(head, {"Brim", "Box", color, {{0, 0.27f, brimZ}, {0.3f, 0.025f, 0.16f}, {brimZ > 0 ? 10.0f : -10.0f, 0, 0}}, 0.3f});
  if (brimZ > 0) Put(head, {"CapBadge", "Sphere", kWhite, {{0, 0.34f, 0.17f}, {0.09f, 0.09f, 0.03f}}});
}

void PutBobble(Json& head, const Rgb& color) {
  Put(head, {"Crown", "Sphere", color, {{0, 0.28f, -0.01f}, {0.4f, 0.34f, 0.4f}}});
  Put(head, {"Band", "Cylinder", kWhite, {{0, 0.3f, -0.01f}, {0.41f, 0.025f, 0.41f}}});
  // The bands follow the ball as it narrows. At y 0.38, 0.1 above its centre, the crown is about
  // 0.32 wide, so 0.33 just shows; the lower band needs 0.41 where the crown is nearly 0.4.
  Put(head, {"Band", "Cylinder", kWhite, {{0, 0.38f, -0.01f}, {0.33f, 0.02f, 0.33f}}});
  Put(head, {"Bobble", "Sphere", kWhite, {{0, 0.47f, -0.02f}, glm::vec3(0.11f)}});
}

void PutPoliceCap(Json& head, const Rgb& color) {
  Put(head, {"Crown", "Cylinder", color, {{0, 0.36f, 0}, {0.38f, 0.06f, 0.38f}}});
  Put(head, {"Top", "Cylinder", color, {{0, 0.42f, 0.01f}, {0.42f, 0.02f, 0.42f}}});
  Put(head, {"Band", "Cylinder", Hex("111111"), {{0, 0.32f, 0}, {0.385f, 0.025f, 0.385f}}});
  Put(head, {"Brim", "Box", Hex("111111"), {{0, 0.3f, 0.19f}, {0.26f, 0.02f, 0.12f}}, 0.8f});
  Put(head, {"CapBadge", "Box", kGold, {{0, 0.37f, 0.195f}, {0.05f, 0.05f, 0.015f}}, 0.9f});
}

void PutStrawHat(Json& head, const Rgb& band) {
  Put(head, {"Brim", "Cylinder", kStraw, {{0, 0.3f, 0}, {0.6f, 0.012f, 0.6f}}});
  Put(head, {"Crown", "Cylinder", kStraw, {{0, 0.37f, 0}, {0.3f, 0.07f, 0.3f}}});
  // Slightly wider than the crown, 0.305 against 0.3, or the crown's own surface would hide or
  // clash with it.
  Put(head, {"Band", "Cylinder", band, {{0, 0.33f, 0}, {0.305f, 0.02f, 0.305f}}});
}

// A hood leaves the face open; the costume's own eyes sit on top.
void PutHood(Json& head, const Rgb& color, const Rgb& rim, bool monster) {
  Put(head, {"Hood", "Sphere", color, {{0, 0.22f, -0.06f}, {0.44f, 0.44f, 0.42f}}});
  // The rim colour is read only here; a monster hood gets eyes and teeth in its place.
  if (!monster) {
    Put(head, {"Rim", "Torus", rim, {{0, 0.19f, 0.1f}, glm::vec3(0.32f), {90, 0, 0}}, 0.5f});
    return;
  }
  for (float x : {-0.08f, 0.08f}) {
    Put(head, {"HoodEye", "Sphere", kWhite, {{x, 0.42f, 0.04f}, glm::vec3(0.1f)}});
    // Centred on the front surface of the eye, 0.04 + 0.05 = 0.09, so half of the pupil stands
    // out.
    Put(head, {"HoodPupil", "Sphere", kBlack, {{x, 0.43f, 0.09f}, glm::vec3(0.045f)}, 0.7f});
  }
  for (float x : {-0.06f, 0.0f, 0.06f}) {
    // Cones point up until turned, so 180 degrees makes the teeth hang down.
    Put(head, {"Tooth", "Cone", kWhite, {{x, 0.33f, 0.13f}, {0.05f, 0.06f, 0.05f}, {180, 0, 0}}});
  }
}

void PutSmallHeadwear(Json& head, const CharacterLook& look) {
  if (look.hat == Headwear::Headband) {
    Put(head, {"Headband", "RoundedBox", kWhite, {{0, 0.37f, 0.06f}, {0.36f, 0.06f, 0.08f}, {-35, 0, 0}}});
  } else if (look.hat == Headwear::Bow) {
    Put(head, {"Bow", "Sphere", look.accent, {{0.07f, 0.4f, 0}, {0.12f, 0.08f, 0.05f}, {0, 0, 20}}});
    Put(head, {"Bow", "Sphere", look.accent, {{-0.07f, 0.4f, 0}, {0.12f, 0.08f, 0.05f}, {0, 0, -20}}});
    Put(head, {"Knot", "Sphere", look.accent, {{0, 0.4f, 0}, glm::vec3(0.05f)}});
  } else if (look.hat == Headwear::Tiara) {
    for (float x : {-0.06f, 0.0f, 0.06f}) {
      // The exact comparison holds because x is the literal 0.0f from the list, not a computed
      // value.
      const float tall = x == 0.0f ? 0.11f : 0.08f;
      Put(head, {"Tiara", "Cone", kGold, {{x, 0.4f, 0.1f}, {0.05f, tall, 0.03f}, {-20, 0, 0}}, 0.9f});
    }
    Put(head, {"Jewel", "Sphere", Hex("ff4fa0"), {{0, 0.39f, 0.12f}, glm::vec3(0.035f)}, 0.9f});
  }
}

void PutSpikes(Json& head, const Rgb& color) {
  Put(head, {"Hair", "Sphere", color, {{0, 0.22f, -0.02f}, {0.38f, 0.32f, 0.36f}}});
  struct Spike {
    glm::vec3 at, turn;
  };
  // Each cone leans away from the head. A negative turn about z tips it towards positive x, so
  // spikes at positive x have negative turns and their partners the reverse; a negative turn about
  // x tips it backwards.
  static const Spike kSpikes[] = {{{0, 0.41f, -0.02f}, {0, 0, 0}},      {{0.12f, 0.37f, -0.02f}, {0, 0, -35}},
                                  {{-0.12f, 0.37f, -0.02f}, {0, 0, 35}}, {{0.18f, 0.27f, -0.04f}, {0, 0, -70}},
                                  {{-0.18f, 0.27f, -0.04f}, {0, 0, 70}}, {{0, 0.34f, -0.16f}, {-50, 0, 0}},
                                  {{0.1f, 0.3f, -0.15f}, {-45, 0, -30}}, {{-0.1f, 0.3f, -0.15f}, {-45, 0, 30}}};
  for (const Spike& spike : kSpikes) Put(head, {"Spike", "Cone", color, {spike.at, {0.12f, 0.2f, 0.12f}, spike.turn}});
}

}  // namespace

void AddHair(CharacterRig& rig, const CharacterLook& look) {
  Json& head = rig.head;
  const Rgb& color = look.hairColor;
  const Shape cut{"Hair", "Sphere", color, {{0, 0.22f, -0.02f}, {0.39f, 0.33f, 0.37f}}};
  switch (look.hair) {
    case Hair::None:
      return;
    case Hair::Spiky:
      return PutSpikes(head, color);
    case Hair::Tufts:
      Put(head, {"Tuft", "Sphere", color, {{0.17f, 0.22f, -0.03f}, {0.16f, 0.15f, 0.17f}}});
      Put(head, {"Tuft", "Sphere", color, {{-0.17f, 0.22f, -0.03f}, {0.16f, 0.15f, 0.17f}}});
      return;
    case Hair::Afro:
      return Put(head, {"Hair", "Sphere", color, {{0, 0.28f, -0.06f}, {0.48f, 0.42f, 0.46f}}});
    default:
      break;
  }
  // Spiky, Tufts and Afro have returned with their own shapes by now. The other styles share this
  // cut and add to it, and one with no branch below keeps the plain cut.
  Put(head, cut);
  if (look.hair == Hair::Long) Put(head, {"Back", "RoundedBox", color, {{0, 0.06f, -0.1f}, {0.36f, 0.3f, 0.16f}}});
  if (look.hair == Hair::Bob) {
    Put(head, {"Back", "RoundedBox", color, {{0, 0.1f, -0.08f}, {0.4f, 0.24f, 0.22f}}});
    Put(head, {"Fringe", "RoundedBox", color, {{0, 0.3f, 0.1f}, {0.3f, 0.07f, 0.1f}, {-20, 0, 0}}});
  }
  // Turned 70 degrees about x, the capsule tips forward over the forehead.
  if (look.hair == Hair::Quiff) Put(head, {"Quiff", "Capsule", color, {{0, 0.36f, 0.08f}, {0.14f, 0.1f, 0.14f}, {70, 0, 0}}});
  if (look.hair == Hair::Bun) Put(head, {"Bun", "Sphere", color, {{0, 0.38f, -0.1f}, glm::vec3(0.17f)}});
  if (look.hair == Hair::Pigtails) {
    Put(head, {"Pigtail", "Sphere", color, {{0.22f, 0.17f, -0.06f}, {0.13f, 0.17f, 0.13f}}});
    Put(head, {"Pigtail", "Sphere", color, {{-0.22f, 0.17f, -0.06f}, {0.13f, 0.17f, 0.13f}}});
  }
}

void AddHeadwear(CharacterRig& rig, const CharacterLook& look) {
  Json& head = rig.head;
  switch (look.hat) {
    case Headwear::None:
      return;
    case Headwear::Cap:
      return PutCap(head, look.accent, 0.2f);
    case Headwear::BackwardsCap:
      return PutCap(head, look.accent, -0.2f);
    case Headwear::Bobble:
      return PutBobble(head, look.accent);
    case Headwear::PoliceCap:
      return PutPoliceCap(head, look.accent);
    case Headwear::StrawHat:
      return PutStrawHat(head, look.accent);
    case Headwear::SpaceHood:
      return PutHood(head, look.accent2, look.accent, false);
    case Headwear::Hood:
      // Takes the colour of the top, so hood and clothes read as one costume.
      return PutHood(head, look.top, look.accent, true);
    default:
      // Also receives hats with no case above; a kind that PutSmallHeadwear does not know adds
      // nothing.
      return PutSmallHeadwear(head, look);
  }
}

}  // namespace models
