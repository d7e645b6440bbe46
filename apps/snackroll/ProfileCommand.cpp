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

int Usage(const std::string& message) {
  std::fprintf(stderr, "snackroll: %s\n", message.c_str());
  return 2;
}

void Print(const nlohmann::json& json) {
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
  try {
    game::UserDataProperties::Set(name, value);
  } catch (const std::invalid_argument& error) {
    return Usage(error.what());
  }
  return Save();
}

int ResetProfile() {
  game::UserData::ResetProfile();
  return Save();
}

nlohmann::json ToJson(const engine::PrefValue& value) {
  return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

}  // namespace

int RunProfileCommand(const std::vector<std::string>& words) {
  game::UserData::ForgetCachedValues();
  if (words.size() == 2 && words[1] == "show") return ShowProfile();
  if (words.size() == 4 && words[1] == "set") return SetProperty(words[2], words[3]);
  if (words.size() == 2 && words[1] == "reset") return ResetProfile();
  return Usage("profile needs one of: show, set NAME VALUE, reset (see --help)");
}

int RunPrefsCommand(const std::vector<std::string>& words) {
  if (words.size() != 2 || words[1] != "dump") return Usage("prefs needs: dump (see --help)");
  nlohmann::json all = nlohmann::json::object();
  for (const engine::PrefEntry& entry : engine::Prefs::All()) all[entry.key] = ToJson(entry.value);
  Print(all);
  return 0;
}

}  // namespace app
