#include "debug/ScreenWalker.h"

#include "engine/scene/SceneObjects.h"
#include "engine/ui/UIWidget.h"
#include "meta/ResultButtonGetCoin.h"
#include "meta/ResultButtonNext.h"
#include "meta/ResultButtonRetry.h"

namespace game {
namespace {

template <typename Button>
const engine::Object* Shown() {
  const Button* button = engine::FindObjectOfType<Button>();
  if (button == nullptr) return nullptr;
  const auto* widget = button->GetObject().template GetComponent<engine::UIWidget>();
  return widget != nullptr && widget->Visible() ? &button->GetObject() : nullptr;
}

}  // namespace

const engine::Object* ScreenWalker::NextButton() {
  if (const engine::Object* getCoin = Shown<ResultButtonGetCoin>()) return getCoin;
  if (const engine::Object* retry = Shown<ResultButtonRetry>()) return retry;
  return Shown<ResultButtonNext>();
}

}  // namespace game
