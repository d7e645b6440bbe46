/*
 * Logs outgoing links and passes them to the opener, if one is bound.
 */
#include "ads/TumblyUtils.h"

#include "engine/core/Log.h"

namespace game {
namespace {

TumblyUtils::UrlOpener& Opener() {
  static TumblyUtils::UrlOpener opener;
  return opener;
}

}  // namespace

void TumblyUtils::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

void TumblyUtils::OpenURL(const std::string& url) {
  engine::Log::Info("TumblyUtils OpenURL {}", url);
  // Calling an empty std::function throws, so an unbound opener is tested for first.
  if (Opener()) Opener()(url);
}

void TumblyUtils::OpenReviewURL() { OpenURL(std::string(kReviewUrlPrefix) + kApplicationIdentifier); }

}  // namespace game
