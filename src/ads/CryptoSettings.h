#pragma once
#include <string>

namespace game {

// The AES key and initialisation vector of the publisher's encrypted preferences, as hexadecimal
// text: a key of 32 digits (AES-128) or 64 digits (AES-256), an IV of 32 digits.
//
// The one place the built-in values live. They only keep the entries from being read at a glance
// in the store; a build that wants more sets its own through SNACKROLL_CRYPTO_KEY and
// SNACKROLL_CRYPTO_IV, or a settings file, and must keep them for the life of its players' saves.
struct CryptoSettings {
  static constexpr const char* DefaultKeyHex = "8f3a2c71d94e0b56a1c7e2f49d03b8a6";
  static constexpr const char* DefaultIvHex = "1e7c4a9f02d85b36c9e1f7a4053d2b8c";

  std::string keyHex = DefaultKeyHex;
  std::string ivHex = DefaultIvHex;

  // The built-in values, each replaced by its environment variable when that is set.
  static CryptoSettings FromEnvironment();
  // A JSON file {"key": "<hex>", "iv": "<hex>"}. Throws std::runtime_error when it cannot be read
  // or std::invalid_argument when a value is missing or malformed.
  static CryptoSettings FromFile(const std::string& path);

  // The raw bytes; throw std::invalid_argument for text of the wrong length or not hexadecimal.
  std::string KeyBytes() const;
  std::string IvBytes() const;
};

}  // namespace game
