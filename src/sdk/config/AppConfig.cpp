/*
 * Loads the record and, when that yields null, throws with the resource name and the reason left
 * by that same load.
 */
#include "sdk/config/AppConfig.h"

#include <stdexcept>

namespace game {

std::shared_ptr<const AppConfigAsset> AppConfig::Asset() {
  auto asset = AppConfigAsset::Instance();
  if (!asset) {
    throw std::runtime_error("the channel configuration asset " + std::string(AppConfigAsset::kResourceName) + " " +
                             AppConfigAsset::LastProblem());
  }
  return asset;
}

}  // namespace game
