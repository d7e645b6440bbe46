/*
 * Linear probing in a power-of-two table: the search from the hashed slot stops at the entry or at
 * the first empty slot, and staying at most half full guarantees there is one.
 */
#include "engine/scene/CloneMap.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

// The slot holding `original`, or the empty one where it would go.
std::size_t CloneMap::SlotOf(const Lifeline* original) const {
  const std::size_t mask = entries_.size() - 1;
  // Fibonacci hashing spreads the aligned addresses over the whole table.
  std::size_t at = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(original) * 0x9E3779B97F4A7C15ull) >> 20) & mask;
  while (entries_[at].original != nullptr && entries_[at].original != original) at = (at + 1) & mask;
  return at;
}

void CloneMap::Grow() {
  std::vector<Entry> old = std::move(entries_);
  entries_.assign(old.empty() ? 64 : old.size() * 2, Entry{});
  for (const Entry& entry : old) {
    if (entry.original != nullptr) entries_[SlotOf(entry.original)] = entry;
  }
}

void CloneMap::Reserve(std::size_t count) {
  // 100 entries get 256 slots; once anything is stored the call does nothing, since assigning
  // would wipe it.
  if (count_ == 0) entries_.assign(std::max<std::size_t>(64, std::bit_ceil(count * 2)), Entry{});
}

void CloneMap::Add(const Lifeline& original, Lifeline& copy) {
  // With 64 slots the 33rd entry doubles the table. Growing comes first because it moves the
  // slots.
  if ((count_ + 1) * 2 > entries_.size()) Grow();
  Entry& entry = entries_[SlotOf(&original)];
  if (entry.original == nullptr) ++count_;
  entry = {&original, &copy};
}

Lifeline* CloneMap::Find(const Lifeline* original) const {
  if (original == nullptr || entries_.empty()) return nullptr;
  // An unknown original ends at an empty slot, whose copy is null.
  return entries_[SlotOf(original)].copy;
}

}  // namespace engine
