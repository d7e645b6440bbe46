#include "run/ModelAnimator.h"

#include "engine/render/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(ModelAnimator);

void ModelAnimator::SetTrigger(const std::string& name) {
  triggers_.push_back(name);
  if (auto* animator = GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger(name);
}

}  // namespace game
