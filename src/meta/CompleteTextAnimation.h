#pragma once
#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweenScale.h"

namespace game {

// The clear banner's text: once the banner has grown in, one letter at a time lights up in gold,
// moving on every tenth frame.
class CompleteTextAnimation : public engine::Component {
 public:
  static constexpr int kFramesPerStep = 10;
  static inline const std::array<std::string, 7> TextColor = {
      "[ffd52d]C[ffffff]LEAR!!", "C[ffd52d]L[ffffff]EAR!!", "CL[ffd52d]E[ffffff]AR!!", "CLE[ffd52d]A[ffffff]R!!",
      "CLEA[ffd52d]R[ffffff]!!", "CLEAR[ffd52d]![ffffff]!", "CLEAR![ffd52d]!"};

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::UILabel> myLabel;
  engine::Ref<engine::UITweenScale> ParentScale;
  // -1 while stopped.
  int frameIndex = -1;

 private:
  engine::Routine WaitForBanner();
};

}  // namespace game
