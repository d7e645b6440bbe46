#pragma once
#include <cstdint>
#include <string>

#include "sdk/channels/ost/NoxAdInterface.h"
#include "sdk/channels/ost/standin/AdShowCallbacks.h"

namespace game {

// A concrete advert slot of the stand-in channel SDK: loads answer at once by the simulated
// outcome, and a show puts the advert on the overlay.
class SimulatedAdSlot : public NoxAdInterface {
 public:
  void load(const std::string& adid) override;
  void hide() override;

  // Shows the loaded advert; without one it reports a failed show (and no reward).
  void Present(AdShowCallbacks callbacks);

 private:
  std::int32_t ChannelAdType() const;
  // Banners and float icons stay on screen until hidden; the other kinds are full-screen.
  bool IsStrip() const;
  void SetStripVisible(bool visible) const;
  void OnFullScreenFinished(const AdShowCallbacks& callbacks, bool completed);
};

}  // namespace game
