#include "sdk/archive/CloudArchiveData.h"

#include <algorithm>

namespace game {

void CloudArchiveData::SetItem(const std::string& key, std::int64_t version, const std::string& content) {
  const auto found = std::ranges::find(Items, key, &ArchiveDataItem::key);
  if (found == Items.end()) {
    Items.push_back({key, version, content});
    return;
  }
  found->version = version;
  found->content = content;
}

const ArchiveDataItem* CloudArchiveData::FindItem(const std::string& key) const {
  const auto found = std::ranges::find(Items, key, &ArchiveDataItem::key);
  return found == Items.end() ? nullptr : &*found;
}

}  // namespace game
