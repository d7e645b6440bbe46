#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Called on the main thread when an asynchronous write has finished; error is empty on success.
using FileWriteDone = std::function<void(bool success, const std::string& error)>;

// File access for the data folder. A missing file or folder is an ordinary answer (empty, none,
// false); any other failure is also logged as a warning with the path and the reason.
class Files {
 public:
  // Names of the regular files directly inside folder, sorted.
  static std::vector<std::string> ListFiles(const std::filesystem::path& folder);
  static std::optional<std::uintmax_t> Length(const std::filesystem::path& file);
  // True when a file was there and is now gone.
  static bool Delete(const std::filesystem::path& file);
  static std::optional<std::string> ReadAll(const std::filesystem::path& file);

  // Replaces the file's content all at once (temporary file, fsync, rename), so a reader or a
  // crash sees the old content or the new, never a part. Returns an error text, empty on success.
  // The folder must exist.
  static std::string WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
  // The same on the writer thread; writes run in the order given, and done is posted to the
  // MainThreadQueue, so it runs in the frame loop's pump.
  static void WriteAsync(std::filesystem::path file, std::string bytes, FileWriteDone done);
  // Blocks until every write handed to WriteAsync so far is on disk and its completion posted.
  static void FinishWrites();
};

}  // namespace engine
