#pragma once
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// The envelope of every answer of the publisher's archive API; ret is "ok" on success.
template <typename T>
struct QuillArchiveModel {
  std::string ret;
  T data;
};

template <typename T>
void to_json(nlohmann::json& json, const QuillArchiveModel<T>& record) {
  json = nlohmann::json::object();
  record_json::Write(json, "ret", record.ret);
  record_json::Write(json, "data", record.data);
}

template <typename T>
void from_json(const nlohmann::json& json, QuillArchiveModel<T>& record) {
  record_json::Read(json, "ret", record.ret);
  record_json::Read(json, "data", record.data);
}

}  // namespace game
