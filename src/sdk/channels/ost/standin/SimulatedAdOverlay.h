#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/GuiTypes.h"

namespace game {

// The simulated adverts on screen, drawn through the immediate-mode GUI: a full-screen advert
// (a rewarded video with its countdown, or a closable interstitial) and a banner strip at the
// bottom and a small floating icon. A full-screen advert closes by itself when its time runs out; the close button ends
// it early. It runs on unscaled time, so a paused game does not hold it.
class SimulatedAdOverlay : public engine::Component {
 public:
  enum class Kind { RewardedVideo, Interstitial };
  // completed: the advert ran to its end (a rewarded video pays only then).
  using Finished = std::function<void(bool completed)>;

  static constexpr int kDepth = 31000;

  static SimulatedAdOverlay& Instance();

  void Open(Kind kind, Finished finished);
  bool IsOpen() const { return static_cast<bool>(finished_); }
  float RemainingSeconds() const { return remaining_; }
  void SetBannerVisible(bool visible) { bannerVisible_ = visible; }
  bool BannerVisible() const { return bannerVisible_; }
  void SetFloatIconVisible(bool visible) { floatIconVisible_ = visible; }

  // Screen rectangles (GUI pixels, origin top left).
  static engine::GuiRect CloseButtonRect();
  static engine::GuiRect BannerRect();
  // Where the full-screen advert's heading goes, its lines sized to fit across.
  static engine::GuiRect HeadingRect();
  static engine::GuiRect FloatIconRect();

  void Update() override;
  void OnGUI() override;

 private:
  void Finish(bool completed);
  void DrawAdvert();

  Kind kind_ = Kind::Interstitial;
  Finished finished_;
  float remaining_ = 0.0f;
  bool bannerVisible_ = false;
  bool floatIconVisible_ = false;
};

}  // namespace game
