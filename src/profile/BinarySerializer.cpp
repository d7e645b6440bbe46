/*
 * Holds the parts of the format that do not depend on the value's type: buffer size, header check
 * and tail check.
 */
#include "profile/BinarySerializer.h"

namespace game {

// Sizes up to 256 give 256, and 257 gives 512.
std::size_t BinarySerializer::CapacityFor(std::size_t size) {
  std::size_t capacity = MinimumCapacity;
  while (capacity < size) capacity *= 2;
  return capacity;
}

// Consumes the magic and the signature, leaving the reader at the payload. Input that ends too
// early throws from the reader itself.
void BinarySerializer::ExpectHeader(ByteReader& reader, const std::string& signature) {
  for (const char expected : Magic) {
    if (static_cast<char>(reader.Byte()) != expected) throw std::invalid_argument("not a serialised value");
  }
  for (const char expected : signature) {
    if (static_cast<char>(reader.Byte()) != expected) {
      throw std::invalid_argument("serialised value is of another type than the one asked for");
    }
  }
}

void BinarySerializer::ExpectZeroTail(std::string_view tail) {
  if (std::any_of(tail.begin(), tail.end(), [](char c) { return c != '\0'; })) {
    throw std::invalid_argument("serialised value is followed by stray data");
  }
}

}  // namespace game
