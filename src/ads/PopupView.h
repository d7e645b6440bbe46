#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace game {

// The publisher's message pop-up: a text with OK (and Cancel unless single-button) and an
// optional close cross, over a dimmer that keeps taps from the screen behind. OK runs the
// callback once; any button closes it. It lives on the UI canvas of the scene.
class PopupView : public engine::Component {
 public:
  static constexpr const char* kResourcePath = "Prefabs/UI/Tumbly/PopupView";

  // The pop-up shown, or null (with an error line) when its prefab cannot be loaded.
  static PopupView* Show(std::function<void()> callback, bool closeButton, const std::string& text,
                         bool singleButton);

  void Visit(engine::FieldVisitor& visitor) override;
  void OnDestroy() override;

  std::string Text() const;
  bool ShowsCancel() const;
  bool ShowsClose() const;

 private:
  static engine::Transform& CanvasRoot();
  void Setup(std::function<void()> callback, bool closeButton, const std::string& text, bool singleButton);
  void Listen(engine::Ref<engine::UIButton>& button, bool answers);
  void OnButton(bool answers);

  engine::Ref<engine::UILabel> _label;
  engine::Ref<engine::UIButton> _okButton;
  engine::Ref<engine::UIButton> _cancelButton;
  engine::Ref<engine::UIButton> _closeButton;
  engine::Ref<engine::UILabel> _okLabel;
  engine::Ref<engine::UILabel> _cancelLabel;
  std::function<void()> callback_;
  bool closed_ = false;
};

}  // namespace game
