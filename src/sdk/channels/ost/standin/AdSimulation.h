#pragma once
#include <optional>
#include <string_view>

namespace game {

enum class SimulatedAdOutcome { Success, Fail, NoFill };

// How the simulated adverts of this build answer: success (adverts load, and a rewarded video
// waited out pays), fail (adverts load but fail to show) or nofill (nothing ever loads). The
// program's --ads setting chooses it; tests set it directly.
class AdSimulation {
 public:
  static SimulatedAdOutcome Outcome() { return outcome_; }
  static void SetOutcome(SimulatedAdOutcome outcome) { outcome_ = outcome; }
  // "success", "fail" or "nofill"; anything else is no outcome.
  static std::optional<SimulatedAdOutcome> Parse(std::string_view text);

  // How long a full-screen advert runs before it may pay and closes by itself.
  static float AdvertSeconds() { return advertSeconds_; }
  static void SetAdvertSeconds(float seconds) { advertSeconds_ = seconds; }

 private:
  static inline SimulatedAdOutcome outcome_ = SimulatedAdOutcome::Success;
  static inline float advertSeconds_ = 5.0f;
};

}  // namespace game
