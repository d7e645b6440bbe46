#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "profile/SerialType.h"

namespace game {

// The binary form of stored structured values. Layout, all integers little-endian:
//
//   "SRB" 0x01               magic and layout version
//   signature                one tag byte per type node, depth first: 01 int32, 02 float32,
//                            03 string, 04 bool, 10 list (then the element's signature),
//                            11 dictionary (then the key's, then the value's signature)
//   payload                  int32: 4 bytes two's complement; float32: 4 bytes IEEE 754;
//                            bool: 1 byte 0 or 1; string: u32 byte count + UTF-8 bytes;
//                            list: u32 count + items; dictionary: u32 count + key, value pairs
//   zero bytes               up to the buffer's capacity (256, doubling as needed)
//
// The signature makes reading a value as another type fail instead of misreading it, and the zero
// tail must be all zeros, so a damaged tail is caught too.
class BinarySerializer {
 public:
  static constexpr std::size_t MinimumCapacity = 256;

  template <typename T>
  static std::string Write(const T& value) {
    ByteWriter writer;
    writer.Raw(Magic);
    writer.Raw(SignatureOf<T>());
    SerialType<T>::Write(writer, value);
    std::string bytes = writer.Bytes();
    bytes.resize(CapacityFor(bytes.size()), '\0');
    return bytes;
  }

  // Throws std::invalid_argument on bad data or a value of another type.
  template <typename T>
  static T Read(std::string_view bytes) {
    ByteReader reader(bytes);
    ExpectHeader(reader, SignatureOf<T>());
    T value = SerialType<T>::Read(reader);
    ExpectZeroTail(reader.Rest());
    return value;
  }

 private:
  static constexpr std::string_view Magic{"SRB\x01", 4};

  template <typename T>
  static std::string SignatureOf() {
    std::string signature;
    SerialType<T>::Signature(signature);
    return signature;
  }

  static std::size_t CapacityFor(std::size_t size);
  static void ExpectHeader(ByteReader& reader, const std::string& signature);
  static void ExpectZeroTail(std::string_view tail);
};

}  // namespace game
