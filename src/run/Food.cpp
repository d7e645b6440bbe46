/*
 * Hides the placeholder on waking, loads a randomly chosen food prefab and parents a copy of it to
 * this piece, then prepares the tweens that later pull and shrink it.
 */
#include "run/Food.h"

#include <fmt/format.h>

#include "app/Define.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "run/RunTween.h"

namespace game {

REGISTER_COMPONENT(Food);

void Food::Visit(engine::FieldVisitor& visitor) { visitor.Field("baseFood", baseFood); }

void Food::Awake() {
  if (baseFood) baseFood->SetActive(false);
  const auto& names = Define::FoodPrefabsName;
  const std::string_view name = names[engine::Random::Range(0, static_cast<int>(names.size()))];
  // If the prefab fails to load, model_ stays empty, and the scale tween is neither prepared here
  // nor begun in ScaleDownChildren.
  if (const auto prefab = engine::Resources::Load<engine::Object>(fmt::format("Prefabs/Foods/{}", name))) {
    model_ = engine::Instantiate(*prefab, &GetTransform());
  }
  // The magnet's pull tweens, made with the piece rather than mid-run.
  RunTween::Prepare(GetObject(), TweenKind::Position);
  if (model_) RunTween::Prepare(*model_, TweenKind::Scale);
}

void Food::ScaleDownChildren() {
  // Only the model shrinks, so the piece's own transform keeps its scale.
  if (model_) RunTween::Begin(*model_, TweenKind::Scale, glm::vec3(0.0f), 0.25f);
}

}  // namespace game
