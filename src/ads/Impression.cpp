/*
 * Sends an "impression" design event at every enable, so hiding and showing the object reports
 * again, with the sort and position held in its fields.
 */
#include "ads/Impression.h"

#include "ads/TumblyAnalyticsManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(Impression);

void Impression::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("sort", sort);
  visitor.Field("position", position);
}

void Impression::OnEnable() { TumblyAnalyticsManager::DesignEvent(TumblyLogType::TumblySdk, sort, "impression", position); }

}  // namespace game
