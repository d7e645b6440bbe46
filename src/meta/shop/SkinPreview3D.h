#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITweenRotation.h"
#include "engine/ui/UITweenScale.h"

namespace game {

// The shop's turntable: the selected skin's model, large, turning on the panel. A model is
// loaded only when the skin on show changes.
class SkinPreview3D : public engine::Component {
 public:
  static constexpr float kScale = 340.0f;

  void Visit(engine::FieldVisitor& visitor) override;

  void ShowCharaIdx(int idx);
  void LoadSkinChara(int idx);
  void HidePreview();
  void ScaleUpCharaWhenOpenSkinFirstTime();

  engine::Ref<engine::Object> CharaPreviewParrent;
  engine::Ref<engine::UITweenRotation> tweenRotation;
  engine::Ref<engine::UITweenScale> tweenScale;
  int LastIdx = -1;
  // A tall screen's panel sits higher and shows the model larger; how much is the panel's layout.
  float TallScreenScale = 440.0f;
  float TallScreenHolderY = 200.0f;
  // How many models the preview has loaded: a reopening on the same skin loads none.
  int LoadCount() const { return loads_; }

 private:
  void ClearHolder();

  int loads_ = 0;
};

}  // namespace game
