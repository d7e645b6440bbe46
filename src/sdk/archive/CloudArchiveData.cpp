/*
 * Reads a strict archive document from JSON and finds or updates its items by key.
 * FromCompleteJson passes each field through Required, which throws on the first one that is
 * absent or has the wrong type, so a caller never receives a partly filled document. SetItem and
 * FindItem scan the list and act on the first match.
 */
#include "sdk/archive/CloudArchiveData.h"

#include <algorithm>

#include "sdk/http/XJson.h"

namespace game {

namespace {

using TypeTest = bool (nlohmann::json::*)() const noexcept;

// owner is "" for the document itself, or "Items[3]" for an item.
const nlohmann::json& Required(const nlohmann::json& object, const std::string& owner, const char* key,
                               TypeTest isType, const char* typeName) {
  // Tested first because find on a non-object just returns end(), which would be reported as a
  // missing field.
  if (!object.is_object()) throw XJsonError((owner.empty() ? "the archive" : owner) + " must be a JSON object");
  const std::string field = owner.empty() ? key : owner + "." + key;
  const auto found = object.find(key);
  // A JSON null counts as missing: a null content in the first item gives "Items[0].content is
  // missing".
  if (found == object.end() || found->is_null()) throw XJsonError(field + " is missing");
  if (!((*found).*isType)()) throw XJsonError(field + " must be " + typeName);
  return *found;
}

}  // namespace

CloudArchiveData CloudArchiveData::FromCompleteJson(std::string_view json) {
  const nlohmann::json document = XJson::Parse(json);
  CloudArchiveData data;
  data.WriteTime =
      Required(document, "", "WriteTime", &nlohmann::json::is_number_integer, "an integer").get<std::int64_t>();
  const nlohmann::json& items = Required(document, "", "Items", &nlohmann::json::is_array, "a list");
  for (std::size_t index = 0; index < items.size(); ++index) {
    const std::string owner = "Items[" + std::to_string(index) + "]";
    const nlohmann::json& item = items[index];
    data.Items.push_back(
        {Required(item, owner, "key", &nlohmann::json::is_string, "text").get<std::string>(),
         Required(item, owner, "version", &nlohmann::json::is_number_integer, "an integer").get<std::int64_t>(),
         Required(item, owner, "content", &nlohmann::json::is_string, "text").get<std::string>()});
  }
  return data;
}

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
  // The pointer leads into Items, so a later SetItem that appends may invalidate it.
  return found == Items.end() ? nullptr : &*found;
}

}  // namespace game
