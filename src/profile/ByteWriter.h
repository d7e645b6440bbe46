#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Appends little-endian fixed-width values to a byte string.
class ByteWriter {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void U32(std::uint32_t value);
  void Text(std::string_view text);
  void Raw(std::string_view bytes) { bytes_.append(bytes); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace game
