/*
 * Picks the one button to press next by looking for live screens in a fixed order: special-skin
 * offer, chest room, then the result buttons. An offer or room that is not closed settles the
 * answer even when it is null, so nothing behind it gets pressed. The class keeps no state; each
 * call looks at the scene afresh.
 */
#include "debug/ScreenWalker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/UIWidget.h"
#include "meta/ResultButtonGetCoin.h"
#include "meta/ResultButtonNext.h"
#include "meta/ResultButtonRetry.h"
#include "meta/chest/ChestItem.h"
#include "meta/chest/ChestRoomButtonNoThanks.h"
#include "meta/chest/ChestRoomManager.h"
#include "meta/special/SpecialButtonNoThanks.h"
#include "meta/special/SpecialSkinManager.h"

namespace game {
namespace {

// The widget must sit on the same object as the component; without one the component counts as not
// shown.
bool OnScreen(const engine::Component& component) {
  const auto* widget = component.GetObject().GetComponent<engine::UIWidget>();
  return widget != nullptr && widget->Visible();
}

template <typename Button>
const engine::Object* Shown() {
  const Button* button = engine::FindObjectOfType<Button>();
  return button != nullptr && OnScreen(*button) ? &button->GetObject() : nullptr;
}

// Adds up the opened chests only. Chests of 50 and 30 coins plus a skin chest log 3 opened and 80
// coins, with the room's BestSkinIdx as the skin.
void LogWinnings(const ChestRoomManager& room) {
  int opened = 0;
  int coins = 0;
  std::string skin;
  for (const engine::Ref<ChestItem>& chest : room.ChestBoxList) {
    if (!chest || !chest->IsOpened()) continue;
    ++opened;
    if (chest->IsSkin()) {
      skin = " and skin " + std::to_string(room.BestSkinIdx);
    } else {
      coins += chest->CoinValue();
    }
  }
  engine::Log::Info("AutoPlayer: chest room: {} chests opened, won {} coins{}; no video for more keys", opened, coins,
                    skin);
}

const engine::Object* ChestRoomButton(const ChestRoomManager& room) {
  // While a chest can be opened, the first unopened one on screen is the answer. With none
  // showing, or no opening left, the choice falls to the leave button.
  if (room.CanOpen()) {
    for (const engine::Ref<ChestItem>& chest : room.ChestBoxList) {
      if (chest && !chest->IsOpened() && OnScreen(*chest)) return &chest->GetObject();
    }
  }
  const engine::Object* leave = Shown<ChestRoomButtonNoThanks>();
  // The winnings are logged when the leave button is handed out, not when it is pressed, so asking
  // again while it still shows logs them again.
  if (leave != nullptr) LogWinnings(room);
  return leave;
}

}  // namespace

const engine::Object* ScreenWalker::NextButton() {
  if (const auto* offer = engine::FindObjectOfType<SpecialSkinManager>(); offer != nullptr && !offer->IsClosed) {
    // Null until the button shows, which makes the bot wait on the offer rather than go on to the
    // screens below.
    const engine::Object* noThanks = Shown<SpecialButtonNoThanks>();
    if (noThanks != nullptr) engine::Log::Info("AutoPlayer: declined special skin {}", offer->UnlockedIdx);
    return noThanks;
  }
  if (const auto* room = engine::FindObjectOfType<ChestRoomManager>(); room != nullptr && !room->IsClosed) {
    return ChestRoomButton(*room);
  }
  // The reward comes before retry and next, so it is taken first if several of them are showing.
  if (const engine::Object* getCoin = Shown<ResultButtonGetCoin>()) return getCoin;
  if (const engine::Object* retry = Shown<ResultButtonRetry>()) return retry;
  return Shown<ResultButtonNext>();
}

}  // namespace game
