/*
 * Walks a byte view from front to back. Reads go through Take, which checks the bounds and
 * advances the position.
 */
#include "profile/ByteReader.h"

#include <stdexcept>

namespace game {

std::string_view ByteReader::Take(std::size_t size) {
  // Compared with what is left, since position_ + size could overflow for a huge size.
  if (size > bytes_.size() - position_) throw std::invalid_argument("serialised value is truncated");
  const std::string_view taken = bytes_.substr(position_, size);
  position_ += size;
  return taken;
}

std::uint8_t ByteReader::Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

std::uint32_t ByteReader::U32() {
  std::uint32_t value = 0;
  // Lowest byte first: 2C 01 00 00 reads as 0x2C + 0x01 * 256 = 300.
  for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(Byte()) << shift;
  return value;
}

std::string ByteReader::Text() {
  const std::uint32_t size = U32();
  return std::string(Take(size));
}

std::uint32_t ByteReader::Count() {
  const std::uint32_t count = U32();
  // U32 has already moved past the count, so only the bytes after it are weighed.
  if (count > bytes_.size() - position_) throw std::invalid_argument("serialised value is truncated");
  return count;
}

}  // namespace game
