/*
 * Runs timed actions as routines on a shared component.
 */
#include "sdk/channels/ost/standin/HttpRequest.h"

#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "sdk/channels/ost/standin/OstStandInHost.h"

namespace game {

REGISTER_COMPONENT(HttpRequest);

HttpRequest& HttpRequest::Instance() { return OstStandInComponent<HttpRequest>(); }

void HttpRequest::setDelayTime(float seconds, int count, std::function<void()> action) {
  StartRoutine(Repeat(seconds, count, std::move(action)));
}

// The wait comes first: 2 seconds and count 3 run the action at about 2, 4 and 6 seconds, and
// count 0 never does. Parameters are taken by value because they must outlive the caller.
engine::Routine HttpRequest::Repeat(float seconds, int count, std::function<void()> action) {
  for (int done = 0; count < 0 || done < count; ++done) {
    co_await engine::WaitForSeconds(seconds);
    action();
  }
}

}  // namespace game
