/*
 * Logs the handler's name with the result, then notifies the subscribers.
 */
#include "sdk/facade/ADResultHandler.h"

#include "sdk/facade/ZeltoSdk.h"

namespace game {

void ADResultHandler::Raise(const engine::Event<>& event, const char* suffix) {
  ZeltoSdk::Log(handlerName_ + suffix);
  event.Raise();
}

}  // namespace game
