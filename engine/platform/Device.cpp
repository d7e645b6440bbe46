/*
 * Answers questions about the machine from one process-wide settings object, falling back to
 * system files and environment variables where no value was set. Model and Language work out their
 * fallback afresh on each call, while the identifier is cached. Reachability is just the stored
 * value, and the safe area is the current screen size.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// An empty model or language means not set. The last two fields are a cache: the identifier and
// the folder it was loaded from.
struct Settings {
  std::string model;
  std::string language;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::filesystem::path idFolder;
  std::string id;
};

Settings& Current() {
  static Settings settings;
  return settings;
}

std::string Trim(std::string_view text) {
  // The cast matters because isspace is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// A missing or unreadable file gives an empty string, which ModelFrom takes as no answer.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

// The value of NAME=value or NAME="value" in an os-release file.
std::string OsReleaseValue(const std::filesystem::path& file, std::string_view name) {
  std::ifstream in(file);
  const std::string prefix = std::string(name) + "=";
  for (std::string line; std::getline(in, line);) {
    // The name must start the line, so asking for NAME does not match PRETTY_NAME=.
    if (!line.starts_with(prefix)) continue;
    std::string value = Trim(std::string_view(line).substr(prefix.size()));
    // Quotes are removed only as a matching pair; the size check keeps a lone quote character from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return "";
}

std::string FirstSetEnvironment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

}  // namespace

std::string Device::Model() {
  if (!Current().model.empty()) return Current().model;
  return ModelFrom("/sys/devices/virtual/dmi/id/product_name", "/etc/os-release");
}

void Device::SetModel(const std::string& model) { Current().model = model; }

std::string Device::ModelFrom(const std::filesystem::path& productNameFile, const std::filesystem::path& osReleaseFile) {
  // The first non-empty answer wins, in this order.
  for (std::string model : {FirstLine(productNameFile), OsReleaseValue(osReleaseFile, "PRETTY_NAME"),
                            OsReleaseValue(osReleaseFile, "NAME")}) {
    if (!model.empty()) return model;
  }
  return "PC";
}

std::string Device::Language() {
  if (!Current().language.empty()) return Current().language;
  // The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
  // Variables set to nothing are passed over.
  return LanguageOfLocale(FirstSetEnvironment({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

void Device::SetLanguage(const std::string& language) { Current().language = language; }

std::string Device::LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
  const bool letters = std::all_of(language.begin(), language.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
  // "pt_BR.UTF-8" is cut to "pt" and passes, and a three-letter "fil" does too. "C.UTF-8" is cut
  // to "C", too short, and "POSIX" is too long, so both give "en".
  if (language.size() < 2 || language.size() > 3 || !letters || language == "C") return "en";
  std::string code(language);
  std::transform(code.begin(), code.end(), code.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  return code;
}

std::string Device::UniqueIdentifier() {
  Settings& settings = Current();
  const std::filesystem::path folder = DataFolder::Path();
  // A change of data folder makes the cached identifier stale, since each folder keeps its own.
  // Otherwise the file is not read again.
  if (settings.id.empty() || settings.idFolder != folder) {
    settings.id = DeviceId::LoadOrCreate(folder);
    settings.idFolder = folder;
  }
  return settings.id;
}

NetworkReachability Device::InternetReachability() { return Current().reachability; }

void Device::SetInternetReachability(NetworkReachability reachability) { Current().reachability = reachability; }

ScreenRect Device::SafeArea() { return {0, 0, Screen::Width(), Screen::Height()}; }

}  // namespace engine
