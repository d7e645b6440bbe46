/*
 * Stores integers in engine::Prefs under hashed keys, as encrypted text. SetInt goes from decimal
 * text through Transform to Base64, and GetInt runs the same steps backwards. Both share one
 * process-wide cipher, set by UseSettings or taken from the environment on first need. Changing it
 * later leaves stored entries as they were, so those written under another key or IV may then read
 * as the default.
 */
#include "ads/CryptoPrefs.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "profile/Base64.h"
#include "profile/Md5Hex.h"

namespace game {
namespace {

struct Cipher {
  std::string key;
  std::string iv;
};

Cipher CipherOf(const CryptoSettings& settings) { return {settings.KeyBytes(), settings.IvBytes()}; }

// Empty until the first encryption or decryption, or until UseSettings fills it.
std::optional<Cipher>& Current() {
  static std::optional<Cipher> cipher;
  return cipher;
}

const Cipher& ActiveCipher() {
  // If the environment holds a malformed value, CipherOf throws before the assignment, so nothing
  // is kept and the next call tries again.
  if (!Current()) Current() = CipherOf(CryptoSettings::FromEnvironment());
  return *Current();
}

const EVP_CIPHER* AlgorithmFor(const Cipher& cipher) {
  // KeyBytes lets only 16 or 32 bytes through, so anything but 32 means a 16-byte key.
  return cipher.key.size() == 32 ? EVP_aes_256_cbc() : EVP_aes_128_cbc();
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of EVP encryption or decryption; throws std::runtime_error when OpenSSL refuses
// (for decryption: bad padding, so a wrong key or damaged text).
std::string Transform(const std::string& input, bool encrypt) {
  const Cipher& cipher = ActiveCipher();
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  const auto* key = reinterpret_cast<const unsigned char*>(cipher.key.data());
  const auto* iv = reinterpret_cast<const unsigned char*>(cipher.iv.data());
  // Padding can add up to one block: the text "42" becomes 16 bytes, and 16 bytes of input become
  // 32. The spare block leaves room for that.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int finalWritten = 0;
  // The && chain stops at the first failure, so a context that could not be allocated never
  // reaches OpenSSL. The final step writes behind what the update wrote and, when decrypting,
  // checks the padding.
  const bool ok = context && EVP_CipherInit_ex(context.get(), AlgorithmFor(cipher), nullptr, key, iv, encrypt ? 1 : 0) == 1 &&
                  EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                                   static_cast<int>(input.size())) == 1 &&
                  EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) == 1;
  if (!ok) throw std::runtime_error(encrypt ? "encryption failed" : "entry does not decrypt");
  // Cuts off the unused spare bytes, which would otherwise end up in the Base64 text or make
  // ParseInt refuse the number.
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

int ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits an int: "12x", an empty text and "3000000000" all
  // throw.
  if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("entry is not an integer");
  return value;
}

}  // namespace

// CipherOf validates before the assignment, so a throw leaves the old cipher in place.
void CryptoPrefs::UseSettings(const CryptoSettings& settings) { Current() = CipherOf(settings); }

std::string CryptoPrefs::HashedKey(const std::string& key) {
  return Md5Hex(key);
}

int CryptoPrefs::GetInt(const std::string& key, int defaultValue) {
  const std::string hashed = HashedKey(key);
  if (!engine::Prefs::HasKey(hashed)) return defaultValue;
  try {
    // Settings that fail to load on first use throw in here too, so they also end in the default.
    // SetInt has no such catch and passes the exception to its caller.
    return ParseInt(Transform(Base64::Decode(engine::Prefs::GetString(hashed)), false));
  } catch (const std::exception& error) {
    // The key name is not secret, but the stored text might be: only the reason is logged.
    engine::Log::Error("CryptoPrefs: \"{}\" is unreadable ({}); using the default", key, error.what());
    return defaultValue;
  }
}

void CryptoPrefs::SetInt(const std::string& key, int value) {
  engine::Prefs::SetString(HashedKey(key), Base64::Encode(Transform(std::to_string(value), true)));
}

bool CryptoPrefs::HasKey(const std::string& key) { return engine::Prefs::HasKey(HashedKey(key)); }
void CryptoPrefs::DeleteKey(const std::string& key) { engine::Prefs::DeleteKey(HashedKey(key)); }

}  // namespace game
