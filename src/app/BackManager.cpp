#include "app/BackManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"

namespace game {
namespace {

constexpr float kNearestLane = 10.0f;

std::function<bool()>& DevModeSource() {
  static std::function<bool()> query;
  return query;
}

// The run camera is orthographic and only 22.5 units wide, so the rows stand just outside the
// course (12 wide): the four lanes put a tower's inner face 7 to 10 units from the centre line,
// where each one shows a different share of its front at the edge of the picture.
float Sideways(bool rightSide) {
  const float lane = kNearestLane + static_cast<float>(engine::Random::Range(0, 4));
  return rightSide ? lane : -lane;
}

// Far down the course the buildings sink step by step, so the skyline falls away with the ball.
float Height(int z) {
  if (z > 200) {
    const int c = engine::Random::Range(0, 3);
    return 15.0f - 10.0f * static_cast<float>(z / 100) + 20.0f * c - 20.0f;
  }
  return 7.0f * engine::Random::Range(0, 4);
}

int Spacing(int z) {
  if (z > 150) return 26 + 12 * engine::Random::Range(0, 4);
  return 20 + 12 * engine::Random::Range(0, 3);
}

}  // namespace

REGISTER_COMPONENT(BackManager);

void BackManager::SetDevModeQuery(std::function<bool()> query) { DevModeSource() = std::move(query); }

bool BackManager::IsDevMode() {
  const std::function<bool()>& query = DevModeSource();
  return query && query();
}

void BackManager::Awake() {
  if (IsDevMode()) return;
  CreateBuilding(-1);
  CreateBuilding(1);
}

void BackManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("BaseBuilding", BaseBuilding);
  visitor.Field("BaseBuildingLeft", BaseBuildingLeft);
}

void BackManager::CreateBuilding(int x) {
  const bool rightSide = x > 0;
  int z = 0;
  for (int i = 0; i < kBuildingsPerRow; ++i) {
    engine::Object* building = CloneTemplate(rightSide);
    if (building == nullptr) return;
    const float sideways = Sideways(rightSide);
    const float height = Height(z);
    building->GetTransform().SetPosition({sideways, height, static_cast<float>(z)});
    z += Spacing(z);
  }
}

engine::Object* BackManager::CloneTemplate(bool rightSide) {
  const engine::Object* original = rightSide ? BaseBuilding.Get() : BaseBuildingLeft.Get();
  if (original == nullptr) {
    engine::Log::Error("BackManager: {} is not set; no buildings on that side", rightSide ? "BaseBuilding" : "BaseBuildingLeft");
    return nullptr;
  }
  engine::Object* clone = engine::Instantiate(*original, &GetTransform());
  clone->SetActive(true);
  return clone;
}

}  // namespace game
