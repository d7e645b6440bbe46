#pragma once
#include <array>
#include <functional>
#include <string>

#include "ads/TumblySingleton.h"
#include "profile/DateTime.h"

namespace game {

// Plans the return reminders once the player leaves the game (the application loses focus):
// one for tomorrow, three at lunchtime on days 3, 5 and 7 and three in the evening on days 4, 6
// and 8. Planning happens once per manager until CancelAllNotifications re-arms it; the texts
// take turns, and where the turn stands survives restarts.
class LocalNotificationManager : public TumblySingleton<LocalNotificationManager> {
 public:
  // The encrypted preference holding the index of the text used last.
  static constexpr const char* kFlagKey = "NotificationFlg";

  // Local "now" for the planning; tests pass a fixed time, an empty source restores the clock.
  using NowSource = std::function<DateTime()>;
  static void SetNowSource(NowSource source);

  // The device's notification service. This build has none: each reminder is written to the
  // host call log (title, message, local trigger time, daily repeat), so a run shows its plan.
  static void SendLocalNotification(const std::string& title, const std::string& message, const DateTime& trigger,
                                    bool isRepeatDay);

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;

  // An empty message skips its group.
  void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                   const std::string& day468Msg, bool isRepeatDay);
  void CancelAllNotifications() { canAddFlg_ = true; }
  // The next text in turn (not random, whatever the name says).
  std::string RandomString();

  bool CanAdd() const { return canAddFlg_; }

 private:
  std::array<std::string, 2> notiStr_{"0", "1"};
  bool canAddFlg_ = false;
};

}  // namespace game
