/*
 * Turns the various ways of reporting an event or user property into KVItems bags and hands them
 * to the bound implementation. Single values and key-value arrays are converted first, then pass
 * through the bag form of Track or TrackUserProperty, where the null test on the implementation
 * sits. DoEventMultiple with a bag and TrackSpecial skip Track and call their own counterparts.
 * Without an implementation the report is dropped silently.
 */
#include <fmt/format.h>

#include "sdk/facade/ZeltoSdk.h"

// The facade's analytics entry points: every event ends as a Track of a property bag.

namespace game {
namespace {

// Gives any variant alternative as key text. Null becomes "", which ObjectsToKvItems takes as the
// sign to skip the pair.
std::string KeyText(const KVValue& key) {
  return std::visit(
      [](const auto& value) -> std::string {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::nullptr_t>) {
          return "";
        } else if constexpr (std::is_same_v<Value, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<Value, bool>) {
          // Handled apart from the numbers because fmt would write a bool in lower case, giving a
          // different key.
          return value ? "True" : "False";
        } else {
          return fmt::format("{}", value);
        }
      },
      key);
}

}  // namespace

KVItems ZeltoSdk::ObjectsToKvItems(const KeyValueArray& keyValues) {
  KVItems items;
  // Comparing at + 1 drops an unpaired last key: with five entries, 0 and 2 are read and 4 fails
  // as 5 < 5. It also avoids size() - 1, which would wrap round on an empty list.
  for (std::size_t at = 0; at + 1 < keyValues.size(); at += 2) {
    std::string key = KeyText(keyValues[at]);
    // The value goes in as it is, even null; only the single-field Track swaps null for 1.
    if (!key.empty()) items.Add(std::move(key), keyValues[at + 1]);
  }
  return items;
}

void ZeltoSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                        EventLevel level) {
  Track(eventName, field, KVValue(value), level);
}

void ZeltoSdk::DotEvent(const std::string& eventName, const std::string& field, std::int32_t value,
                        EventLevel level) {
  Track(eventName, field, KVValue(value), level);
}

void ZeltoSdk::DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level) {
  Track(eventName, field, KVValue(value), level);
}

void ZeltoSdk::Track(const std::string& eventName, const std::string& field, const KVValue& value,
                     EventLevel level) {
  KVItems items;
  items.Add(field, std::holds_alternative<std::nullptr_t>(value) ? KVValue(std::int32_t{1}) : value);
  Track(eventName, items, level);
}

void ZeltoSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
  if (sdk_) sdk_->Track(eventName, items, level);
}

void ZeltoSdk::DoEventMultiple(const std::string& eventName, const KeyValueArray& keyValues) {
  Track(eventName, ObjectsToKvItems(keyValues), EventLevel::Level_0);
}

void ZeltoSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
  if (sdk_) sdk_->DoEventMultiple(eventName, items, level);
}

void ZeltoSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level,
                                        const KeyValueArray& keyValues) {
  Track(eventName, ObjectsToKvItems(keyValues), level);
}

void ZeltoSdk::SetUserProperty(const KeyValueArray& data) {
  // Returns before the conversion and without the log line that the bag form writes.
  if (!UserPropertyIsEnable) return;
  TrackUserProperty(ObjectsToKvItems(data));
}

void ZeltoSdk::SetUserProperty(const KVItems& items) { TrackUserProperty(items); }

void ZeltoSdk::TrackUserProperty(const std::string& property, const KVValue& value) {
  KVItems items;
  items.Add(property, value);
  TrackUserProperty(items);
}

void ZeltoSdk::TrackUserProperty(const KVItems& items) {
  if (!UserPropertyIsEnable) {
    Log("[ZeltoSdk] 用户属性开关已关闭，略过上报");
    return;
  }
  if (sdk_) sdk_->TrackUserProperty(items);
}

void ZeltoSdk::TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
  if (sdk_) sdk_->TrackSpecial(eventName, items, level);
}

}  // namespace game
