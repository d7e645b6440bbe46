/*
 * Maps audio urls to files in the cache folder, and measures and empties that folder. The file
 * name depends on the url alone, so lookup and Clear agree on it without an index. File system
 * errors are taken as error codes: EnsureFolders reports them as text, while Size and Clear stop
 * their walk and go on with what they have.
 */
#include "sdk/h5audio/H5AudioCache.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/platform/DataFolder.h"
#include "profile/Md5Hex.h"

namespace game {
namespace {

// Lower case and without the dot, the form SupportedExtension compares against.
constexpr std::array<std::string_view, 3> kSupported = {"mp3", "wav", "aac"};

// Letters pass as unsigned char because std::tolower is undefined for negative values, which UTF-8
// bytes can be in a signed char.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

// The path part of a url: after the authority, before any query or fragment.
std::string_view PathOf(std::string_view url) {
  // Cut first, so that a slash or dot inside the query cannot be mistaken for part of the path.
  url = url.substr(0, url.find_first_of("?#"));
  const auto scheme = url.find("://");
  if (scheme == std::string_view::npos) return url;
  const auto path = url.find('/', scheme + 3);
  return path == std::string_view::npos ? std::string_view() : url.substr(path);
}

}  // namespace

std::filesystem::path H5AudioCache::Folder() { return engine::DataFolder::Path() / kFolderName; }
std::filesystem::path H5AudioCache::DownloadFolder() { return engine::DataFolder::Path() / kDownloadFolderName; }

std::string H5AudioCache::FileName(const std::string& url) {
  return Md5Hex(url);
}

std::filesystem::path H5AudioCache::FileOf(const std::string& url) { return Folder() / FileName(url); }

std::string H5AudioCache::EnsureFolders() {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  if (!error) std::filesystem::create_directories(DownloadFolder(), error);
  return error ? error.message() : std::string();
}

std::int64_t H5AudioCache::Size() {
  std::error_code error;
  std::int64_t total = 0;
  for (std::filesystem::recursive_directory_iterator entry(Folder(), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code sizeError;
    if (entry->is_regular_file(sizeError)) total += static_cast<std::int64_t>(entry->file_size(sizeError));
  }
  return total;
}

void H5AudioCache::Clear(const std::vector<std::string>& ignoredUrls) {
  std::set<std::string> kept;
  for (const std::string& url : ignoredUrls) kept.insert(FileName(url));
  // Files are gathered first and deleted after the walk, since removing entries during it leaves
  // unspecified what the iterator sees.
  std::vector<std::filesystem::path> doomed;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(Folder(), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code typeError;
    if (entry->is_regular_file(typeError) && !kept.contains(entry->path().filename().string())) {
      doomed.push_back(entry->path());
    }
  }
  // The error is overwritten and not read, so one file that cannot be deleted does not stop the
  // rest.
  for (const auto& file : doomed) std::filesystem::remove(file, error);
}

std::optional<std::string> H5AudioCache::SupportedExtension(const std::string& url) {
  std::string extension = Lower(std::filesystem::path(std::string(PathOf(url))).extension().string());
  if (!extension.empty()) extension.erase(0, 1);
  if (std::ranges::find(kSupported, extension) == kSupported.end()) return std::nullopt;
  return extension;
}

bool H5AudioCache::IsWebAddress(const std::string& url) {
  const std::string lower = Lower(url.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace game
