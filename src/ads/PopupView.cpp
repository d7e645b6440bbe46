/*
 * Builds a message pop-up from a prefab under the scene's UI canvas and closes it on the first
 * button press. Show clones the prefab and hands the clone to Setup, which stores the callback,
 * sets the texts and button visibility, and subscribes the buttons through Listen. Their listeners
 * end in OnButton, which destroys the object; OnDestroy then drops the callback and whatever it
 * captured.
 */
#include "ads/PopupView.h"

#include "app/Localization.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/UICanvas.h"

namespace game {

REGISTER_COMPONENT(PopupView);

void PopupView::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("_label", _label);
  visitor.Field("_okButton", _okButton);
  visitor.Field("_cancelButton", _cancelButton);
  visitor.Field("_closeButton", _closeButton);
  visitor.Field("_okLabel", _okLabel);
  visitor.Field("_cancelLabel", _cancelLabel);
}

PopupView* PopupView::Show(std::function<void()> callback, bool closeButton, const std::string& text,
                           bool singleButton) {
  // The shared pointer stays in scope until the clone is made, because view points into the prefab
  // it holds.
  const std::shared_ptr<engine::Object> prefab = engine::Resources::Load<engine::Object>(kResourcePath);
  PopupView* view = prefab ? prefab->GetComponent<PopupView>() : nullptr;
  if (view == nullptr) {
    engine::Log::Error("PopupView: {} is not a pop-up prefab; \"{}\" is not shown", kResourcePath, text);
    return nullptr;
  }
  PopupView* shown = engine::Instantiate(*view, &CanvasRoot());
  shown->Setup(std::move(callback), closeButton, text, singleButton);
  return shown;
}

// A scene without a canvas gets one of its own, so the message is still seen.
engine::Transform& PopupView::CanvasRoot() {
  if (engine::UICanvas* canvas = engine::FindObjectOfType<engine::UICanvas>()) return canvas->GetTransform();
  return engine::Object::Create("PopupCanvas")->AddComponent<engine::UICanvas>()->GetTransform();
}

// Each reference is tested before use, so a prefab that leaves a label or button unset still shows
// the rest.
void PopupView::Setup(std::function<void()> callback, bool closeButton, const std::string& text, bool singleButton) {
  callback_ = std::move(callback);
  if (engine::UILabel* label = _label.Get()) label->SetText(text);
  if (engine::UILabel* ok = _okLabel.Get()) ok->SetText(Localization::Translate("Popup/OK"));
  if (engine::UILabel* cancel = _cancelLabel.Get()) cancel->SetText(Localization::Translate("Popup/Cancel"));
  if (engine::UIButton* cancel = _cancelButton.Get()) cancel->GetObject().SetActive(!singleButton);
  if (engine::UIButton* close = _closeButton.Get()) close->GetObject().SetActive(closeButton);
  // A lone OK moves to local x 0 and keeps its y and z; with two buttons the prefab's layout
  // stands.
  if (engine::UIButton* ok = _okButton.Get(); ok != nullptr && singleButton) {
    glm::vec3 position = ok->GetTransform().LocalPosition();
    position.x = 0.0f;
    ok->GetTransform().SetLocalPosition(position);
  }
  Listen(_okButton, true);
  Listen(_cancelButton, false);
  Listen(_closeButton, false);
}

void PopupView::Listen(engine::Ref<engine::UIButton>& button, bool answers) {
  if (engine::UIButton* target = button.Get()) target->OnClick.Add([this, answers] { OnButton(answers); });
}

// Taps queued in one frame may reach two buttons before the pop-up is gone: only the first counts.
void PopupView::OnButton(bool answers) {
  if (closed_) return;
  closed_ = true;
  // closed_ is already set here, so a press raised from inside the callback returns at the top
  // instead of running it again.
  if (answers && callback_) callback_();
  engine::Destroy(&GetObject());
}

void PopupView::OnDestroy() { callback_ = nullptr; }

std::string PopupView::Text() const { return _label ? _label->Text() : std::string(); }
// Reads the flag that Setup sets on the button's own object; an unset button counts as not shown.
bool PopupView::ShowsCancel() const { return _cancelButton && _cancelButton->GetObject().ActiveSelf(); }
bool PopupView::ShowsClose() const { return _closeButton && _closeButton->GetObject().ActiveSelf(); }

}  // namespace game
