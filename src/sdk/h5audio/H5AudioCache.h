#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The downloaded-audio cache: one file per url, named by the lower-case hex MD5 of the url's
// UTF-8 text, directly in "<data folder>/_zelto_h5_audio". Downloads in progress sit in a
// sibling folder and are renamed in only when whole and decodable, so the cache never holds a
// partial file and clearing it never touches a running download.
class H5AudioCache {
 public:
  static constexpr const char* kFolderName = "_zelto_h5_audio";
  static constexpr const char* kDownloadFolderName = "_zelto_h5_audio_downloads";

  static std::filesystem::path Folder();
  static std::filesystem::path DownloadFolder();
  static std::string FileName(const std::string& url);
  static std::filesystem::path FileOf(const std::string& url);
  // Creates both folders when missing; returns an error text, empty on success.
  static std::string EnsureFolders();
  // Bytes of every file in the folder and its subfolders; 0 without the folder.
  static std::int64_t Size();
  // Deletes every file in the folder and its subfolders whose name is not one of the ignored urls'.
  static void Clear(const std::vector<std::string>& ignoredUrls);

  // The lower-case extension of the url's path ("mp3"), ignoring a query or fragment, when it is
  // one of the kinds the service plays.
  static std::optional<std::string> SupportedExtension(const std::string& url);
  static bool IsWebAddress(const std::string& url);
};

}  // namespace game
