#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Scenery on both sides of the course: two rows of 32 buildings cloned from the scene's two
// building templates (kept inactive in the scene; the clones are switched on).
class BackManager : public engine::Component {
 public:
  static constexpr int kBuildingsPerRow = 32;

  engine::Ref<engine::Object> BaseBuilding;      // right side
  engine::Ref<engine::Object> BaseBuildingLeft;  // left side

  // The developer scene builds no scenery. The run controller installs its IsDevMode answer here
  // (before "Game" loads, e.g. at static initialisation); with none installed it counts as off.
  static void SetDevModeQuery(std::function<bool()> query);
  static bool IsDevMode();

  void Awake() override;
  void Visit(engine::FieldVisitor& visitor) override;

  // One row of buildings on the side given by the sign of x (right when positive).
  void CreateBuilding(int x);

 private:
  engine::Object* CloneTemplate(bool rightSide);
};

}  // namespace game
