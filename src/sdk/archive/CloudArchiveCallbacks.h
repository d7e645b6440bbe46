#pragma once
#include <functional>
#include <string>

#include "sdk/archive/CloudArchiveGetDateResult.h"
#include "sdk/archive/CloudArchiveGetKeysResult.h"

namespace game {

using CloudArchiveGetKeysSuccess = std::function<void(const CloudArchiveGetKeysResult&)>;
using CloudArchiveGetDataSuccess = std::function<void(const CloudArchiveGetDateResult&)>;
using CloudArchiveFail = std::function<void(const std::string& message)>;

}  // namespace game
