#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Reads what ByteWriter wrote; every read past the end throws std::invalid_argument.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t Byte();
  std::uint32_t U32();
  std::string Text();
  // A count of items that each take at least one byte cannot exceed what is left, so corrupt
  // data never makes us reserve gigabytes.
  std::uint32_t Count();
  std::string_view Rest() const { return bytes_.substr(position_); }

 private:
  std::string_view Take(std::size_t size);

  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace game
