/*
 * Plans reminders when the application loses focus. OnApplicationFocus draws three texts through
 * RandomString, which keeps its turn in CryptoPrefs, and AddCommonLocalNotifications turns them
 * into dated reminders. Awake loads the texts and Start arms the planning, so a loss of focus
 * before Start plans nothing. The dates are worked out in local ticks from a single reading of the
 * clock.
 */
#include "ads/LocalNotificationManager.h"

#include <cstdint>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "ads/CryptoPrefs.h"
#include "app/Localization.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "sdk/channels/ost/standin/HostCallLog.h"

namespace game {

REGISTER_COMPONENT(LocalNotificationManager);

namespace {

constexpr std::int64_t kTicksPerHour = 3600 * DateTime::TicksPerSecond;
constexpr std::int64_t kTicksPerMinute = 60 * DateTime::TicksPerSecond;
// Before this hour a player is still up from the day before.
constexpr int kMorningHour = 6;
constexpr int kLateHour = 22;

LocalNotificationManager::NowSource& CurrentNowSource() {
  static LocalNotificationManager::NowSource source;
  return source;
}

DateTime LocalNow() {
  const auto& source = CurrentNowSource();
  // A test's time is converted to local as well, since the hour and midnight are taken straight
  // from the ticks.
  return source ? source().ToLocal() : DateTime::Now();
}

// Midnight `days` after the date of `now`, plus the time of day.
DateTime OnDay(const DateTime& now, int days, int hour, int minute) {
  // The remainder is the time elapsed since midnight, so subtracting it leaves the start of the
  // date.
  const std::int64_t midnight = now.Ticks() - now.Ticks() % DateTime::TicksPerDay;
  return DateTime(midnight + days * DateTime::TicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute,
                  DateTime::Kind::Local);
}

DateTime TomorrowReminder(const DateTime& now, int hour) {
  // At 02:00 the reminder falls at 22:00 on the same date, and at 23:10 at 22:00 on the next.
  // Anything between keeps its time of day: 14:30 gives 14:30 tomorrow, and 22:40 still counts as
  // hour 22 and gives 22:40.
  if (hour < kMorningHour) return OnDay(now, 0, kLateHour, 0);
  if (hour > kLateHour) return OnDay(now, 1, kLateHour, 0);
  return DateTime(now.Ticks() + DateTime::TicksPerDay, DateTime::Kind::Local);
}

}  // namespace

void LocalNotificationManager::SetNowSource(NowSource source) { CurrentNowSource() = std::move(source); }

void LocalNotificationManager::SendLocalNotification(const std::string& title, const std::string& message,
                                                     const DateTime& trigger, bool isRepeatDay) {
  HostCallLog::Record("DeviceNotifications", "SendLocalNotification",
                      nlohmann::json::array({title, message, trigger.ToIsoText(), isRepeatDay}));
}

void LocalNotificationManager::Awake() {
  // Translated once here, so a later change of language does not reach these texts, whereas the
  // title is translated at planning.
  notiStr_ = {Localization::Translate("Notification/SignIn"), Localization::Translate("Notification/Offline")};
}

void LocalNotificationManager::Start() { canAddFlg_ = true; }

void LocalNotificationManager::OnApplicationFocus(bool focused) {
  if (focused) return;
  // Drawn in this order, each one turning the text index on.
  const std::string morrow = RandomString();
  // With two texts and a stored index of 0, the draws give 1, 0, 1: the first and third groups
  // share a text, and the next loss of focus starts at 0. The turn moves on even when nothing gets
  // planned.
  const std::string day357 = RandomString();
  const std::string day468 = RandomString();
  AddCommonLocalNotifications(morrow, day357, day468, true);
}

std::string LocalNotificationManager::RandomString() {
  // A missing or unreadable entry reads as 0, so the very first draw returns text 1.
  int flag = CryptoPrefs::GetInt(kFlagKey, 0) + 1;
  // A stored index out of range (an older build, a hand edit) starts the turn again.
  if (flag < 0 || flag >= static_cast<int>(notiStr_.size())) flag = 0;
  // Saved at each draw, so the next draw, or the next run once the store is saved, continues from
  // here.
  CryptoPrefs::SetInt(kFlagKey, flag);
  return notiStr_[flag];
}

void LocalNotificationManager::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                                           const std::string& day468Msg, bool isRepeatDay) {
  engine::Log::Info("AddCommonLocalNotifications {}", canAddFlg_ ? "True" : "False");
  if (!canAddFlg_) return;
  // Disarmed before sending, so later losses of focus do not add up to seven more reminders each.
  canAddFlg_ = false;
  const DateTime now = LocalNow();
  const int hour = static_cast<int>(now.Ticks() % DateTime::TicksPerDay / kTicksPerHour);
  // A loss of focus in the small hours counts as the day before.
  const int dayBack = hour < kMorningHour ? 1 : 0;
  const std::string title = Localization::Translate("AppName");
  if (!morrowMsg.empty()) SendLocalNotification(title, morrowMsg, TomorrowReminder(now, hour), isRepeatDay);
  if (!day357Msg.empty()) {
    // Days count from today as 0, so 2 is the day after tomorrow. At 02:00 dayBack is 1 and the
    // first one falls on tomorrow's date at 12:15.
    for (const int days : {2, 4, 6}) SendLocalNotification(title, day357Msg, OnDay(now, days - dayBack, 12, 15), isRepeatDay);
  }
  if (!day468Msg.empty()) {
    // These evenings lie between and after the lunchtime dates, so the two groups never share a
    // date.
    for (const int days : {3, 5, 7}) SendLocalNotification(title, day468Msg, OnDay(now, days - dayBack, 18, 15), isRepeatDay);
  }
}

}  // namespace game
