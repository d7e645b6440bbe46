#include "sdk/archive/LocalHostCloudArchive.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/http/XJson.h"

namespace game {

namespace {

nlohmann::json ItemJson(const LocalHostCloudArchive::DataItem& item) {
  return {{"Key", item.Key}, {"Version", item.Version}, {"Content", item.Content}};
}

LocalHostCloudArchive::DataItem ItemFromJson(const nlohmann::json& json) {
  return {json.at("Key").get<std::string>(), json.at("Version").get<std::int64_t>(),
          json.at("Content").get<std::string>()};
}

}  // namespace

std::string LocalHostCloudArchive::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, item] : Data) json[key] = ItemJson(item);
  return XJson::Dump(json);
}

void LocalHostCloudArchive::FromJson(std::string_view content) {
  Data.clear();
  if (content.empty()) return;
  try {
    const nlohmann::json json = XJson::Parse(content);
    if (!json.is_object()) throw XJsonError("an archive must be a JSON object, not " + std::string(json.type_name()));
    std::map<std::string, DataItem> read;
    for (const auto& [key, value] : json.items()) read.emplace(key, ItemFromJson(value));
    Data = std::move(read);
  } catch (const std::exception& error) {
    engine::Log::Error("[LocalHostCloudArchive] stored archive is unreadable, starting empty: {}", error.what());
  }
}

}  // namespace game
