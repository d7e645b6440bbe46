/*
 * Dresses a character by turning one Extra at a time into small coloured shapes on the head, body
 * or arms of its rig. AddExtra sorts the extra into a group and calls that group's helper, which
 * builds each Shape and hands it to Put, or to PutPair when both sides need one. Positions are
 * relative to the part that gets the shape: x runs sideways, y up and z towards the front. Details
 * laid over one another, such as a tie on a shirt, rely on small differences in z.
 */
#include <cmath>

#include "CharacterParts.h"

namespace models {
namespace {

using namespace palette;

// Shapes placed once on each side: `at` and `turn` are given for the left and mirrored.
void PutPair(Json& part, Shape shape) {
  // A reflection across the middle flips x and reverses turns about y and z, while a turn about x
  // looks the same on both sides and is kept. An ear at x 0.1 turned -20 about z gets a partner at
  // x -0.1 turned 20. The shape is copied afresh for each side, so the signs do not build up.
  for (int side = 0; side < 2; ++side) {
    Shape mirrored = shape;
    const float sign = SideSign(side);
    mirrored.place.at.x *= sign;
    mirrored.place.turn.y *= sign;
    mirrored.place.turn.z *= sign;
    Put(part, mirrored);
  }
}

void AddEars(Json& head, const CharacterLook& look, Extra extra) {
  if (extra == Extra::RoundEars) {
    PutPair(head, {"Ear", "Sphere", look.hairColor, {{0.13f, 0.33f, -0.01f}, {0.13f, 0.13f, 0.07f}}});
    // The inner ear is smaller and sits 0.03 further forward than the ear, so it shows on the
    // front instead of being buried inside.
    PutPair(head, {"EarInner", "Sphere", look.accent, {{0.13f, 0.33f, 0.02f}, {0.07f, 0.07f, 0.04f}}});
  } else if (extra == Extra::PointyEars) {
    PutPair(head, {"Ear", "Cone", look.skin, {{0.1f, 0.36f, 0}, {0.13f, 0.15f, 0.08f}, {0, 0, -20}}});
    PutPair(head, {"EarInner", "Cone", look.accent2, {{0.1f, 0.35f, 0.02f}, {0.07f, 0.1f, 0.05f}, {0, 0, -20}}});
  } else {
    PutPair(head, {"Ear", "Capsule", look.hairColor, {{0.19f, 0.17f, -0.01f}, {0.08f, 0.1f, 0.05f}, {0, 0, 15}}});
  }
}

void AddSnout(Json& head, const CharacterLook& look) {
  Put(head, {"Muzzle", "Sphere", look.accent, {{0, 0.11f, 0.14f}, {0.17f, 0.11f, 0.1f}}});
  Put(head, {"Nose", "Sphere", kBlack, {{0, 0.14f, 0.19f}, {0.06f, 0.045f, 0.04f}}, 0.7f});
}

void AddWhiskers(Json& head) {
  for (float y : {0.1f, 0.125f}) {
    PutPair(head, {"Whisker", "Box", Hex("333333"), {{0.13f, y, 0.17f}, {0.1f, 0.008f, 0.008f}, {0, 0, 10}}});
  }
}

void AddFace(Json& head, const CharacterLook& look, Extra extra) {
  switch (extra) {
    case Extra::EyePatches:
      PutPair(head, {"EyePatch", "Sphere", kBlack, {{0.075f, 0.185f, 0.145f}, {0.1f, 0.12f, 0.05f}, {0, 0, -20}}});
      break;
    case Extra::RedNose:
      // Shares its centre with the black nose of AddSnout and is larger in every direction (0.09
      // against at most 0.06), so a character with both extras shows the red one.
      Put(head, {"Nose", "Sphere", kRed, {{0, 0.14f, 0.19f}, glm::vec3(0.09f)}, 0.8f});
      break;
    case Extra::Smile:
      Put(head, {"Smile", "Capsule", Hex("c62828"), {{0, 0.07f, 0.165f}, {0.03f, 0.06f, 0.02f}, {0, 0, 90}}});
      break;
    case Extra::Moustache:
      Put(head, {"Nose", "Sphere", look.skin, {{0, 0.13f, 0.185f}, {0.08f, 0.07f, 0.07f}}});
      Put(head, {"Moustache", "Capsule", look.hairColor, {{0, 0.09f, 0.17f}, {0.045f, 0.08f, 0.035f}, {0, 0, 90}}});
      break;
    case Extra::Stubble:
      Put(head, {"Stubble", "Sphere", look.accent, {{0, 0.09f, 0.05f}, {0.3f, 0.18f, 0.27f}}});
      break;
    case Extra::WrestlerMask:
      PutPair(head, {"MaskEye", "Sphere", look.accent2, {{0.075f, 0.2f, 0.14f}, {0.12f, 0.09f, 0.06f}, {0, 0, -25}}});
      Put(head, {"Mouth", "Sphere", look.skin, {{0, 0.08f, 0.14f}, {0.14f, 0.08f, 0.07f}}});
      break;
    default:
      break;
  }
}

void AddEyewear(Json& head, const CharacterLook& look, Extra extra) {
  if (extra == Extra::Glasses) {
    // A torus lies flat until it is turned, as the goggle's band around the head does; 90 degrees
    // about x stands the ring up to face forward.
    PutPair(head, {"Lens", "Torus", Hex("222222"), {{0.07f, 0.19f, 0.175f}, glm::vec3(0.1f), {90, 0, 0}}, 0.6f});
    Put(head, {"Bridge", "Box", Hex("222222"), {{0, 0.19f, 0.18f}, {0.04f, 0.012f, 0.012f}}});
  } else if (extra == Extra::Sunglasses) {
    PutPair(head, {"Lens", "RoundedBox", Hex("111111"), {{0.07f, 0.19f, 0.17f}, {0.11f, 0.07f, 0.04f}}, 0.9f});
    Put(head, {"Bridge", "Box", Hex("111111"), {{0, 0.2f, 0.18f}, {0.05f, 0.015f, 0.015f}}});
  } else {
    // What remains is the goggle, a single eye in the middle. The white ball is centred at z 0.16
    // and the pupil at 0.205, so the pupil comes through its front.
    Put(head, {"Band", "Torus", Hex("212121"), {{0, 0.19f, 0}, {0.39f, 0.25f, 0.39f}}});
    Put(head, {"Goggle", "Torus", look.accent, {{0, 0.19f, 0.17f}, glm::vec3(0.2f), {90, 0, 0}}, 0.8f});
    Put(head, {"Lens", "Sphere", kWhite, {{0, 0.19f, 0.16f}, {0.16f, 0.16f, 0.1f}}, 0.6f});
    Put(head, {"Pupil", "Sphere", Hex("5d4037"), {{0, 0.19f, 0.205f}, {0.06f, 0.06f, 0.03f}}, 0.7f});
  }
}

void AddNeckwear(Json& body, const CharacterLook& look, Extra extra) {
  switch (extra) {
    case Extra::Chain:
      // The 35 degree turn about x dips the front of the ring, which brings it down to the pendant
      // at y 0.13.
      Put(body, {"Chain", "Torus", kGold, {{0, 0.22f, 0.04f}, {0.26f, 0.1f, 0.26f}, {35, 0, 0}}, 0.9f});
      Put(body, {"Pendant", "Sphere", kGold, {{0, 0.13f, 0.135f}, glm::vec3(0.07f)}, 0.9f});
      break;
    case Extra::Lei:
      for (int i = 0; i < 10; ++i) {
        // Ten flowers, 0.6283 radians apart, close the circle. Only the front half sags: flower 2
        // has a sine of about 0.95 and hangs at y 0.223, while flower 7, behind the neck, stays at
        // 0.29. An even count keeps the two colours alternating where the ring closes.
        const float angle = static_cast<float>(i) * 0.6283f;
        const float front = std::sin(angle);
        const glm::vec3 at{0.16f * std::cos(angle), 0.29f - 0.07f * std::max(front, 0.0f), 0.13f * front};
        Put(body, {"Flower", "Sphere", i % 2 == 0 ? look.accent2 : look.accent, {at, glm::vec3(0.075f)}});
      }
      break;
    case Extra::Ruff:
      Put(body, {"Ruff", "Torus", kWhite, {{0, 0.29f, 0}, {0.42f, 0.35f, 0.42f}}});
      break;
    default:
      Put(body, {"Collar", "Torus", look.accent2, {{0, 0.3f, 0}, {0.3f, 0.25f, 0.3f}}, 0.5f});
      Put(body, {"Tag", "Sphere", kGold, {{0, 0.26f, 0.15f}, glm::vec3(0.05f)}, 0.9f});
      break;
  }
}

void AddStraps(Json& body, const CharacterLook& look) {
  Put(body, {"Bib", "Box", look.bottom, {{0, 0.08f, 0.123f}, {0.22f, 0.16f, 0.012f}}});
  PutPair(body, {"Strap", "Box", look.bottom, {{0.08f, 0.22f, 0.123f}, {0.035f, 0.14f, 0.012f}}});
  PutPair(body, {"BackStrap", "Box", look.bottom, {{0.08f, 0.15f, -0.123f}, {0.035f, 0.28f, 0.012f}}});
  // The button covers the joint: the front strap ends at 0.22 - 0.07 = 0.15, just below the bib's
  // top edge at 0.16.
  PutPair(body, {"Button", "Sphere", kGold, {{0.08f, 0.15f, 0.13f}, glm::vec3(0.03f)}, 0.8f});
}

void AddClothes(Json& body, const CharacterLook& look, Extra extra) {
  switch (extra) {
    case Extra::ShirtFront:
      Put(body, {"Shirt", "Box", look.accent2, {{0, 0.2f, 0.121f}, {0.11f, 0.2f, 0.01f}}});
      break;
    case Extra::Tie:
      // Lies further forward than the shirt front, 0.128 against 0.121, so the two can be worn
      // together.
      Put(body, {"Tie", "Box", look.accent, {{0, 0.16f, 0.128f}, {0.045f, 0.2f, 0.012f}}, 0.5f});
      Put(body, {"Knot", "Box", look.accent, {{0, 0.27f, 0.13f}, {0.06f, 0.04f, 0.02f}}, 0.5f});
      break;
    case Extra::Belt:
      Put(body, {"Belt", "Box", look.accent2, {{0, 0.03f, 0}, {0.355f, 0.05f, 0.255f}}, 0.4f});
      Put(body, {"Buckle", "Box", kGold, {{0, 0.03f, 0.13f}, {0.07f, 0.045f, 0.012f}}, 0.9f});
      break;
    case Extra::Straps:
      AddStraps(body, look);
      break;
    case Extra::Apron:
      Put(body, {"Apron", "Box", kWhite, {{0, 0.07f, 0.127f}, {0.24f, 0.24f, 0.012f}}});
      // Leaning by -36 degrees puts the upper edge at about z 0.13, close to the apron above it,
      // and swings the lower edge out to about 0.25, clear of the legs.
      Put(body, {"ApronSkirt", "Box", kWhite, {{0, -0.07f, 0.19f}, {0.24f, 0.2f, 0.012f}, {-36, 0, 0}}});
      break;
    case Extra::Skirt:
      Put(body, {"Skirt", "Cone", look.bottom, {{0, 0, 0}, {0.52f, 0.36f, 0.48f}}});
      break;
    case Extra::Gown:
      Put(body, {"Gown", "Cone", look.bottom, {{0, -0.06f, 0}, {0.74f, 0.6f, 0.66f}}, 0.4f});
      break;
    default:
      break;
  }
}

void AddPattern(CharacterRig& rig, const CharacterLook& look, Extra extra) {
  if (extra == Extra::Stripes) {
    for (float y : {0.04f, 0.11f, 0.18f, 0.25f}) {
      Put(rig.body, {"Stripe", "RoundedBox", look.accent, {{0, y, 0}, {0.35f, 0.035f, 0.25f}}});
    }
  } else if (extra == Extra::ArmStripes) {
    // The arms are taken by reference, because stripes put on a copy would never reach the rig.
    for (Json& arm : rig.arms) {
      for (float y : {-0.05f, -0.11f, -0.17f}) {
        Put(arm, {"Stripe", "Cylinder", look.accent, {{0, y, 0}, {0.095f, 0.014f, 0.095f}}});
      }
    }
  } else {
    static const glm::vec2 kSpots[] = {{-0.09f, 0.06f}, {0.08f, 0.1f}, {-0.03f, 0.2f}, {0.1f, 0.24f}, {-0.11f, 0.25f}, {0.02f, 0.03f}};
    for (const glm::vec2& spot : kSpots) {
      for (float z : {0.121f, -0.121f}) {
        // Flipping x on the back gives the front pattern turned half way round, so it looks the
        // same from behind: the spot at x -0.09 in front is at 0.09 on the back.
        Put(rig.body, {"Spot", "Sphere", look.accent, {{spot.x * (z > 0 ? 1 : -1), spot.y, z}, {0.07f, 0.07f, 0.02f}}});
      }
    }
  }
}

void AddBadges(Json& body, const CharacterLook& look, Extra extra) {
  if (extra == Extra::Badge) {
    Put(body, {"Badge", "Box", kGold, {{0.085f, 0.22f, 0.125f}, {0.05f, 0.06f, 0.012f}}, 0.9f});
  } else if (extra == Extra::Emblem) {
    Put(body, {"Emblem", "Sphere", look.accent2, {{0, 0.17f, 0.115f}, {0.16f, 0.16f, 0.04f}}});
    Put(body, {"EmblemMark", "Box", look.accent, {{0, 0.17f, 0.136f}, {0.07f, 0.07f, 0.012f}, {0, 0, 45}}});
  } else {
    Put(body, {"ChestPlate", "RoundedBox", look.accent, {{0, 0.17f, 0.12f}, {0.24f, 0.18f, 0.04f}}, 0.5f});
    // The plate's front face is at 0.12 + 0.02 = 0.14, so buttons centred at 0.142 stand half out
    // of it.
    Put(body, {"RedButton", "Sphere", kRed, {{-0.05f, 0.17f, 0.142f}, glm::vec3(0.04f)}, 0.8f});
    Put(body, {"BlueButton", "Sphere", Hex("2979ff"), {{0.05f, 0.17f, 0.142f}, glm::vec3(0.04f)}, 0.8f});
  }
}

void AddBack(CharacterRig& rig, const CharacterLook& look, Extra extra) {
  switch (extra) {
    case Extra::Cape:
      // The 12 degree lean brings the top edge in to about z -0.10 at the shoulders and lets the
      // hem hang out to about -0.20.
      Put(rig.body, {"Cape", "Box", look.accent, {{0, 0.1f, -0.15f}, {0.38f, 0.46f, 0.02f}, {12, 0, 0}}, 0.4f});
      break;
    case Extra::Wings:
      PutPair(rig.body, {"Wing", "RoundedBox", look.accent, {{0.2f, 0.2f, -0.15f}, {0.3f, 0.08f, 0.03f}, {0, 0, 25}}, 0.5f});
      break;
    case Extra::Tail:
      Put(rig.body, {"Tail", "Capsule", look.top, {{0, 0.02f, -0.15f}, {0.06f, 0.1f, 0.06f}, {-60, 0, 0}}});
      break;
    case Extra::BackSpikes:
      for (float y : {0.05f, 0.15f, 0.25f}) {
        Put(rig.body, {"Spike", "Cone", look.accent, {{0, y, -0.13f}, glm::vec3(0.08f), {-90, 0, 0}}});
      }
      // These carry the row from the back up over the head, turning from nearly upright at -20
      // degrees to straight back at -90.
      Put(rig.head, {"Spike", "Cone", look.accent, {{0, 0.44f, -0.04f}, glm::vec3(0.09f), {-20, 0, 0}}});
      Put(rig.head, {"Spike", "Cone", look.accent, {{0, 0.36f, -0.19f}, glm::vec3(0.09f), {-55, 0, 0}}});
      Put(rig.head, {"Spike", "Cone", look.accent, {{0, 0.22f, -0.26f}, glm::vec3(0.09f), {-90, 0, 0}}});
      break;
    case Extra::BellyPatch:
      Put(rig.body, {"Belly", "Sphere", look.accent, {{0, 0.13f, 0.1f}, {0.24f, 0.24f, 0.06f}}});
      break;
    default:
      break;
  }
}

}  // namespace

void Put(Json& part, const Shape& shape) { AddChild(part, ShapeNode(shape)); }

// The groups here have to match the helpers' branches. Ears, eyewear, neckwear, patterns and
// badges treat their last kind as the fallback, so a new extra listed with the eyewear but given
// no branch there would come out as a goggle. An extra with no case here goes to AddFace, which
// adds nothing for kinds it does not know.
void AddExtra(CharacterRig& rig, const CharacterLook& look, Extra extra) {
  switch (extra) {
    case Extra::RoundEars: case Extra::PointyEars: case Extra::FloppyEars:
      return AddEars(rig.head, look, extra);
    case Extra::Muzzle:
      return AddSnout(rig.head, look);
    case Extra::Whiskers:
      return AddWhiskers(rig.head);
    case Extra::Glasses: case Extra::Sunglasses: case Extra::Goggle:
      return AddEyewear(rig.head, look, extra);
    case Extra::Chain: case Extra::Lei: case Extra::Ruff: case Extra::Collar:
      return AddNeckwear(rig.body, look, extra);
    case Extra::Stripes: case Extra::ArmStripes: case Extra::Spots:
      return AddPattern(rig, look, extra);
    case Extra::Badge: case Extra::Emblem: case Extra::ChestPlate:
      return AddBadges(rig.body, look, extra);
    case Extra::Cape: case Extra::Wings: case Extra::Tail: case Extra::BackSpikes: case Extra::BellyPatch:
      return AddBack(rig, look, extra);
    case Extra::ShirtFront: case Extra::Tie: case Extra::Belt: case Extra::Straps: case Extra::Apron:
    case Extra::Skirt: case Extra::Gown:
      return AddClothes(rig.body, look, extra);
    default:
      // The rest (mask, patches, nose, smile...) sit on the face; trunks, big shoes, shine and
      // raised arms are read while the bare figure is built.
      return AddFace(rig.head, look, extra);
  }
}

}  // namespace models
