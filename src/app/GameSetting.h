#pragma once
#include "app/AnalyticsType.h"
#include "app/ChannelType.h"
#include "app/SingletonComponent.h"

namespace game {

// The build's channel and analytics choice, set on the scene object ("appChannelType" and
// "analyticsType" as enumeration numbers). The channel SDK's managers ask it which
// implementation to use.
class GameSetting : public SingletonComponent<GameSetting> {
 public:
  ChannelType appChannelType = ChannelType::Android;
  AnalyticsType analyticsType = AnalyticsType::NoAnalytics;

  bool IsWeiXin() const { return appChannelType == ChannelType::WeiXin; }
  bool IsTiKTok() const { return appChannelType == ChannelType::TiKTok; }
  bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
  bool isGravityEngine() const { return analyticsType == AnalyticsType::GravityEngine; }

  void Visit(engine::FieldVisitor& visitor) override;
};

}  // namespace game
