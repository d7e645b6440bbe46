#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

// Makes room for the notch of screens taller than 2:1, once, when created: the top bar's objects
// move down out of it and the others listed move by the full or half height of the notch.
class TopBarIphoneX : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> ListObject;
  std::vector<engine::Ref<engine::Object>> ListObjectMoveUp;
  std::vector<engine::Ref<engine::Object>> ListObjectMoveUpHalf;
  std::vector<engine::Ref<engine::Object>> ListObjectMoveDownHalf;

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

 private:
  static void MoveUp(const std::vector<engine::Ref<engine::Object>>& objects, float distance);
};

}  // namespace game
