/*
 * Checks and runs the command words that show, change, reset or dump stored player data. The
 * commands come in pairs: the Check function returns a message or an empty string, and the Run
 * function indexes the words without testing them again, so it relies on that check having passed.
 * Commands that change something end in Save, whose result becomes the exit status.
 */
#include "snackroll/ProfileCommand.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <stdexcept>

#include "engine/platform/Prefs.h"
#include "profile/UserData.h"
#include "profile/UserDataProperties.h"

namespace app {
namespace {

constexpr int kWriteFailed = 1;

void Print(const nlohmann::json& json) {
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw from dump.
  std::printf("%s\n", json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

// The same save the game makes when it quits, so cached properties persist too. The store has
// logged why a save failed; the status tells a calling script.
int Save() { return game::UserData::Save() ? 0 : kWriteFailed; }

int ShowProfile() {
  Print(game::UserDataProperties::Show());
  return 0;
}

int SetProperty(const std::string& name, const std::string& value) {
  game::UserDataProperties::Set(name, value);
  return Save();
}

int ResetProfile() {
  game::UserData::ResetProfile();
  return Save();
}

nlohmann::json ToJson(const engine::PrefValue& value) {
  return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

int DumpPrefs() {
  // Starts as an object so that an empty store prints {} and not null.
  nlohmann::json all = nlohmann::json::object();
  for (const engine::PrefEntry& entry : engine::Prefs::All()) all[entry.key] = ToJson(entry.value);
  Print(all);
  return 0;
}

}  // namespace

std::string CheckProfileCommand(const std::vector<std::string>& words) {
  if (words.size() == 2 && (words[1] == "show" || words[1] == "reset")) return "";
  if (words.size() != 4 || words[1] != "set") return "profile needs one of: show, set NAME VALUE, reset (see --help)";
  try {
    game::UserDataProperties::Check(words[2], words[3]);
  } catch (const std::invalid_argument& error) {
    // The text is copied into the returned string before the exception is destroyed.
    return error.what();
  }
  return "";
}

std::string CheckPrefsCommand(const std::vector<std::string>& words) {
  if (words.size() == 2 && words[1] == "dump") return "";
  if (words.size() != 4 || words[1] != "set") return "prefs needs one of: dump, set KEY VALUE (see --help)";
  try {
    game::UserDataProperties::CheckByKey(words[2], words[3]);
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "";
}

int RunProfileCommand(const std::vector<std::string>& words) {
  game::UserData::ForgetCachedValues();
  if (words[1] == "show") return ShowProfile();
  if (words[1] == "set") return SetProperty(words[2], words[3]);
  // Anything but show or set falls through to the reset, so words that skipped the check would
  // reset the profile.
  return ResetProfile();
}

int RunPrefsCommand(const std::vector<std::string>& words) {
  if (words[1] == "dump") return DumpPrefs();
  game::UserData::ForgetCachedValues();
  game::UserDataProperties::SetByKey(words[2], words[3]);
  return Save();
}

}  // namespace app
