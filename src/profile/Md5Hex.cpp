#include "profile/Md5Hex.h"

#include <openssl/evp.h>

#include <stdexcept>

#include <fmt/format.h>

namespace game {

// Hashes the text in one OpenSSL call and spells the digest out in hex.
std::string Md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  std::string hex;
  // Two digits per byte keep leading zeros: byte 10 becomes "0a", and 16 bytes give 32 characters.
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

}  // namespace game
