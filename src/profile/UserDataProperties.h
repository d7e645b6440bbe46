#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace game {

struct UserDataProperty {
  std::string name;
  // The preference key it is stored under; empty for a property kept inside another one's value.
  std::string key;
  // "integer", "float", "flag", "text", "date-time" or "dictionary".
  std::string type;
  std::function<nlohmann::json()> get;
  // Throws std::invalid_argument, naming the property and the expected type, for a bad value.
  std::function<void(const std::string& text)> set;
  // The same refusal as set, without writing anything.
  std::function<void(const std::string& text)> check;
};

// Every UserData property by name, as the game reads it, for the profile command. Date-times are
// "yyyy-mm-ddThh:mm:ss" (local, or UTC with a trailing "Z"); the dictionary is a JSON object of
// integers; flags are true/false or 1/0. Cached properties reach the store only with
// UserData::Save(), which the caller runs after its changes.
class UserDataProperties {
 public:
  static const std::vector<UserDataProperty>& All();
  // Throws std::invalid_argument for a name that is not a property.
  static const UserDataProperty& Find(const std::string& name);
  // The property stored under a preference key, the skins' unlocked flags included (integers).
  // Throws std::invalid_argument for a key the profile does not store.
  static const UserDataProperty& FindByKey(const std::string& key);
  // {name: value} of every property.
  static nlohmann::json Show();
  static void Set(const std::string& name, const std::string& text) { Find(name).set(text); }
  static void Check(const std::string& name, const std::string& text) { Find(name).check(text); }
  static void SetByKey(const std::string& key, const std::string& text) { FindByKey(key).set(text); }
  static void CheckByKey(const std::string& key, const std::string& text) { FindByKey(key).check(text); }
};

}  // namespace game
