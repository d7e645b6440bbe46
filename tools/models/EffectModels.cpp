/*
 * Describes short one-shot particle bursts as data and turns each row into a prefab with a single
 * ParticleSystem. A new effect needs only a new row, whose name also becomes the last part of the
 * prefab's path.
 */
#include "ModelCatalog.h"

namespace models {
namespace {

// The table fills these fields by position, so their order here is the order of the values in its
// rows.
struct Burst {
  std::string name;
  int count;
  float lifetime, speed, spread, gravity;
  Rgb startColor, endColor;
  float startSize, endSize;
};

// The particles come out in one go: the emission rate is 0 and looping is off, so burstCount is
// the total. The duration is set to the lifetime, so the system runs as long as its particles
// live.
Json BurstPrefab(const Burst& burst) {
  Json root = Node(burst.name);
  AddComponent(root, {{"type", "ParticleSystem"},
                      {"playOnAwake", true},
                      {"burstCount", burst.count},
                      {"emissionRate", 0.0},
                      {"duration", burst.lifetime},
                      {"loop", false},
                      {"lifetime", burst.lifetime},
                      {"startSpeed", burst.speed},
                      {"spreadDegrees", burst.spread},
                      {"gravity", Vec({0, burst.gravity, 0})},
                      {"startColor", ColorJson(burst.startColor)},
                      {"endColor", ColorJson(burst.endColor, 0.0f)},
                      {"startSize", burst.startSize},
                      {"endSize", burst.endSize}});
  return root;
}

}  // namespace

ModelList EffectModels() {
  // The sixth value is gravity along y: -9.81 makes the block and blood bursts fall, while
  // ItemGet's 1.0 lifts its particles.
  const Burst bursts[] = {
      {"GetFoodEffect", 24, 0.5f, 3.0f, 180.0f, -2.0f, Hex("fff176"), Hex("ff9100"), 0.25f, 0.0f},
      {"HitBlockEffect2", 30, 0.6f, 4.0f, 120.0f, -9.81f, Hex("ffffff"), Hex("9e9e9e"), 0.3f, 0.05f},
      {"HitBlockRed", 30, 0.6f, 4.0f, 120.0f, -9.81f, Hex("ff1744"), Hex("ff8a80"), 0.35f, 0.0f},
      {"HitBlockSilver", 30, 0.6f, 4.0f, 120.0f, -9.81f, Hex("cfd8dc"), Hex("ffffff"), 0.35f, 0.0f},
      {"BloodEffect", 40, 0.7f, 3.0f, 60.0f, -9.81f, Hex("d50000"), Hex("7f0000"), 0.25f, 0.1f},
      {"ItemGet", 30, 0.8f, 2.0f, 180.0f, 1.0f, Hex("84ffff"), Hex("ffffff"), 0.3f, 0.0f},
  };
  ModelList list;
  for (const Burst& burst : bursts) list.push_back({"Prefabs/Models/Effect/" + burst.name, BurstPrefab(burst)});
  return list;
}

}  // namespace models
