/*
 * Checks when the come-back reminders are planned, for what times and with which texts. A test
 * fixes the clock, makes the application lose focus, and reads the reminders from the log of host
 * calls. A full plan has seven, in a fixed order: one for tomorrow, three at lunch and three in
 * the evening. The manager plans once and must be re-armed by CancelAllNotifications before it
 * plans again, while the turn of the texts is kept in CryptoPrefs and outlives the manager.
 */
#include "ads/LocalNotificationManager.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/CryptoPrefs.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/channels/ost/standin/HostCallLog.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

constexpr const char* kSignIn = "Today's coins are waiting for you. Come back and roll!";
constexpr const char* kOffline = "Your snack ball misses you. A new stage is ready!";

struct Reminder {
  std::string message;
  std::string time;
};

// A started manager with a fixed local clock; the reminders it sends are read back from the host
// call log, as a tester would.
class LocalNotificationManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::DataFolder::Set(DataDir());
    // The log is a file that calls are appended to, so lines left from before would be counted as
    // this test's reminders.
    std::filesystem::remove(HostCallLog::Path());
    StartManager();
  }
  void TearDown() override {
    LocalNotificationManager::SetNowSource(nullptr);
    EngineFixture::TearDown();
    // The folder is reset after the base teardown, so anything stored during that teardown still
    // lands in the test's own folder.
    engine::DataFolder::Set("");
  }

  // The frame lets the component start before a test takes the focus away.
  void StartManager() {
    manager = engine::Object::Create("Tumbly")->AddComponent<LocalNotificationManager>();
    AdvanceFrames(1);
  }
  static void SetNow(int year, int month, int day, int hour, int minute) {
    const DateTime now = DateTime::FromParts(year, month, day, hour, minute, 0, DateTime::Kind::Local);
    // The lambda keeps its own copy of the time, so the clock stands still until SetNow is called
    // again.
    LocalNotificationManager::SetNowSource([now] { return now; });
  }
  // Focus is given back at once, so the next call is a fresh loss.
  static void LoseFocus() {
    engine::Application::Focus(false);
    engine::Application::Focus(true);
  }

  // If the log does not exist the stream fails to open and the result is empty, which reads as no
  // calls made. A line that is not JSON throws and fails the test.
  static std::vector<nlohmann::json> HostCalls() {
    std::vector<nlohmann::json> calls;
    std::ifstream file(HostCallLog::Path());
    for (std::string line; std::getline(file, line);) calls.push_back(nlohmann::json::parse(line));
    return calls;
  }
  static std::vector<Reminder> Reminders() {
    std::vector<Reminder> reminders;
    for (const auto& call : HostCalls()) {
      // Any other kind of host call fails here. Cancelling therefore has to leave no line, or the
      // tests that cancel and then count would break.
      EXPECT_EQ(call["method"], "SendLocalNotification");
      EXPECT_EQ(call["args"][0], "Snack Roll") << "the title is the app's name";
      reminders.push_back({call["args"][1], call["args"][2]});
    }
    return reminders;
  }
  static std::vector<std::string> Times() {
    std::vector<std::string> times;
    for (const auto& reminder : Reminders()) times.push_back(reminder.time);
    return times;
  }

  LocalNotificationManager* manager = nullptr;
};

