/*
 * Carries the role details sent to the channel and defines how they become JSON. Placeholder fills
 * every field from constants except the role id, and the macro ties the field names to the
 * record's JSON form. OstSdk builds one such record for each successful login result.
 */
#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// The role record the Ost channel expects after a login.
struct OSTUserExtraData {
  std::int32_t dataType = 0;
  std::string roleID;
  std::string roleName;
  std::string roleLevel;
  std::int32_t serverID = 0;
  std::string serverName;
  std::int32_t moneyNum = 0;
  std::int64_t roleCreateTime = 0;
  std::int64_t roleLevelUpTime = 0;
  std::string vip;
  std::int32_t roleGender = 0;
  std::string professionID;
  std::string professionName;
  std::string power;
  std::string partyID;
  std::string partyName;

  // The game has no roles: the channel gets these fixed placeholders, with the role id given.
  static OSTUserExtraData Placeholder(std::string roleID);
};

// The names are listed separately from the struct, so a field added there must be named here as
// well to take part in the JSON.
SNACKROLL_RECORD_JSON(OSTUserExtraData, dataType, roleID, roleName, roleLevel, serverID, serverName, moneyNum,
                      roleCreateTime, roleLevelUpTime, vip, roleGender, professionID, professionName, power, partyID,
                      partyName)

inline OSTUserExtraData OSTUserExtraData::Placeholder(std::string roleID) {
  // Designated initializers must follow the order in which the fields are declared, so reordering
  // the struct means reordering this list.
  return {.dataType = 2,
          .roleID = std::move(roleID),
          .roleName = "角色名称",
          .roleLevel = "1",
          .serverID = 12345,
          .serverName = "1大区",
          .moneyNum = 100,
          .roleCreateTime = 0,
          .roleLevelUpTime = 0,
          .vip = "1",
          .roleGender = 1,
          .professionID = "123",
          .professionName = "圣骑士",
          .power = "123456789",
          .partyID = "123",
          .partyName = "宇宙无敌超级厉害帮"};
}

}  // namespace game
