#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenScale.h"
#include "run/RunScreens.h"

namespace game {

// The run screen's three keys: full ones lit, the newest one pulsing when it arrives, all three
// pulsing once the chest room is due.
class KeyManager : public engine::Component, public KeyBar {
 public:
  static constexpr int kSlots = 3;
  static constexpr const char* kFullSprite = "icon_key";
  static constexpr const char* kEmptySprite = "icon_key_none";

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  void UpdateKeySprite(int totalKey, bool needAnim);
  void UpdateKey(int value, bool needAnim) override;
  glm::vec3 EmptyPos() const override;

  int TotalKey() const { return totalKey_; }
  void SetTotalKey(int value) { totalKey_ = value; }

  std::vector<engine::Ref<engine::UISprite>> KeyList;
  std::vector<engine::Ref<engine::UITweenScale>> KeyScale;

 private:
  void Pulse(int slot);

  int totalKey_ = 0;
};

}  // namespace game
