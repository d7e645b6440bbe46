#pragma once
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"
#include "meta/skins/SkinModel.h"

namespace game {

class NewResultManager;

// The result screen's progress towards the next special skin: it fills over five cleared stages
// with a small model of the skin beside it, and once full it shrinks away and the offer opens.
class SpecialBar : public engine::Component {
 public:
  struct FillRow {
    float from;
    float to;
  };
  static constexpr float kFillDelay = 0.25f;
  static constexpr float kFillSeconds = 0.5f;
  static constexpr float kDecideAfter = 0.85f;
  // Only the last row of the cycle fills past this.
  static constexpr float kFullAbove = 0.85f;
  static constexpr float kShrinkSeconds = 0.25f;
  static inline const SkinModelPlacement kPreview{{0.0f, -90.0f, 0.0f}, 160.0f};

  // The fill of the bar shown with the profile at this stage (already past the cleared one).
  static FillRow RowFor(int stage);

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void LoadPreview(int idx);

  engine::Ref<engine::Object> Preview3D;
  engine::Ref<engine::UISprite> FillSprite;
  engine::Ref<NewResultManager> resultManager;

 private:
  engine::Routine StartProgress();
};

}  // namespace game
