/*
 * Reads, lists, measures, deletes and replaces whole files. Asynchronous writes queue on one
 * shared worker thread, which runs the same atomic replace as the direct call and then posts the
 * outcome to the main thread's queue. The other calls work at once on the caller's thread and do
 * not wait for that queue, so a read after WriteAsync may still see the old content until
 * FinishWrites returns.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/SerialWorker.h"
#include "engine/platform/StorageSync.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The thread starts at first use. As a function-local static it is destroyed at normal program
// exit, where its destructor first runs the writes still queued.
SerialWorker& Writer() {
  static SerialWorker writer;
  return writer;
}

bool IsMissing(const std::error_code& error) { return error == std::errc::no_such_file_or_directory; }

void Warn(std::string_view action, const fs::path& path, const std::string& reason) {
  Log::Warning("cannot {} {}: {}", action, path.string(), reason);
}

// Stays in the target's own folder, because rename cannot cross file systems. The process id and
// counter keep simultaneous writes apart: the first call in process 812 for "data/a.json" gives
// "data/.a.json.tmp-812-0".
fs::path TemporaryNameFor(const fs::path& file) {
  static std::atomic<unsigned> sequence{0};
  return file.parent_path() /
         fmt::format(".{}.tmp-{}-{}", file.filename().string(), getpid(), sequence.fetch_add(1));
}

// One write call may take only part of the bytes: if 4 of 10 are taken, the next call starts at
// the fifth. An interrupted call is repeated; on any other failure errno is left for the caller.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced only weakens that.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::string WriteFailure(const fs::path& file, int reason) {
  return "cannot write " + file.string() + ": " + std::strerror(reason);
}

}  // namespace

std::vector<std::string> Files::ListFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file()) names.push_back(entry->path().filename().string());
  }
  if (error && !IsMissing(error)) Warn("list", folder, error.message());
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::uintmax_t> Files::Length(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t length = fs::file_size(file, error);
  if (!error) return length;
  if (!IsMissing(error)) Warn("measure", file, error.message());
  return std::nullopt;
}

bool Files::Delete(const fs::path& file) {
  std::error_code error;
  // fs::remove would also delete an empty folder, so folders are refused first. An error left here
  // by a missing file is overwritten by remove, which does not count a missing file as an error.
  if (fs::is_directory(file, error)) {
    Warn("delete", file, "it is a folder");
    return false;
  }
  const bool removed = fs::remove(file, error);
  if (error) Warn("delete", file, error.message());
  return removed;
}

std::optional<std::string> Files::ReadAll(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    if (fs::exists(file, error)) Warn("read", file, "it is not a regular file");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad() || !in.is_open()) {
    Warn("read", file, std::strerror(errno));
    return std::nullopt;
  }
  return bytes;
}

std::string Files::WriteAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = TemporaryNameFor(file);
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) return WriteFailure(file, errno);
  // The bytes must reach the disk before the rename; otherwise a power loss could leave the new
  // name on incomplete content.
  const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
  // Taken now because close may change errno.
  const int reason = errno;
  if (close(descriptor) != 0 || !written) {
    unlink(temporary.c_str());
    return WriteFailure(file, written ? errno : reason);
  }
  if (rename(temporary.c_str(), file.c_str()) != 0) {
    const int renameReason = errno;
    unlink(temporary.c_str());
    return WriteFailure(file, renameReason);
  }
  SyncFolder(file.parent_path());
  StorageSync::Written();
  return "";
}

void Files::WriteAsync(fs::path file, std::string bytes, FileWriteDone done) {
  Writer().Run([file = std::move(file), bytes = std::move(bytes), done = std::move(done)] {
    std::string error = WriteAtomically(file, bytes);
    // The completion owns its copy of the error text, since the task that made it is gone by the
    // time the main thread gets here.
    MainThreadQueue::Post([done, error = std::move(error)] {
      if (done) done(error.empty(), error);
    });
  });
}

void Files::FinishWrites() { Writer().WaitUntilIdle(); }

}  // namespace engine
