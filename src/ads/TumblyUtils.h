#pragma once
#include <functional>
#include <string>

namespace game {

// The publisher's links out of the game. Opening a link is the host's job: until the program
// binds an opener, the link is only logged.
class TumblyUtils {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;

  static constexpr const char* kApplicationIdentifier = "com.tumbly.snackroll";
  static constexpr const char* kReviewUrlPrefix = "market://details?id=";
  static constexpr const char* kFollowUsUrl = "https://www.tumbly.games/follow";

  static void SetUrlOpener(UrlOpener opener);
  static void OpenURL(const std::string& url);
  // The store page of this game.
  static void OpenReviewURL();
};

}  // namespace game
