/*
 * Feeds damaged profiles to the game's normal start, play and quit sequence. One test stores
 * single unreadable values and expects defaults, one warning and a repaired store after saving.
 * The other flips random bits in a real SQLite file and asks only that the sequence runs through.
 * Both make UserData forget its cached values after the damage, since otherwise memory and not the
 * store would answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/LogCapture.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePrefsBackend.h"
#include "profile/UserData.h"
#include "profile/UserDataProperties.h"
#include "run/StageChoice.h"
#include "support/FreshProfile.h"
#include "support/TempDir.h"

namespace game {
namespace {

using engine::Prefs;
using engine::PrefValue;

class DamagedProfileTest : public support::FreshProfile {
 protected:
  // Runs even when an assertion ends a test early, so no later test inherits a store in a
  // temporary folder that has gone.
  ~DamagedProfileTest() override { Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>()); }
};

// Everything the game does with its profile between a start and a quit.
void PlayAndQuit() {
  UserDataProperties::Show();
  StageChooser::Choose(StageChooser::FromProfile());
  // Raising the score by one makes the save visible: a score that fell back to 0 must read as 1
  // afterwards.
  UserData::SetHighScore(UserData::HighScore() + 1);
  UserData::AdvanceStage(UserData::Stage() == UserData::StageShowBonus());
  UserData::Save();
}

TEST_F(DamagedProfileTest, AnUnreadableCachedValueReadsAsItsDefaultWithOneWarning) {
  struct Case {
    const char* key;
    PrefValue stored;
  };
  // Some entries are text that does not decode, others have an unexpected type, such as 1.5f. The
  // text "-1" and the nineteen-digit one are well-formed numbers, yet they must fall back to the
  // default too.
  const std::vector<Case> cases = {
      {"HIGH_SCORE_KEY", std::string()},
      {"HIGH_SCORE_KEY", std::string("AAAA")},
      {"HIGH_SCORE_KEY", std::string("!!notbase64")},
      {"HIGH_SCORE_KEY", 7},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", std::string("abc")},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", std::string("-1")},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", std::string("4611686018427387903")},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", -1},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", 1.5f},
  };
  const DateTime defaultTime = DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local);
  for (const Case& sample : cases) {
    // The index tells which type is stored, which separates the text "-1" from the number -1 in a
    // failure message.
    SCOPED_TRACE(sample.key + std::string(" ") + std::to_string(sample.stored.index()));
    Prefs::DeleteAll();
    // Written straight to the backend, because the UserData setters would store a well-formed
    // value.
    Prefs::Backend().Apply({false, {{sample.key, sample.stored}}});
    UserData::ForgetCachedValues();
    engine::LogCapture log;
    EXPECT_EQ(UserData::HighScore(), 0);
    EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), defaultTime);
    PlayAndQuit();
    // The damaged value is asked for before and during play, but only one warning may come of it.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(sample.key));
    EXPECT_TRUE(log.Contains("UserData saved"));
    UserData::ForgetCachedValues();
    EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), defaultTime) << "the save repaired it";
    EXPECT_EQ(UserData::HighScore(), 1);
  }
}

// A real profile file, with random bits flipped in it: the game may lose the damaged values, but
// it opens, plays and saves.
TEST_F(DamagedProfileTest, RandomBitFlipsInTheStoreFileNeverStopTheGame) {
  testing_support::TempDir folder;
  const std::filesystem::path file = folder / engine::SqlitePrefsBackend::kFileName;
  Prefs::Use(std::make_unique<engine::SqlitePrefsBackend>(file));
  UserDataProperties::Set("Coins", "1234");
  UserDataProperties::Set("Stage", "17");
  UserDataProperties::Set("StageShowBonus", "21");
  UserDataProperties::Set("GoalValue", "0.3");
  UserDataProperties::Set("IsMute", "true");
  UserDataProperties::Set("PlayCount", "40");
  UserDataProperties::Set("ABTestPattern", "groupB");
  UserData::SetHighScore(250);
  UserData::SetSkinUnlocked(4, true);
  ASSERT_TRUE(UserData::Save());
  Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  std::ifstream in(file, std::ios::binary);
  const std::string original(std::istreambuf_iterator<char>(in), {});
  ASSERT_GT(original.size(), 0u);

  // The seed is the loop number, so a failing round can be repeated from its trace alone.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::string damaged = original;
    const int flips = std::uniform_int_distribution<int>(1, 8)(random);
    for (int flip = 0; flip < flips; ++flip) {
      const std::size_t at = std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random);
      // Flips exactly one bit: 0x41 with bit 2 chosen becomes 0x45. The same bit can be drawn
      // twice, which undoes the flip.
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
    }
    // Clears the whole folder and not just the store, since a journal left by SQLite from the
    // previous round could be applied to the new file.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      std::filesystem::remove(entry.path());
    }
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the backend opens the file.
    std::ofstream(file, std::ios::binary) << damaged;
    Prefs::Use(std::make_unique<engine::SqlitePrefsBackend>(file));
    UserData::ForgetCachedValues();
    // No values are checked afterwards, as any of them may be lost; a crash or an escaping
    // exception is what fails the round.
    PlayAndQuit();
    Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  }
}

}  // namespace
}  // namespace game
