#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/archive/ArchiveDataItem.h"
#include "sdk/records/RecordJson.h"

namespace game {

// A mini-game channel's whole archive as one document. WriteTime is the server-clock millisecond
// time of the last local write, -1 for a document never written.
struct CloudArchiveData {
  std::int64_t WriteTime = -1;
  std::vector<ArchiveDataItem> Items;

  // Updates the item with that key, or appends a new one.
  void SetItem(const std::string& key, std::int64_t version, const std::string& content);
  const ArchiveDataItem* FindItem(const std::string& key) const;

  // Reads a document that must be whole, as a server copy that may replace the local one: the
  // WriteTime, the Items list and every item's key, version and content must be there, with their
  // types. Throws XJsonError naming the first fault, never quoting the text.
  static CloudArchiveData FromCompleteJson(std::string_view json);
};

SNACKROLL_RECORD_JSON(CloudArchiveData, WriteTime, Items)

}  // namespace game
