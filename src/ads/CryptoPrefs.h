#pragma once
#include <string>

#include "ads/CryptoSettings.h"

namespace game {

// The publisher's encrypted integers in the preference store: each lives under the lowercase
// hexadecimal MD5 of its key, as Base64 of the AES-CBC (PKCS#7) encryption of its decimal text.
class CryptoPrefs {
 public:
  // Replaces the settings (by default CryptoSettings::FromEnvironment() on first use). Throws
  // std::invalid_argument for a malformed key or IV, keeping the previous settings.
  static void UseSettings(const CryptoSettings& settings);

  // defaultValue when the key is absent; an entry that does not decrypt to an integer is logged
  // as an error and also reads as defaultValue.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  static std::string HashedKey(const std::string& key);
};

}  // namespace game