TEST_F(LocalNotificationManagerTest, PlansTomorrowThenDays357AtLunchAndDays468InTheEvening) {
  // Today counts as day 1, so from 10 March day 3 is the 12th and day 8 is the 17th. At 05:30 the
  // day is still the 9th, which makes tomorrow the 10th and day 3 the 11th. The 22:59 and 23:30
  // rows show that the hour decides: 22:59 is kept for tomorrow, while 23:30 is pulled back to
  // 22:00.
  const struct {
    int month, day, hour, minute;
    std::vector<std::string> times;  // tomorrow, days 3/5/7, days 4/6/8
  } cases[] = {
      {3, 10, 10, 0,
       {"2026-03-11T10:00:00", "2026-03-12T12:15:00", "2026-03-14T12:15:00", "2026-03-16T12:15:00",
        "2026-03-13T18:15:00", "2026-03-15T18:15:00", "2026-03-17T18:15:00"}},
      // Late at night the reminder waits for tomorrow evening rather than the small hours.
      {3, 10, 23, 30,
       {"2026-03-11T22:00:00", "2026-03-12T12:15:00", "2026-03-14T12:15:00", "2026-03-16T12:15:00",
        "2026-03-13T18:15:00", "2026-03-15T18:15:00", "2026-03-17T18:15:00"}},
      {3, 10, 22, 59,
       {"2026-03-11T22:59:00", "2026-03-12T12:15:00", "2026-03-14T12:15:00", "2026-03-16T12:15:00",
        "2026-03-13T18:15:00", "2026-03-15T18:15:00", "2026-03-17T18:15:00"}},
      // Before six the night still belongs to the day before.
      {3, 10, 5, 30,
       {"2026-03-10T22:00:00", "2026-03-11T12:15:00", "2026-03-13T12:15:00", "2026-03-15T12:15:00",
        "2026-03-12T18:15:00", "2026-03-14T18:15:00", "2026-03-16T18:15:00"}},
      {3, 10, 6, 0,
       {"2026-03-11T06:00:00", "2026-03-12T12:15:00", "2026-03-14T12:15:00", "2026-03-16T12:15:00",
        "2026-03-13T18:15:00", "2026-03-15T18:15:00", "2026-03-17T18:15:00"}},
      // Across the end of a month and of the year.
      {12, 28, 23, 30,
       {"2026-12-29T22:00:00", "2026-12-30T12:15:00", "2027-01-01T12:15:00", "2027-01-03T12:15:00",
        "2026-12-31T18:15:00", "2027-01-02T18:15:00", "2027-01-04T18:15:00"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(HostCallLog::Path());
    // Without this only the first case would plan anything, because the same manager serves them
    // all.
    manager->CancelAllNotifications();
    SetNow(2026, c.month, c.day, c.hour, c.minute);
    LoseFocus();
    EXPECT_EQ(Times(), c.times) << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST_F(LocalNotificationManagerTest, TextsTakeTurnsAndASecondFocusLossPlansNothing) {
  SetNow(2026, 3, 10, 10, 0);
  engine::LogCapture log;
  LoseFocus();
  const std::vector<Reminder> first = Reminders();
  ASSERT_EQ(first.size(), 7u);
  // From a fresh profile the turn gives the texts 1, 0, 1 to the three groups.
  EXPECT_EQ(first[0].message, kOffline);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(first[i].message, kSignIn);
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(first[i].message, kOffline);
  EXPECT_EQ(HostCalls()[0]["args"][3], true) << "each reminder repeats daily";
  // Three draws that alternate end on the value they began with, so 1, 0, 1 leaves 1 stored and
  // the next loss starts from 0.
  EXPECT_EQ(CryptoPrefs::GetInt(LocalNotificationManager::kFlagKey), 1);
  EXPECT_TRUE(log.Contains("AddCommonLocalNotifications True"));

  LoseFocus();
  EXPECT_EQ(Reminders().size(), 7u) << "planned once per manager";
  EXPECT_TRUE(log.Contains("AddCommonLocalNotifications False"));
  // The turn moves on even when nothing is sent. The refused loss drew 0, 1, 0, so the plan after
  // the cancel starts with text 1 again.
  EXPECT_EQ(CryptoPrefs::GetInt(LocalNotificationManager::kFlagKey), 0) << "still drew 0, 1, 0";

  manager->CancelAllNotifications();
  LoseFocus();
  const std::vector<Reminder> again = Reminders();
  ASSERT_EQ(again.size(), 14u) << "re-armed";
  // The file was not cleared, so entries 0 to 6 are the first plan and the second begins at 7.
  EXPECT_EQ(again[7].message, kOffline);
  EXPECT_EQ(again[8].message, kSignIn);
}

TEST_F(LocalNotificationManagerTest, TheTurnSurvivesARestartAndAStrayStoredIndexStartsItAgain) {
  const struct {
    int stored;
    // A stored 0 is followed by text 1 and a stored 1 by text 0. Values outside that pair, such as
    // -7 and 40, lead to text 0 and never to an index past the two texts.
    const char* morrow;
  } cases[] = {{1, kSignIn}, {0, kOffline}, {-7, kSignIn}, {40, kSignIn}};
  SetNow(2026, 3, 10, 10, 0);
  for (const auto& c : cases) {
    std::filesystem::remove(HostCallLog::Path());
    // The old manager goes before the flag is written and the new one starts after it, so the new
    // one can know the turn only from storage. StartManager also replaces the pointer that has
    // just become stale.
    engine::DestroyImmediate(&manager->GetObject());
    CryptoPrefs::SetInt(LocalNotificationManager::kFlagKey, c.stored);
    StartManager();
    LoseFocus();
    const std::vector<Reminder> reminders = Reminders();
    ASSERT_EQ(reminders.size(), 7u) << c.stored;
    EXPECT_EQ(reminders[0].message, c.morrow) << c.stored;
  }
}

TEST_F(LocalNotificationManagerTest, AnEmptyMessageSkipsItsGroup) {
  SetNow(2026, 3, 10, 10, 0);
  // Tomorrow and the evening have no text, so just the three lunch reminders are left. The last
  // argument is passed on as the repeat flag.
  manager->AddCommonLocalNotifications("", "lunch", "", false);
  const auto calls = HostCalls();
  ASSERT_EQ(calls.size(), 3u);
  for (const auto& call : calls) {
    EXPECT_EQ(call["args"][1], "lunch");
    EXPECT_EQ(call["args"][3], false);
  }
}

}  // namespace
}  // namespace game
