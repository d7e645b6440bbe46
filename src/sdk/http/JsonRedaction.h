#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Takes secrets out of JSON before it reaches a log. Both forms work on the parsed document, so
// the way a writer escapes a secret (quotes, backslashes, tabs, JSON inside a string) cannot hide
// it.
class JsonRedaction {
 public:
  static constexpr const char* kRedacted = "<redacted>";

  // Every value under a credential's name: a key holding "token", "password", "secret", "cookie",
  // "authorization" or "session", in any case, at any depth.
  static nlohmann::json Credentials(nlohmann::json document);
  // Every occurrence of each non-empty secret inside any string or key, at any depth, and inside
  // strings that hold JSON of their own.
  static nlohmann::json Secrets(nlohmann::json document, const std::vector<std::string>& secrets);
  // A request body fit for a debug line: JSON with its credentials redacted, or only its size
  // when it is not JSON, since nothing then tells a credential from the rest.
  static std::string LoggableBody(std::string_view body);
};

}  // namespace game
