#pragma once

namespace game {

class DictionaryExtensions {
 public:
  // source[key], or defaultValue when source is null or lacks the key. Works on any map type.
  template <typename Map>
  static typename Map::mapped_type GetValueOrDefault(const Map* source, const typename Map::key_type& key,
                                                     const typename Map::mapped_type& defaultValue) {
    if (source == nullptr) return defaultValue;
    const auto entry = source->find(key);
    return entry == source->end() ? defaultValue : entry->second;
  }
};

}  // namespace game
