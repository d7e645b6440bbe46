#pragma once
#include <cstdint>
#include <string>

#include "sdk/channels/ost/NoxAdInterface.h"
#include "sdk/channels/ost/standin/AdShowCallbacks.h"
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"

namespace game {

// A concrete advert slot of the stand-in channel SDK: loads answer at once by the simulated
// outcome, and a show puts the advert on the overlay.
class SimulatedAdSlot : public NoxAdInterface {
 public:
  void load(const std::string& adid) override;
  void hide() override;

  // Shows the loaded advert; without one it reports a failed show (and no reward). One full-screen
  // advert shows at a time: a rewarded video asked for over another waits for it to close, since
  // the player asked for it and a button waits for its answer; an interstitial or a splash is
  // refused as a failed show, as the channel refuses to show over an advert, since the break it
  // was asked for has passed and nothing waits on it.
  void Present(AdShowCallbacks callbacks);

 private:
  std::int32_t ChannelAdType() const;
  // Banners and float icons stay on screen until hidden; the other kinds are full-screen.
  bool IsStrip() const;
  void SetStripVisible(bool visible) const;
  SimulatedAdOverlay::Kind OverlayKind() const;
  void WaitOrRefuse(AdShowCallbacks callbacks);
  void OnFullScreenFinished(const AdShowCallbacks& callbacks, bool completed);
};

}  // namespace game
