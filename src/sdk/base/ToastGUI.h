#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/GuiTypes.h"

namespace game {

// The SDK's text toast: one line centred on the screen over a stretched background, drawn
// through the immediate-mode GUI above everything else. A new toast replaces the one showing.
// The clock runs on unscaled time at double speed, so a toast stays for half its duration in
// real seconds and pauses do not hold it.
class ToastGUI : public engine::Component {
 public:
  static constexpr const char* kObjectName = "ZELTO_TOAST_GUI";
  static constexpr const char* kBackgroundTexture = "ZeltoSdk/ToastBg";
  static constexpr int kSortingDepth = 30000;
  static constexpr std::array<int, 8> FontSizeOptions = {118, 102, 96, 80, 64, 48, 32, 24};

  // Created on first use on a new persistent object "ZELTO_TOAST_GUI"; the creation is locked.
  static ToastGUI& Instance();

  // Shows the text for duration (see above) and returns the toast's id, one more than the last.
  std::int32_t ShowToast(const std::string& content, float duration);

  void Update() override;
  void OnGUI() override;

  std::int32_t PopUpID = 0;
  engine::GuiRect RectBg;
  engine::GuiRect RectLabel;
  std::string TextureBg = kBackgroundTexture;
  bool IsPlaying = false;
  float PlayingTime = 0.0f;
  float Duration = 0.0f;
  std::string TxtContent;

  // The style the text is drawn with; its font size is the one the last layout chose.
  const engine::GuiStyle& LabelStyle();

 private:
  void Layout();

  std::optional<engine::GuiStyle> labelStyle_;
};

}  // namespace game
