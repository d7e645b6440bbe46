#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A material description's named values of one kind, kept sorted by name. One block holds them
// all, where a map took one a value: descriptions are copied with every renderer a scene clones.
template <typename T>
class MaterialProperties {
 public:
  using Entry = std::pair<std::string, T>;

  // The value named `key`, added (value-initialised) if missing.
  T& operator[](const std::string& key) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& entry, const std::string& name) { return entry.first < name; });
    if (at == entries_.end() || at->first != key) at = entries_.insert(at, Entry{key, T{}});
    return at->second;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  friend bool operator==(const MaterialProperties&, const MaterialProperties&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
