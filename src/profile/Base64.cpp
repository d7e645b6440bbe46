/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decode has PaddingOf
 * check the whole text first and uses the padding count it returns to trim the result.
 */
#include "profile/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace game {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Counts at most two trailing '=' and requires alphabet characters everywhere before them. A third
// '=' or one in the middle is therefore rejected as an invalid character.
std::size_t PaddingOf(std::string_view text) {
  if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of 4");
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    // EVP_DecodeBlock skips whitespace at the ends of its input, so strictness has to come from
    // here.
    if (!IsAlphabet(text[i])) throw std::invalid_argument("Base64 text holds an invalid character");
  }
  return padding;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  // Each started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::string Base64::Decode(std::string_view text) {
  const std::size_t padding = PaddingOf(text);
  // Room for three bytes per four characters, padding included: "TQ==" decodes to 3 bytes, and
  // taking off its padding of 2 leaves 1.
  std::string bytes(3 * (text.size() / 4), '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                      reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (written < 0) throw std::invalid_argument("Base64 text does not decode");
  // EVP_DecodeBlock counts the padding as zero bytes.
  bytes.resize(static_cast<std::size_t>(written) - padding);
  return bytes;
}

}  // namespace game
