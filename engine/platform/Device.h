#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/ScreenRect.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game may ask about the machine it runs on. Each answer a setting can fix (command
// line, tests) reads the system only while that setting is empty.
class Device {
 public:
  // The product name of the machine, else the OS name, else "PC".
  static std::string Model();
  static void SetModel(const std::string& model);
  static std::string ModelFrom(const std::filesystem::path& productNameFile, const std::filesystem::path& osReleaseFile);

  // A two-letter language code such as "en", "ja" or "zh", from LC_ALL, LC_MESSAGES or LANG.
  static std::string Language();
  static void SetLanguage(const std::string& language);
  // "ja_JP.UTF-8" gives "ja"; "C", "POSIX" and an empty locale give "en".
  static std::string LanguageOfLocale(std::string_view locale);

  // The installation's identifier, kept in the data folder (see DeviceId).
  static std::string UniqueIdentifier();

  // A setting only; nothing here probes the network. Reachable over a local network by default.
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // The part of the screen free of notches and rounded corners: the whole screen on a desktop.
  static ScreenRect SafeArea();
};

}  // namespace engine
