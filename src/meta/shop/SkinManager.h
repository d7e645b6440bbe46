/*
 * Declares the shop controller that the slots, buttons and preview meet in. The buttons call its
 * public methods, and the slots learn the outcome through its two events, so they need not know
 * one another. Two private members guard the timing: busy_ covers a roulette or payout, and slide_
 * the pending end of an opening or closing.
 */
#pragma once
#include <vector>

#include "app/SingletonComponentV2.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/render/Light.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenAlpha.h"
#include "engine/ui/UITweenPosition.h"
#include "meta/CoinRewardManager.h"
#include "meta/shop/MenuType.h"
#include "run/GameManager.h"

namespace game {

class SkinButtonGetCoin;
class SkinButtonUnlockRandom;
class SkinPreview3D;

// The skin shop over the title: three pages of skin slots, the turntable preview, the random
// unlock with its roulette and the 30-coin video. While it is not closed the run waits in
// OtherUI; the shop destroys itself when a run starts.
class SkinManager : public SingletonComponentV2<SkinManager> {
 public:
  static constexpr int kPages = 3;
  static constexpr int kVideoCoins = 30;
  // Time the highlight rests on each stop; it also paces the vibration.
  static constexpr float kRouletteFrameSeconds = 0.15f;
  static constexpr float kOpenLightIntensity = 0.25f;

  // Carries the skin and whether this is a roulette stop (true) or a final selection (false).
  engine::Event<int, bool> OnSelectCharaSkin;
  // Raised once the prize is already stored, so listeners only need to show it.
  engine::Event<int> OnUnlockedCharaSkin;

  engine::Ref<engine::UITweenPosition> mainMovingTw;
  engine::Ref<engine::Object> CharSkinGroup;
  std::vector<engine::Ref<engine::UISprite>> DotList;
  // Left arrow, then right; with any other count UpdatePageIndex leaves them alone.
  std::vector<engine::Ref<engine::Object>> Arrows;
  engine::Ref<CoinRewardManager> coinRewardManager;
  engine::Ref<SkinButtonUnlockRandom> UnlockRandomButton;
  engine::Ref<SkinButtonGetCoin> GetCoinButton;
  engine::Ref<engine::UILabel> UnlockPriceText;
  engine::Ref<engine::Object> LockTouch;
  engine::Ref<engine::UITweenAlpha> BackTween;
  engine::Ref<engine::Object> ButtonClose;
  std::vector<engine::Ref<engine::UILabel>> TagLabelList;
  engine::Ref<engine::UIScrollView> CharaSkinCOC;
  // The page last settled on, from 0 to kPages - 1; reopening the shop returns to it.
  int PageIndex_Chara = 0;
  engine::Ref<SkinPreview3D> skinPreview;
  std::vector<engine::Ref<engine::Object>> TitleObject;
  // May be set beforehand; when empty, Start takes the first light found in the scene.
  engine::Ref<engine::Light> mainLight;
  // Number of roulette stops passed to Buy; zero skips straight to the reveal.
  int LoopTime = 12;

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void OnDestroy() override;

  void ShowSkin(bool show);
  void SelectCharaSkin(int idx, bool isAnim);
  void UnlockSkin();
  void GetCoin();
  void CenteringCharaPage(int index);
  void OnButtonRightClicked();
  void OnButtonLeftClicked();
  void UpdatePageIndex(int index);
  void ShowMenuType(MenuType type);
  void UpdateDot(int pageIdx);
  void SetLockTouch(bool isLock);
  void GameStart();

 private:
  void CharaDragFinished(int childIndex);
  void ShowPrice();
  void SetTitleObjectsShown(bool shown);
  void SetLightIntensity(float intensity);
  void SetRunState(bool shopOpen);
  float SlideSeconds() const;
  engine::Routine FinishOpening();
  engine::Routine FinishClosing();
  // Takes the frames by value, because the outcome they come from ends with UnlockSkin while the
  // routine is still waiting between stops.
  engine::Routine Roulette(std::vector<int> frames, int prize);
  void RevealPrize(int prize);
  engine::Routine ReleaseAfterCoins(float seconds);

  // The sun as the scene set it, given back when the shop closes.
  float closedLightIntensity_ = 1.0f;
  // True while Roulette or ReleaseAfterCoins runs; UnlockSkin and GetCoin return at once then.
  bool busy_ = false;
  // The latest FinishOpening or FinishClosing, kept so that the next ShowSkin can stop it.
  engine::RoutineHandle slide_{};
  // Kept from Start, so OnDestroy unsubscribes from the same controller and can tell when it is
  // gone.
  engine::Ref<GameManager> run_;
  engine::Event<int>::Token snappedToken_ = 0;
  engine::Event<>::Token gameStartToken_ = 0;
};

}  // namespace game
