#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A string-keyed dictionary that enumerates in insertion order, as the analytics hosts receive
// their properties in the order the game added them.
template <typename Value>
class OrderedDictionary {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  // Throws std::invalid_argument when the key is already present.
  void Add(std::string key, Value value) {
    if (Find(key) != nullptr) throw std::invalid_argument("the key \"" + key + "\" is already present");
    entries_.emplace_back(std::move(key), std::move(value));
  }

  // Replaces the value of a present key in place, or adds the key at the end.
  void Set(std::string key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
    } else {
      entries_.emplace_back(std::move(key), std::move(value));
    }
  }

  const Value* Find(std::string_view key) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [key](const Entry& entry) { return entry.first == key; });
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedDictionary&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
