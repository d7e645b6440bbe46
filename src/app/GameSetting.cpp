/*
 * Passes both scene-set fields to the visitor, each under the key that the scene data uses.
 */
#include "app/GameSetting.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(GameSetting);

void GameSetting::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("appChannelType", appChannelType);
  visitor.Field("analyticsType", analyticsType);
}

}  // namespace game
