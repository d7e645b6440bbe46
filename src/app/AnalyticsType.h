/*
 * Names the analytics choices, none or GravityEngine, with fixed values.
 */
#pragma once

namespace game {

enum class AnalyticsType { NoAnalytics = 0, GravityEngine = 1 };

}  // namespace game
