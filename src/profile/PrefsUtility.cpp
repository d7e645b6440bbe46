/*
 * Saves and loads single values in the preference store. Ints, floats and strings go in as they
 * are; decimals, date-times and flags become text first. Each load asks HasKey before it reads, so
 * the default stands in only for an absent key, while malformed decimal or date-time text throws.
 */
#include "profile/PrefsUtility.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace game {
namespace {

std::int64_t ParseInt64(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text, so "12x" fails, as do empty and overflowing text. A
  // minus sign is accepted and needed: a local date-time sets bit 63, which makes the packed
  // number negative.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("not a stored date-time: \"" + text + "\"");
  }
  return value;
}

}  // namespace

using engine::Prefs;

void PrefsUtility::Save(const std::string& key, int value) { Prefs::SetInt(key, value); }
void PrefsUtility::Save(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void PrefsUtility::Save(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
void PrefsUtility::Save(const std::string& key, Decimal value) { Prefs::SetString(key, value.ToText()); }
void PrefsUtility::Save(const std::string& key, const DateTime& value) {
  Prefs::SetString(key, std::to_string(value.ToBinary()));
}
// False still creates the key, with empty text, so a saved false wins over a default of true when
// loaded.
void PrefsUtility::Save(const std::string& key, bool value) { Prefs::SetString(key, value ? key : std::string()); }

int PrefsUtility::Load(const std::string& key, int defaultValue) {
  return Prefs::HasKey(key) ? Prefs::GetInt(key, defaultValue) : defaultValue;
}

float PrefsUtility::Load(const std::string& key, float defaultValue) {
  return Prefs::HasKey(key) ? Prefs::GetFloat(key, defaultValue) : defaultValue;
}

std::string PrefsUtility::Load(const std::string& key, const std::string& defaultValue) {
  return Prefs::HasKey(key) ? Prefs::GetString(key, defaultValue) : defaultValue;
}

Decimal PrefsUtility::Load(const std::string& key, Decimal defaultValue) {
  return Prefs::HasKey(key) ? Decimal::Parse(Prefs::GetString(key)) : defaultValue;
}

DateTime PrefsUtility::Load(const std::string& key, const DateTime& defaultValue) {
  return Prefs::HasKey(key) ? DateTime::FromBinary(ParseInt64(Prefs::GetString(key))) : defaultValue;
}

bool PrefsUtility::Load(const std::string& key, bool defaultValue) {
  return Prefs::HasKey(key) ? !Prefs::GetString(key).empty() : defaultValue;
}

}  // namespace game
