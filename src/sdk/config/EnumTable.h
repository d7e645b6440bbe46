#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// The fixed name <-> value table of one enumeration; the numbers are part of the channel
// protocol, so they are written out rather than derived.
template <typename Enum, std::size_t Count>
class EnumTable {
 public:
  using Entry = std::pair<Enum, std::string_view>;

  constexpr explicit EnumTable(std::array<Entry, Count> entries) : entries_(entries) {}

  // "" for a value outside the table.
  constexpr std::string_view Name(Enum value) const {
    for (const auto& [entry, name] : entries_) {
      if (entry == value) return name;
    }
    return {};
  }

  constexpr std::optional<Enum> FromName(std::string_view name) const {
    for (const auto& [entry, entryName] : entries_) {
      if (entryName == name) return entry;
    }
    return std::nullopt;
  }

  constexpr std::optional<Enum> FromValue(std::int32_t value) const {
    for (const auto& [entry, name] : entries_) {
      if (static_cast<std::int32_t>(entry) == value) return entry;
    }
    return std::nullopt;
  }

  constexpr std::size_t Size() const { return Count; }
  constexpr const std::array<Entry, Count>& Entries() const { return entries_; }

 private:
  std::array<Entry, Count> entries_;
};

}  // namespace game
