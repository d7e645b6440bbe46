/*
 * Checks the views and start-up code around ads: pop-ups, banner frames, the title and publisher
 * buttons, and the manager that counts launches and asks for interstitials. Taps from the fixture
 * go through the same screen the views appear on, so a pop-up can be shown to hold them back from
 * what lies behind. The fixture's channel keeps counts of banners and interstitials shown, and the
 * tests compare those with what was asked for.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/BotBanner.h"
#include "ads/CryptoPrefs.h"
#include "ads/FollowUsView.h"
#include "ads/TBButton.h"
#include "ads/TitleAdButtonAssistant.h"
#include "ads/TopBanner.h"
#include "ads/TumblyAdManager.h"
#include "ads/TumblyManager.h"
#include "ads/TumblyUtils.h"
#include "app/Localization.h"
#include "app/MainManager.h"
#include "engine/core/LogCapture.h"

namespace game {
namespace {

using AdViewsTest = AdsFixture;

TEST_F(AdViewsTest, PopUpRunsItsCallbackOnceOnOkAndKeepsTapsFromTheScreenBehind) {
  int behind = 0;
  MakeButton<ButtonAssistant>("Behind", {120, -120})->onClick.Add([&] { ++behind; });
  int oks = 0;
  engine::LogCapture capture;
  // With true for the second argument and false for the last, the pop-up offers Cancel and a close
  // button. The second pop-up swaps the two values and has neither.
  PopupView* popup = PopupView::Show([&] { ++oks; }, true, "Hello", false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(capture.CountAt(engine::LogLevel::Error), 0);
  EXPECT_EQ(popup->Text(), "Hello");
  EXPECT_TRUE(popup->ShowsCancel());
  EXPECT_TRUE(popup->ShowsClose());
  Tap({-120, -120});  // Cancel closes without the callback
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(oks, 0);
  EXPECT_EQ(behind, 0);

  PopupView::Show([&] { ++oks; }, false, "Again", true);
  EXPECT_FALSE(Popup()->ShowsCancel());
  EXPECT_FALSE(Popup()->ShowsClose());
  Tap({0, 300});   // on the dimmer, off the panel
  Tap({0, -120});  // the single OK sits in the middle
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(behind, 0);
  AdvanceFrames(1);
  EXPECT_EQ(Popup(), nullptr);
  // Now that the pop-up is gone, a tap on the button behind must count. This shows that the zeros
  // above came from the pop-up and not from a dead button.
  Tap({120, -120});
  EXPECT_EQ(behind, 1);
}

TEST_F(AdViewsTest, PopUpWithoutItsPrefabSaysSoAndShowsNothing) {
  testing_support::TempDir empty;
  // With an empty asset folder the prefab cannot be found. Show then returns null and names the
  // lost text in the log.
  UseAssets(empty.Path());
  engine::LogCapture capture;
  EXPECT_EQ(PopupView::Show([] {}, false, "Lost", true), nullptr);
  EXPECT_TRUE(capture.Contains("is not a pop-up prefab; \"Lost\" is not shown"));
}

TEST_F(AdViewsTest, FollowUsOpensThePublishersPage) {
  std::vector<std::string> opened;
  // Collects the addresses in a list in place of opening them.
  TumblyUtils::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  TumblyUtils::OpenReviewURL();
  // The review page opens at once, but this one waits for OK, so it comes second in the list.
  FollowUsView::Show();
  ASSERT_NE(Popup(), nullptr);
  Tap({0, -120});
  // The opener is kept statically and refers to the local list, so it has to be cleared before the
  // test ends.
  TumblyUtils::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.tumbly.snackroll", TumblyUtils::kFollowUsUrl}));
}

TEST_F(AdViewsTest, TermsFollowTheDeviceLanguageWithEnglishAndTheTermAsFallbacks) {
  engine::Device::SetLanguage("ja");
  EXPECT_EQ(Localization::Translate("Popup/Cancel"), "キャンセル");
  // French has no entry for this term, so the English text is used.
  engine::Device::SetLanguage("fr");
  EXPECT_EQ(Localization::Translate("Popup/Cancel"), "Cancel");
  engine::LogCapture capture;
  EXPECT_EQ(Localization::Translate("No/Such"), "No/Such");
  // The same unknown term is asked for twice but may warn just once.
  EXPECT_EQ(Localization::Translate("No/Such"), "No/Such");
  EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 1);
}

TEST_F(AdViewsTest, BannerFramesMoveOnScreensOfTwoToOneAndTaller) {
  struct Case {
    int width, height;
    float shift;
  };
  // 2160 / 1080 is exactly 2 and already counts as tall, while 1920 / 1080 is about 1.78 and
  // leaves the frames alone.
  for (const Case& sample : {Case{1080, 2160, 50.0f}, Case{1080, 2280, 50.0f}, Case{1080, 1920, 0.0f}}) {
    engine::Screen::SetSize(sample.width, sample.height);
    engine::Object* frames = engine::Object::Create("Frames");
    auto* top = frames->AddComponent<TopBanner>();
    auto* bottom = frames->AddComponent<BotBanner>();
    for (BannerFrame* frame : std::vector<BannerFrame*>{top, bottom}) {
      engine::Object* sprite = engine::Object::Create("Frame");
      sprite->GetTransform().SetLocalPosition({0, 100, 0});
      frame->_sprite = sprite->AddComponent<engine::UISprite>();
      frame->_sprite->SetAnchors({0, 1}, {1, 1}, {0, -100}, {0, 0});
    }
    AdvanceFrames(1);
    // On a tall screen the top frame moves down to 50 and the bottom one up to 150.
    EXPECT_FLOAT_EQ(top->_sprite->GetTransform().LocalPosition().y, 100.0f - sample.shift) << sample.height;
    EXPECT_FLOAT_EQ(bottom->_sprite->GetTransform().LocalPosition().y, 100.0f + sample.shift) << sample.height;
    // A moved sprite must have lost its anchors, since a layout from the parent's edges would
    // place it anew. One that stays put keeps them.
    EXPECT_EQ(top->_sprite->Anchored(), sample.shift == 0.0f);
  }
}

TEST_F(AdViewsTest, TitleAdButtonHidesAndCentresTheHouseAd) {
  engine::Object* houseAd = engine::Object::Create("HouseAd");
  houseAd->GetTransform().SetLocalPosition({150, 40, 0});
  engine::Object* holder = engine::Object::Create("TitleAd");
  // Kept inactive until houseAdButton is set, so the assistant has its target when the object is
  // switched on.
  holder->SetActive(false);
  holder->AddComponent<engine::UIButton>();
  holder->AddComponent<TitleAdButtonAssistant>()->houseAdButton = houseAd;
  holder->SetActive(true);
  // Switching it on makes the assistant hide it again straight away. The house ad moves from x 150
  // to 0 and keeps its height.
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_EQ(houseAd->GetTransform().LocalPosition(), glm::vec3(0, 40, 0));
}

TEST_F(AdViewsTest, TBButtonTakesOverItsButtonsTaps) {
  struct Counting : TBButton {
    void OnClick() override { ++clicks; }
    int clicks = 0;
  };
  int other = 0;
  auto* sprite = MakeButton<engine::UISprite>("Publisher");
  // This listener was there first, and it must no longer be called once the TBButton has taken
  // over.
  sprite->GetComponent<engine::UIButton>()->OnClick.Add([&] { ++other; });
  auto* counting = sprite->GetObject().AddComponent<Counting>();
  // Gives the new component a frame to take over the button before the tap.
  AdvanceFrames(1);
  Tap();
  EXPECT_EQ(counting->clicks, 1);
  EXPECT_EQ(other, 0);
}

TEST_F(AdViewsTest, PublisherStartUpShowsTheBannerAndCountsTheLaunch) {
  MainManager::CreateSelf();
  // Adding the component runs the start-up at once, as the checks below follow without a frame
  // between.
  engine::Object::Create("TumblyManager")->AddComponent<TumblyManager>();
  EXPECT_TRUE(MainManager::Instance()->prestart);
  EXPECT_EQ(Channel().bannersShown, 1);
  EXPECT_EQ(Channel().lastBanner, BannerType::Bottom);
  EXPECT_EQ(CryptoPrefs::GetInt(TumblyAdManager::kLaunchCountKey), 1);
  EXPECT_EQ(CryptoPrefs::GetInt(TumblyAdManager::kLoginDaysKey), 1);
  // A second Init must leave the launch count at 1.
  TumblyAdManager::Instance().Init();  // once per process
  EXPECT_EQ(CryptoPrefs::GetInt(TumblyAdManager::kLaunchCountKey), 1);
  // The manager has to outlive the change of scene.
  LoadScene("Game");
  EXPECT_NE(engine::FindObjectOfType<TumblyManager>(), nullptr);
}

TEST_F(AdViewsTest, InterstitialsAreAskedForOnlyWhenReadyAndNeverAnswer) {
  int answers = 0;
  // Counts answers, which must stay at 0 even when an interstitial is shown. Game code therefore
  // cannot wait for this callback to go on.
  auto answer = [&](TumblyIntersitialStatus) { ++answers; };
  TumblyAdManager::Instance().ShowInterstitial(answer, "result");
  EXPECT_EQ(Channel().intersShown, 0);
  // Until this is set, a request goes no further than the manager and the channel's count stays at
  // 0.
  Channel().hasInters = true;
  TumblyAdManager::Instance().ShowInterstitial(answer, "result");
  EXPECT_EQ(Channel().intersShown, 1);
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace game
