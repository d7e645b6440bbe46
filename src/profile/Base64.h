#pragma once
#include <string>
#include <string_view>

namespace game {

// Standard Base64 (RFC 4648 alphabet, with padding) on OpenSSL.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Throws std::invalid_argument on anything but canonical padded Base64 (no whitespace, no
  // stray characters, padding only at the end).
  static std::string Decode(std::string_view text);
};

}  // namespace game
