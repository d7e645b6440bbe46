/*
 * Writes integers lowest byte first and text behind its byte count, the order ByteReader expects.
 */
#include "profile/ByteWriter.h"

#include <limits>
#include <stdexcept>

namespace game {

void ByteWriter::U32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::Text(std::string_view text) {
  // Checked before the count is written, so a refused text leaves the output unchanged.
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("text too long to serialise");
  U32(static_cast<std::uint32_t>(text.size()));
  Raw(text);
}

}  // namespace game
