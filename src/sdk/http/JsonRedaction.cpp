/*
 * Redacts JSON in two separate ways: Credentials goes by key name and replaces the value under it,
 * while Secrets searches the text of strings and keys for given values. For the second, RedactTree
 * and RedactText call each other, so JSON nested inside strings is unpacked, redacted and written
 * back as text. LoggableBody parses a raw body and applies only the key-name way.
 */
#include "sdk/http/JsonRedaction.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "sdk/http/XJson.h"

namespace game {

namespace {

// Matches parts of names, so "accessToken" and "SESSION_ID" both count. The unsigned char
// parameter matters because std::tolower is undefined for negative values.
bool IsCredentialName(std::string name) {
  static constexpr std::array<std::string_view, 6> kParts = {"token",  "password",      "secret",
                                                             "cookie", "authorization", "session"};
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return std::ranges::any_of(kParts, [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

void ReplaceAll(std::string& text, const std::string& secret) {
  const std::string_view redacted = JsonRedaction::kRedacted;
  // The search resumes behind the inserted marker; otherwise a secret that occurs in the marker
  // itself, such as "red", would be found again forever. The secret must not be empty, as an empty
  // text is found at every position.
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + redacted.size())) {
    text.replace(at, secret.size(), redacted);
  }
}

std::string RedactText(std::string text, const std::vector<std::string>& secrets);

nlohmann::json RedactTree(const nlohmann::json& node, const std::vector<std::string>& secrets) {
  if (node.is_string()) return RedactText(node.get<std::string>(), secrets);
  if (node.is_array()) {
    nlohmann::json copy = nlohmann::json::array();
    for (const auto& element : node) copy.push_back(RedactTree(element, secrets));
    return copy;
  }
  if (node.is_object()) {
    nlohmann::json copy = nlohmann::json::object();
    // Keys are rewritten as well; if two become equal, the later entry replaces the earlier one in
    // the copy.
    for (const auto& [key, value] : node.items()) copy[RedactText(key, secrets)] = RedactTree(value, secrets);
    return copy;
  }
  return node;
}

// A string may itself hold a JSON document, whose escaping would hide a secret from a plain search.
std::string RedactText(std::string text, const std::vector<std::string>& secrets) {
  // With exceptions turned off, text that is not JSON comes back as a discarded value, which is
  // the normal case for ordinary strings.
  const nlohmann::json inner = nlohmann::json::parse(text, nullptr, false);
  // Only arrays and objects are unpacked. A string such as "123" also parses, but as a plain
  // number, and goes through the text search below with its form unchanged.
  if (!inner.is_discarded() && inner.is_structured()) return XJson::Dump(RedactTree(inner, secrets));
  for (const std::string& secret : secrets) {
    if (!secret.empty()) ReplaceAll(text, secret);
  }
  return text;
}

}  // namespace

nlohmann::json JsonRedaction::Credentials(nlohmann::json document) {
  if (document.is_array()) {
    for (auto& element : document) element = Credentials(std::move(element));
  } else if (document.is_object()) {
    for (auto& [key, value] : document.items()) {
      // The whole value is replaced, even an object or array. Null stays null, so a log still
      // shows that the credential was not set; values under other names are searched further down.
      value = IsCredentialName(key) && !value.is_null() ? nlohmann::json(kRedacted) : Credentials(std::move(value));
    }
  }
  return document;
}

nlohmann::json JsonRedaction::Secrets(nlohmann::json document, const std::vector<std::string>& secrets) {
  return RedactTree(document, secrets);
}

std::string JsonRedaction::LoggableBody(std::string_view body) {
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_discarded()) return fmt::format("<{} bytes, not JSON>", body.size());
  return XJson::Dump(Credentials(parsed));
}

}  // namespace game
