/*
 * Defines how values become bytes: Signature appends the tags that describe a type, Write emits
 * its payload and Read takes it back in the same order. Containers call the SerialType of their
 * element types, so nesting is recursion that ends at int, float, bool or string. The general
 * template has no body, so an unsupported type fails to compile. Write and Read of a type must
 * change together, or stored data no longer reads back.
 */
#pragma once
#include <bit>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/ByteReader.h"
#include "profile/ByteWriter.h"

namespace game {

// How each supported type is written by BinarySerializer: its tag bytes in the type signature
// and its payload. Supported: int, float, bool, std::string, and std::vector / std::map of them
// (nested to any depth).
template <typename T>
struct SerialType;

namespace serial_tag {
// These values end up in saved data, so renumbering one would make older signatures describe a
// different type.
inline constexpr char Int = 0x01;
inline constexpr char Float = 0x02;
inline constexpr char String = 0x03;
inline constexpr char Bool = 0x04;
inline constexpr char List = 0x10;
inline constexpr char Dictionary = 0x11;
}  // namespace serial_tag

template <>
struct SerialType<int> {
  static void Signature(std::string& out) { out += serial_tag::Int; }
  static void Write(ByteWriter& writer, int value) { writer.U32(static_cast<std::uint32_t>(value)); }
  static int Read(ByteReader& reader) { return static_cast<int>(reader.U32()); }
};

template <>
struct SerialType<float> {
  static void Signature(std::string& out) { out += serial_tag::Float; }
  // The raw bits are stored, with no rounding through text, so negative zero keeps its sign.
  static void Write(ByteWriter& writer, float value) { writer.U32(std::bit_cast<std::uint32_t>(value)); }
  static float Read(ByteReader& reader) { return std::bit_cast<float>(reader.U32()); }
};

template <>
struct SerialType<bool> {
  static void Signature(std::string& out) { out += serial_tag::Bool; }
  static void Write(ByteWriter& writer, bool value) { writer.Byte(value ? 1 : 0); }
  static bool Read(ByteReader& reader) {
    const std::uint8_t byte = reader.Byte();
    if (byte > 1) throw std::invalid_argument("serialised boolean is neither 0 nor 1");
    return byte == 1;
  }
};

template <>
struct SerialType<std::string> {
  static void Signature(std::string& out) { out += serial_tag::String; }
  static void Write(ByteWriter& writer, const std::string& value) { writer.Text(value); }
  static std::string Read(ByteReader& reader) { return reader.Text(); }
};

template <typename T>
struct SerialType<std::vector<T>> {
  static void Signature(std::string& out) {
    out += serial_tag::List;
    SerialType<T>::Signature(out);
  }
  static void Write(ByteWriter& writer, const std::vector<T>& list) {
    writer.U32(static_cast<std::uint32_t>(list.size()));
    // For a vector of bool the reference binds to a temporary made from the packed element, so
    // this loop serves it too.
    for (const T& item : list) SerialType<T>::Write(writer, item);
  }
  static std::vector<T> Read(ByteReader& reader) {
    const std::uint32_t count = reader.Count();
    std::vector<T> list;
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list.push_back(SerialType<T>::Read(reader));
    return list;
  }
};

template <typename K, typename V>
struct SerialType<std::map<K, V>> {
  // Key tags come before value tags: a map from string to a vector of int gives 0x11 0x03 0x10
  // 0x01.
  static void Signature(std::string& out) {
    out += serial_tag::Dictionary;
    SerialType<K>::Signature(out);
    SerialType<V>::Signature(out);
  }
  static void Write(ByteWriter& writer, const std::map<K, V>& dictionary) {
    writer.U32(static_cast<std::uint32_t>(dictionary.size()));
    for (const auto& [key, value] : dictionary) {
      SerialType<K>::Write(writer, key);
      SerialType<V>::Write(writer, value);
    }
  }
  static std::map<K, V> Read(ByteReader& reader) {
    const std::uint32_t count = reader.Count();
    std::map<K, V> dictionary;
    for (std::uint32_t i = 0; i < count; ++i) {
      // Separate statements fix key before value; as two arguments of one call, the reads could
      // run in either order.
      K key = SerialType<K>::Read(reader);
      V value = SerialType<V>::Read(reader);
      // emplace keeps the first entry and reports false for a repeated key; throwing avoids
      // silently dropping the second value.
      if (!dictionary.emplace(std::move(key), std::move(value)).second) {
        throw std::invalid_argument("serialised dictionary repeats a key");
      }
    }
    return dictionary;
  }
};

}  // namespace game
