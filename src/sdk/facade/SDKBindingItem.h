#pragma once
#include <string>
#include <utility>

namespace game {

// One row of the channel binding table: the implementation class, whether the channel keeps a
// cloud archive of its own, and the short name the version code carries.
struct SDKBindingItem {
  SDKBindingItem(std::string classFullName, bool isSupportCloudArchive, std::string abbreviation)
      : ClassFullName(std::move(classFullName)),
        IsSupportCloudArchive(isSupportCloudArchive),
        Abbreviation(std::move(abbreviation)) {}

  std::string ClassFullName;
  bool IsSupportCloudArchive;
  std::string Abbreviation;
};

}  // namespace game
