/*
 * Writes each report to the log as an info line; the store page and review calls return without
 * doing anything.
 */
#include "ads/CommonNativeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(CommonNativeManager);

void CommonNativeManager::ReportAnalytic(const std::string& key) { engine::Log::Info("Report Analytic: " + key); }

void CommonNativeManager::ShowAppStoreInApp(const std::string& /*id*/) {}

void CommonNativeManager::ShowReviewPopUp() {}

}  // namespace game
