/*
 * Runs the special-skin offer from opening to hand-over. Start dims the light, shows the target
 * skin and reveals the two buttons in turn; UseSkin or NoThanks then closes the offer through
 * BackToResult, and HandBack restores the light and picks the next screen. IsClosed is shared by
 * the taps and the timed routine, so the offer closes once and no button appears afterwards.
 */
#include "meta/special/SpecialSkinManager.h"

#include "ads/CustomVibration.h"
#include "engine/core/RoutineWaits.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "meta/NewResultManager.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(SpecialSkinManager);

namespace {

int LockedSpecialSkins() { return static_cast<int>(UserData::LockedSkins(kSpecialSkins).size()); }

}  // namespace

void SpecialSkinManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("resultManager", resultManager);
  visitor.Field("Preview3D", Preview3D);
  visitor.Field("ButtonUse", ButtonUse);
  visitor.Field("ButtonNoThanks", ButtonNoThanks);
  visitor.Field("tweenScaleShow", tweenScaleShow);
  visitor.Field("mainLight", mainLight);
}

void SpecialSkinManager::Start() {
  if (!resultManager) resultManager = NewResultManager::Instance();
  // The light belongs to the scene, outside the screens.
  if (!mainLight) mainLight = engine::FindObjectOfType<engine::Light>();
  ShowSpecialSkin();
}

void SpecialSkinManager::ShowSpecialSkin() {
  SetLight(kDimLight);
  CustomVibration::Do(EVibrationType::VibrateLight_Pop);
  UnlockedIdx = UserData::NextTargetSpecialSkinIdx();
  // Counted while the offered skin is still locked: one left means this is the last, which UseSkin
  // needs to know later.
  IsLastSpecialSkin = LockedSpecialSkins() == 1;
  UnlockSkin(UnlockedIdx);
  if (tweenScaleShow) tweenScaleShow->PlayForward();
  StartRoutine(RevealButtons());
}

void SpecialSkinManager::UnlockSkin(int idx) {
  engine::Object* holder = Preview3D.Get();
  if (holder == nullptr) return;
  SkinModel::Show(*holder, idx, kPreview);
  holder->SetActive(true);
}

engine::Routine SpecialSkinManager::RevealButtons() {
  co_await engine::WaitForSeconds(kUseAfter);
  // The offer may have closed during the wait, so IsClosed is checked again after each one.
  if (!IsClosed) ScreenActions::Show(ButtonUse, true);
  // Counted from the end of the first wait, so the second button comes 1 + 2 = 3 s after the offer
  // opens.
  co_await engine::WaitForSeconds(kNoThanksAfter);
  if (!IsClosed) ScreenActions::Show(ButtonNoThanks, true);
}

void SpecialSkinManager::UseSkin() {
  if (IsClosed) return;
  {
    // The batch spans the three profile writes and ends with this block, before the offer starts
    // closing.
    engine::Prefs::Batch skinTaken;
    if (IsLastSpecialSkin) UserData::SetIsUnlockedAllSpecialSkin(1);
    UserData::SetCharaSkinIdx(UnlockedIdx);
    UserData::SetSkinUnlocked(UnlockedIdx, true);
  }
  BackToResult();
}

void SpecialSkinManager::NoThanks() {
  if (!IsClosed) BackToResult();
}

void SpecialSkinManager::BackToResult() {
  // Set before anything else, so a second tap during the closing tween finds the offer closed and
  // does nothing.
  IsClosed = true;
  ScreenActions::Show(ButtonUse, false);
  ScreenActions::Show(ButtonNoThanks, false);
  if (tweenScaleShow) tweenScaleShow->PlayReverse();
  StartRoutine(HandBack());
}

engine::Routine SpecialSkinManager::HandBack() {
  // Lets the reverse tween play out before the light and the screen change; without a tween the
  // hand-over goes on at once.
  if (tweenScaleShow) co_await engine::WaitForSeconds(tweenScaleShow->Duration());
  SetLight(kLight);
  const GameManager* run = GameManager::Instance();
  NewResultManager* result = resultManager.Get();
  // A skipped stage has no result to go back to.
  if (run == nullptr || !run->IsClear() || result == nullptr) {
    ScreenActions::ReloadGame();
  } else if (UserData::Stage() == 3) {
    result->CallFullResult();
  } else {
    result->CallOtherResultUI();
  }
  // Last, once the next screen has been called: this object carries the offer and the routine
  // itself.
  GetObject().SetActive(false);
}

void SpecialSkinManager::SetLight(float intensity) {
  if (engine::Light* light = mainLight.Get()) light->SetIntensity(intensity);
}

}  // namespace game
