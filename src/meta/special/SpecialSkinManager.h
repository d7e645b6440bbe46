#pragma once
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITweenScale.h"
#include "meta/skins/SkinModel.h"

namespace game {

class NewResultManager;

// The special-skin offer: a large model of the skin being earned, "Use" for a video after 1 s and
// "No thanks" 2 s later. Taking it wears the skin at once; either way control goes back to the
// result screen, or to a new run after a skipped stage.
class SpecialSkinManager : public engine::Component {
 public:
  static constexpr float kDimLight = 0.25f;
  static constexpr float kLight = 0.9f;
  static constexpr float kUseAfter = 1.0f;
  static constexpr float kNoThanksAfter = 2.0f;
  static inline const SkinModelPlacement kPreview{{0.0f, -200.0f, 0.0f}, 400.0f};

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  void ShowSpecialSkin();
  // Shows the skin's model; nothing is stored yet.
  void UnlockSkin(int idx);
  void UseSkin();
  void NoThanks();
  void BackToResult();

  engine::Ref<NewResultManager> resultManager;
  engine::Ref<engine::Object> Preview3D;
  engine::Ref<engine::Object> ButtonUse;
  engine::Ref<engine::Object> ButtonNoThanks;
  engine::Ref<engine::UITweenScale> tweenScaleShow;
  int UnlockedIdx = 0;
  bool IsLastSpecialSkin = false;
  bool IsClosed = false;
  engine::Ref<engine::Light> mainLight;

 private:
  engine::Routine RevealButtons();
  engine::Routine HandBack();
  void SetLight(float intensity);
};

}  // namespace game
