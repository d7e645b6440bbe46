#pragma once
#include <deque>
#include <functional>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/GuiTypes.h"

namespace game {

// The simulated adverts on screen, drawn through the immediate-mode GUI: a full-screen advert
// (a rewarded video with its countdown, a closable interstitial or the launch splash), a banner
// strip at the bottom and a small floating icon. A full-screen advert covers the app as a phone's
// does: the application is paused while it shows, so the game stands still and takes no input,
// and the overlay alone runs, as an engine system on unscaled time. It closes by itself when its
// time runs out; the close button ends it early. One shows at a time.
class SimulatedAdOverlay : public engine::Component {
 public:
  enum class Kind { RewardedVideo, Interstitial, Splash };
  // completed: the advert ran to its end (a rewarded video pays only then).
  using Finished = std::function<void(bool completed)>;

  static constexpr int kDepth = 31000;

  static SimulatedAdOverlay& Instance();

  // Refused (false) while another full-screen advert is on screen.
  bool Open(Kind kind, Finished finished);
  bool IsOpen() const { return static_cast<bool>(finished_); }
  // Runs show at once when no full-screen advert is on screen, else once the last one has closed
  // (in order, after its answer).
  void WhenFree(std::function<void()> show);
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

  ~SimulatedAdOverlay() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The overlay's frame, run by the application even while it is paused.
  class FrameHook final : public engine::EngineSystem {
   public:
    explicit FrameHook(SimulatedAdOverlay& overlay) : overlay_(overlay) {}
    void OnRender() override;

   private:
    SimulatedAdOverlay& overlay_;
  };

  void Tick();
  void Draw();
  void DrawAdvert();
  void Finish(bool completed);
  void ShowNextWaiting();

  FrameHook hook_{*this};
  Kind kind_ = Kind::Interstitial;
  Finished finished_;
  float remaining_ = 0.0f;
  float shownFor_ = 0.0f;
  std::deque<std::function<void()>> waiting_;
  bool bannerVisible_ = false;
  bool floatIconVisible_ = false;
};

}  // namespace game
