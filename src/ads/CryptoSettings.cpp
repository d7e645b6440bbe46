/*
 * Reads the key and IV as hexadecimal text from the environment or a JSON file and turns them into
 * raw bytes. The text stays unchecked in the struct until KeyBytes or IvBytes converts it.
 * FromFile calls both before returning, while FromEnvironment leaves that to the user of the
 * settings.
 */
#include "ads/CryptoSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace game {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Never echoes the text: it is a secret.
std::string HexToBytes(const std::string& hex, const char* what) {
  // Checked first, because the loop reads digits in pairs and would otherwise step past the last
  // one.
  if (hex.size() % 2 != 0) throw std::invalid_argument(std::string(what) + " is not hexadecimal text");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument(std::string(what) + " is not hexadecimal text");
    // "a0" gives 10 * 16 + 0 = 160. Where char is signed this becomes negative, but the eight bits
    // stay the same.
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

std::string EnvironmentOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value != nullptr && *value != '\0' ? value : fallback;
}

std::string TextField(const nlohmann::json& settings, const char* name, const std::string& path) {
  // The contains test must come first: on a const JSON object, operator[] requires the key to
  // exist.
  if (!settings.contains(name) || !settings[name].is_string()) {
    throw std::invalid_argument("crypto settings file " + path + " lacks the text field \"" + name + "\"");
  }
  return settings[name].get<std::string>();
}

}  // namespace

CryptoSettings CryptoSettings::FromEnvironment() {
  CryptoSettings settings;
  settings.keyHex = EnvironmentOr("SNACKROLL_CRYPTO_KEY", settings.keyHex);
  settings.ivHex = EnvironmentOr("SNACKROLL_CRYPTO_IV", settings.ivHex);
  return settings;
}

CryptoSettings CryptoSettings::FromFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read crypto settings file " + path);
  const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
  // With exceptions turned off, broken JSON yields a discarded value, which is not an object
  // either, so both cases end here.
  if (!settings.is_object()) throw std::invalid_argument("crypto settings file " + path + " is not a JSON object");
  CryptoSettings result;
  result.keyHex = TextField(settings, "key", path);
  result.ivHex = TextField(settings, "iv", path);
  // These two calls are made for their checks alone, so a malformed file fails at loading and not
  // at the first encryption.
  result.KeyBytes();
  result.IvBytes();
  return result;
}

std::string CryptoSettings::KeyBytes() const {
  std::string bytes = HexToBytes(keyHex, "the crypto key");
  // The count is in bytes, half the number of digits: 32 digits give 16 and 64 give 32.
  if (bytes.size() != 16 && bytes.size() != 32) throw std::invalid_argument("the crypto key must be 16 or 32 bytes");
  return bytes;
}

std::string CryptoSettings::IvBytes() const {
  std::string bytes = HexToBytes(ivHex, "the crypto IV");
  if (bytes.size() != 16) throw std::invalid_argument("the crypto IV must be 16 bytes");
  return bytes;
}

}  // namespace game
