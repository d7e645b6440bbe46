/*
 * Drives GameManager through a run and checks what it leaves behind: profile values, log lines,
 * sounds played and scene objects. The profile and MainManager outlive any one manager, so a test
 * sets them first and then calls MakeManager, which picks the stage from them. Tests that look at
 * the built stage or its kind pass true to MakeManager. Those that need several managers destroy
 * each one before making the next, and delayed effects are reached by moving the clock with
 * Advance.
 */
#include "run/GameManager.h"

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "app/MainManager.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "profile/UserData.h"
#include "support/AssetFolder.h"

namespace game {
namespace {

class GameManagerTest : public RunFixture {};

TEST_F(GameManagerTest, BonusStageIsReportedWhileItsNumberIsAtMostTwenty) {
  // The literals decay to const char*, so both tuples have one type, as the braced list requires.
  // A bonus count of 3 is reported as (3 + 1) * 5 = 20, the last number reported; a count of 4
  // would give 25 and must log nothing. The stage number meanwhile goes from 104 back to 101.
  for (const auto& [countBonus, number, report] :
       {std::tuple{3, 104, "Report Analytic: BonusImpAfter20"}, std::tuple{4, 101, ""}}) {
    UserData::SetStage(30);
    // The stage is a bonus when it equals the stage set here, so both are 30.
    UserData::SetStageShowBonus(30);
    UserData::SetCountStageBonus(countBonus);
    // The capture must exist before MakeManager, because the stage name and the bonus report are
    // logged while the manager is being made.
    engine::LogCapture log;
    GameManager* manager = MakeManager(true);
    EXPECT_TRUE(manager->IsBonusStage());
    EXPECT_TRUE(log.Contains(fmt::format("# STAGE NAME: stage_{}", number)));
    // Counting by the prefix without its number also catches a report with a wrong number. An
    // empty report is recognised by its first character, since comparing pointers would not
    // compare text.
    EXPECT_EQ(log.Count("Report Analytic: BonusImpAfter"), *report == '\0' ? 0 : 1);
    if (*report != '\0') {
      EXPECT_TRUE(log.Contains(report));
    }
    engine::DestroyImmediate(&manager->GetObject());
  }
}

TEST_F(GameManagerTest, BuildsTheStagePrefabAndTheDebugLevelOnce) {
  testing_support::AssetFolder assets;
  assets.Write("Prefabs/Stages/stage_1.json", R"({"name": "stage_1"})");
  assets.Write("Prefabs/Stages/stage_7.json", R"({"name": "stage_7"})");
  UseAssets(assets.Path());
  GameManager* regular = MakeManager(true);
  ASSERT_NE(regular->Stage(), nullptr);
  EXPECT_EQ(regular->Stage()->Name(), "stage_1(Clone)");
  engine::DestroyImmediate(&regular->GetObject());

  // The debug index overrides the profile's stage for one manager: building uses it up and puts it
  // back to -1, and no stage name is logged on this path.
  MainManager::Instance()->DebugLevelIndex = 7;
  engine::LogCapture log;
  GameManager* debug = MakeManager(true);
  ASSERT_NE(debug->Stage(), nullptr);
  EXPECT_EQ(debug->Stage()->Name(), "stage_7(Clone)");
  EXPECT_EQ(MainManager::Instance()->DebugLevelIndex, -1);
  EXPECT_FALSE(log.Contains("# STAGE NAME"));
}

TEST_F(GameManagerTest, EveryFoodAfterAMultipleOfSixPlaysTheSecondBite) {
  GameManager* manager = MakeManager();
  std::vector<int> secondBites;
  for (int food = 1; food <= 13; ++food) {
    const int before = Played("eat_02");
    manager->AddScoreFood();
    if (Played("eat_02") > before) secondBites.push_back(food);
  }
  // The second bite depends on the count before the food is added: 0, 6 and 12 are multiples of
  // six, so foods 1, 7 and 13 play it while food 6 does not.
  EXPECT_EQ(secondBites, (std::vector<int>{1, 7, 13}));
  EXPECT_EQ(Played("eat_01"), 13);
  EXPECT_EQ(stopped_.size(), 3u);
  EXPECT_EQ(manager->_score(), 13);
}

TEST_F(GameManagerTest, CounterShowsGemsAndShiftsLeftAsItWidens) {
  GameManager* manager = MakeManager();
  engine::Object* label = engine::Object::Create("ScoreText");
  label->GetTransform().SetLocalPosition({10.0f, 400.0f, 0.0f});
  manager->ScoreText = label;
  // Each shift adds to the one before, and happens only when a digit is gained: 10 - 10 = 0 at 10
  // gems, 0 - 25 = -25 at 100, -25 - 25 = -50 at 1000. The 9 and 99 rows pin the position just
  // before a change, and the list must ascend because gems are only ever added.
  const std::vector<std::pair<int, float>> shifts = {{9, 10.0f}, {10, 0.0f}, {99, 0.0f}, {100, -25.0f}, {1000, -50.0f}};
  for (const auto& [gems, x] : shifts) {
    while (manager->_coin() < gems) manager->AddGem();
    EXPECT_EQ(manager->ScoreTextValue(), std::to_string(gems));
    EXPECT_EQ(label->GetTransform().LocalPosition().x, x) << gems << " gems";
    EXPECT_EQ(label->GetTransform().LocalPosition().y, 400.0f);
  }
}

TEST_F(GameManagerTest, KeyFliesIntoTheBarOnlyWhileItHasRoom) {
  GameManager* manager = MakeManager();
  // Three keys fill the bar, so this key is refused, even before an icon or bar has been assigned.
  UserData::SetKeyCount(3);
  manager->AddKey();
  EXPECT_FALSE(manager->WasGetKey());

  UserData::SetKeyCount(2);
  engine::Object* icon = engine::Object::Create("KeyIcon");
  icon->SetActive(false);
  engine::Object* bar = engine::Object::Create("KeyMenu");
  manager->KeyIcon = icon;
  manager->KeyMenu = bar;
  manager->AddKey();
  EXPECT_TRUE(manager->WasGetKey());
  EXPECT_TRUE(icon->ActiveSelf());
  // After one second the icon already hangs under the bar, but the key is not yet counted. The
  // count rises only when the flight finishes, within the next 0.3 seconds.
  Advance(1.0);
  EXPECT_EQ(icon->GetTransform().Parent(), &bar->GetTransform());
  EXPECT_EQ(UserData::KeyCount(), 2);
  EXPECT_FALSE(manager->KeyWasAdded()) << "a quit now has no key to take back";
  Advance(0.3);
  EXPECT_EQ(UserData::KeyCount(), 3);
  EXPECT_TRUE(manager->KeyWasAdded());
  EXPECT_NEAR(icon->GetTransform().LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(GameManagerTest, EffectPoolsAreMadeAtTheStartAndReusedInTurn) {
  GameManager* manager = MakeManager();
  manager->GameStart();
  ASSERT_EQ(manager->GetFoodEffectList.size(), 3u);
  EXPECT_EQ(manager->HitBlock.size(), 3u);
  EXPECT_EQ(manager->HitBlockRed.size(), 2u);
  EXPECT_EQ(manager->HitBlockSilver.size(), 2u);
  // Four bites go round a pool of three: z 0, 10 and 20 use entries 0 to 2, then z 30 moves entry
  // 0 again. That entry has therefore played twice and the last one once.
  for (int bite = 0; bite < 4; ++bite) manager->ShowFoodEffect({0.0f, 0.0f, 10.0f * bite});
  EffectParticle* first = manager->GetFoodEffectList[0].Get();
  EXPECT_EQ(first->GetTransform().Position().z, 30.0f);
  EXPECT_EQ(first->ParticleList[0]->PlayCount(), 2);
  EXPECT_EQ(manager->GetFoodEffectList[2]->ParticleList[0]->PlayCount(), 1);
}

TEST_F(GameManagerTest, StartsOnceWithItsReports) {
  GameManager* manager = MakeManager();
  int starts = 0;
  manager->OnGameStart.Add([&] { ++starts; });
  engine::LogCapture log;
  manager->GameStart();
  // The second call must change nothing, neither raising the event nor sending the reports again.
  manager->GameStart();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(manager->state, GameManager::State::Playing);
  EXPECT_EQ(log.Count("Report Analytic: GamePlayCount"), 1);
  EXPECT_EQ(log.Count("Report Analytic: FirstPlayCount"), 1);
}

struct EndCase {
  const char* what;
  int startStage;  // 6 is the stage the fresh profile offers as a bonus
  int startJump;
  bool clear;
  // Profile values expected after the end. A bonus keeps the stage, moves the next offer from 6 to
  // 11 and sets the jump flag, whether cleared or failed.
  int stage, showBonus, countBonus, isJump, countJump;
  // Null when the end must send no clear report.
  const char* report;
};

TEST_F(GameManagerTest, EndAdvancesTheProfileOnceByTheStageKind) {
  const EndCase cases[] = {
      {"regular clear", 4, 0, true, 5, 6, 0, 0, 0, "Report Analytic: Lv_4_Clear"},
      {"jump clear", 7, 1, true, 8, 6, 0, 0, 1, "Report Analytic: Lv_7_Clear"},
      {"regular fail", 4, 0, false, 4, 6, 0, 0, 0, nullptr},
      {"bonus clear", 6, 0, true, 6, 11, 1, 1, 0, "Report Analytic: BonusClearAfter5"},
      {"bonus fail", 6, 0, false, 6, 11, 1, 1, 0, nullptr},
      // A jump stage built in place of an offered bonus still ends as the bonus.
      {"jump on a bonus, clear", 6, 1, true, 6, 11, 1, 1, 0, "Report Analytic: BonusClearAfter5"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset, the counts left by one case would carry into the next.
    UserData::ResetProfile();
    UserData::SetStage(c.startStage);
    UserData::SetIsStageJump(c.startJump);
    GameManager* manager = MakeManager(true);
    int ends = 0;
    manager->OnGameEnd.Add([&](bool) { ++ends; });
    engine::LogCapture log;
    manager->GameStart();
    manager->End(c.clear, 2.0f);
    // The opposite result is passed on purpose: the first end must stand, with one event and the
    // profile advanced once.
    manager->End(!c.clear, 2.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(manager->IsClear(), c.clear);
    EXPECT_EQ(UserData::Stage(), c.stage);
    EXPECT_EQ(UserData::StageShowBonus(), c.showBonus);
    EXPECT_EQ(UserData::CountStageBonus(), c.countBonus);
    EXPECT_EQ(UserData::IsStageJump(), c.isJump);
    EXPECT_EQ(UserData::CountStageJump(), c.countJump);
    // The two patterns never match the same line, as the bonus report has no underscore before
    // "Clear", so their sum is the number of clear reports.
    EXPECT_EQ(log.Count("_Clear") + log.Count("BonusClearAfter"), c.report != nullptr ? 1 : 0);
    if (c.report != nullptr) {
      EXPECT_TRUE(log.Contains(c.report));
    }
    engine::DestroyImmediate(&manager->GetObject());
  }
}

TEST_F(GameManagerTest, FailedBonusMakesTheNextRunAJumpStage) {
  UserData::SetStage(6);
  GameManager* bonus = MakeManager(true);
  ASSERT_TRUE(bonus->IsBonusStage());
  bonus->GameStart();
  bonus->End(false, 2.0f);
  engine::DestroyImmediate(&bonus->GetObject());

  engine::LogCapture log;
  GameManager* next = MakeManager(true);
  // The failed bonus left the stage at 6 but moved the offer to 11 and set the jump flag, so this
  // manager builds a jump stage, not the bonus again.
  EXPECT_TRUE(log.Contains("# STAGE NAME: stage_41"));
  EXPECT_FALSE(next->IsBonusStage());
  ASSERT_NE(next->Stage(), nullptr);
  EXPECT_EQ(next->Stage()->Name(), "stage_41(Clone)");
}

TEST_F(GameManagerTest, ResultOpensAfterTheDelayKeepingTheCountersOnAFailure) {
  GameManager* manager = MakeManager();
  engine::Object* result = engine::Object::Create("ResultUI");
  result->SetActive(false);
  engine::Object* counter = engine::Object::Create("ScoreText");
  manager->ResultUI = result;
  manager->ScoreText = counter;
  manager->GameStart();
  engine::LogCapture log;
  manager->End(false, 2.0f);
  // The two steps straddle the 2.0 second delay: still closed at 1.9, open by 2.1.
  Advance(1.9);
  EXPECT_FALSE(result->ActiveSelf());
  Advance(0.2);
  EXPECT_TRUE(result->ActiveSelf());
  EXPECT_EQ(counter->GetTransform().Parent(), &result->GetTransform());
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("原游戏插屏"));
}

TEST_F(GameManagerTest, NextSpecialSkinTargetNeverRepeatsAndTakesTheLastOneLeft) {
  UserData::SetStage(3);
  GameManager* manager = MakeManager();
  // Starting from the profile's own target means the first draw is checked for a repeat too.
  int previous = UserData::NextTargetSpecialSkinIdx();
  for (int draw = 0; draw < 50; ++draw) {
    manager->FindNextSkinTarget();
    const int target = UserData::NextTargetSpecialSkinIdx();
    EXPECT_GE(target, 9);
    EXPECT_LE(target, 17);
    EXPECT_NE(target, previous);
    previous = target;
  }
  // With skins 9 to 16 unlocked, 17 is the only candidate left, so here the target may stay the
  // same.
  for (int skin = 9; skin <= 16; ++skin) UserData::SetSkinUnlocked(skin, true);
  UserData::SetNextTargetSpecialSkinIdx(17);
  manager->FindNextSkinTarget();
  EXPECT_EQ(UserData::NextTargetSpecialSkinIdx(), 17);
}

}  // namespace
}  // namespace game
