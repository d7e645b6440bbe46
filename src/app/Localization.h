#pragma once
#include <map>
#include <string>

namespace game {

// Terms translated by the device language, from the table "Localization/Terms.json":
// {"TERM": {"en": "...", "ja": "..."}}. A language the term lacks falls back to English; a term
// the table lacks (or a table that cannot be read) is shown as the term itself, with one warning.
class Localization {
 public:
  using Table = std::map<std::string, std::map<std::string, std::string>>;
  static constexpr const char* kTablePath = "Localization/Terms.json";
  static constexpr const char* kFallbackLanguage = "en";

  static std::string Translate(const std::string& term);
  // Reads the table again on next use (a changed assets folder).
  static void Reload();

 private:
  static const Table& Terms();
};

}  // namespace game
