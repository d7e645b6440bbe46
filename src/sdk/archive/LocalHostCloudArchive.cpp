/*
 * Converts the map of archive entries to and from one JSON object. Reading fails at two levels:
 * text that is not a JSON object leaves the map empty, while a bad entry is dropped alone.
 */
#include "sdk/archive/LocalHostCloudArchive.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/http/XJson.h"

namespace game {

namespace {

nlohmann::json ItemJson(const LocalHostCloudArchive::DataItem& item) {
  return {{"Key", item.Key}, {"Version", item.Version}, {"Content", item.Content}};
}

// nlohmann's messages start with their own tag, "[json.exception.type_error.302] ".
std::string_view ReasonOf(const nlohmann::json::exception& error) {
  // The returned view points into the exception's message, so it is valid only while the exception
  // lives. Text without the tag comes back whole.
  const std::string_view text = error.what();
  const auto tagEnd = text.find("] ");
  return tagEnd == std::string_view::npos ? text : text.substr(tagEnd + 2);
}

LocalHostCloudArchive::DataItem ItemFromJson(const nlohmann::json& json) {
  // A missing member or a wrong type throws a json exception, which FromJson catches for each
  // entry.
  return {json.at("Key").get<std::string>(), json.at("Version").get<std::int64_t>(),
          json.at("Content").get<std::string>()};
}

}  // namespace

std::string LocalHostCloudArchive::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, item] : Data) json[key] = ItemJson(item);
  return XJson::Dump(json);
}

bool LocalHostCloudArchive::FromJson(std::string_view content) {
  // Cleared first, so a failed read leaves no entries from earlier content.
  Data.clear();
  if (content.empty()) return true;
  nlohmann::json json;
  try {
    json = XJson::Parse(content);
    // Thrown here to share the handler below with parse errors.
    if (!json.is_object()) throw XJsonError("an archive must be a JSON object, not " + std::string(json.type_name()));
  } catch (const XJsonError& error) {
    engine::Log::Error("[LocalHostCloudArchive] stored archive is unreadable, starting empty: {}", error.what());
    return false;
  }
  bool whole = true;
  for (const auto& [key, value] : json.items()) {
    try {
      Data.emplace(key, ItemFromJson(value));
    } catch (const nlohmann::json::exception& error) {
      engine::Log::Warning("[LocalHostCloudArchive] stored entry \"{}\" is unreadable and skipped: {}", key,
                           ReasonOf(error));
      whole = false;
    }
  }
  return whole;
}

}  // namespace game
