#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/records/KVItems.h"

namespace game {

// The callback shapes the channel operations take. An empty function is a callback not given.
using SdkAction = std::function<void()>;
using SdkMessageAction = std::function<void(const std::string& message)>;
using SdkCodeMessageAction = std::function<void(std::int32_t code, const std::string& message)>;
using SdkResultAction = std::function<void(bool ok, const std::string& message)>;

// Alternating keys and values of an analytics call: key, value, key, value...
using KeyValueArray = std::vector<KVValue>;

// Calls the callback when one was given.
template <typename Callback, typename... Args>
void InvokeIfSet(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace game
