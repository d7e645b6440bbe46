/*
 * Maps setting text to an outcome by exact match; case counts, so "Success" gives no outcome.
 */
#include "sdk/channels/ost/standin/AdSimulation.h"

namespace game {

std::optional<SimulatedAdOutcome> AdSimulation::Parse(std::string_view text) {
  if (text == "success") return SimulatedAdOutcome::Success;
  if (text == "fail") return SimulatedAdOutcome::Fail;
  if (text == "nofill") return SimulatedAdOutcome::NoFill;
  return std::nullopt;
}

}  // namespace game
