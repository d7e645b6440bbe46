/*
 * Exercises plain file calls and the asynchronous writer on a temporary folder. An asynchronous
 * write has two stages: FinishWrites waits until the bytes are dealt with, then
 * MainThreadQueue::Pump runs the completions on the calling thread. Tests must do both in that
 * order before looking at a result. Failures come back as values or through the completion, not as
 * exceptions.
 */
#include "engine/platform/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a completion reported. The count lets a test tell a callback that never ran from one that
// ran twice.
struct Completion {
  int calls = 0;
  bool success = false;
  std::string error;
  std::thread::id thread;
};

// The callback keeps a reference, so the Completion must outlive the pump that runs it.
FileWriteDone Record(Completion& completion) {
  return [&completion](bool success, const std::string& error) {
    ++completion.calls;
    completion.success = success;
    completion.error = error;
    completion.thread = std::this_thread::get_id();
  };
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed when this returns.
void WriteNow(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST(FilesTest, ListsMeasuresReadsAndDeletes) {
  testing_support::TempDir folder;
  // The explicit length keeps the leading zero byte; without it the string would be empty.
  const std::string binary("\0\x01\xff", 3);
  WriteNow(folder / "b.bin", binary);
  WriteNow(folder / "a.txt", "hello");
  fs::create_directory(folder / "sub");

  // The names come sorted although b.bin was written first, and the subfolder is left out.
  EXPECT_EQ(Files::ListFiles(folder.Path()), (std::vector<std::string>{"a.txt", "b.bin"}));
  EXPECT_EQ(Files::Length(folder / "a.txt"), 5u);
  EXPECT_EQ(Files::ReadAll(folder / "b.bin"), binary);
  EXPECT_TRUE(Files::Delete(folder / "a.txt"));
  EXPECT_FALSE(Files::Delete(folder / "a.txt"));
  EXPECT_FALSE(Files::Delete(folder / "sub")) << "a folder is not a file to delete";
  EXPECT_TRUE(fs::exists(folder / "sub"));
  EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{"b.bin"});
}

TEST(FilesTest, MissingThingsAnswerEmpty) {
  testing_support::TempDir folder;
  EXPECT_TRUE(Files::ListFiles(folder / "none").empty());
  EXPECT_EQ(Files::Length(folder / "none"), std::nullopt);
  EXPECT_EQ(Files::ReadAll(folder / "none"), std::nullopt);
  // A folder exists but has no content to read, so it answers like a missing file.
  EXPECT_EQ(Files::ReadAll(folder.Path()), std::nullopt);
}

TEST(FilesTest, AsyncWriteCompletesOnTheMainThreadInOrder) {
  testing_support::TempDir folder;
  const fs::path file = folder / "cache.bin";
  WriteNow(file, "old content");
  Completion first;
  Completion last;
  Files::WriteAsync(file, "first", Record(first));
  Files::WriteAsync(file, std::string(100000, 'x'), Record(last));
  Files::FinishWrites();
  // The writes are finished here, yet neither callback has run, because nothing has pumped the
  // queue.
  EXPECT_EQ(first.calls + last.calls, 0) << "completions wait for the main thread's pump";

  MainThreadQueue::Pump();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(last.calls, 1);
  EXPECT_TRUE(last.success) << last.error;
  EXPECT_EQ(last.error, "");
  EXPECT_EQ(last.thread, std::this_thread::get_id());
  // Both writes went to one file, so finding the second content shows they were carried out in the
  // order of the calls.
  EXPECT_EQ(Files::ReadAll(file), std::string(100000, 'x'));
  EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{"cache.bin"}) << "no temporary file is left";
}

TEST(FilesTest, AsyncWriteIntoAnUnwritablePlaceReportsTheError) {
  testing_support::TempDir folder;
  WriteNow(folder / "plain-file", "x");
  // Three places that cannot take a file: a folder that does not exist, a path that runs through a
  // plain file, and a path that is itself a folder.
  std::vector<fs::path> targets = {folder / "missing-folder" / "out.bin", folder / "plain-file" / "out.bin",
                                   folder.Path()};
  // Permission bits do not stop root, so the read-only folder case only means something otherwise.
  if (geteuid() != 0) {
    fs::create_directory(folder / "read-only");
    // Owner may read and enter the folder but not create files in it.
    chmod((folder / "read-only").c_str(), 0500);
    targets.push_back(folder / "read-only" / "out.bin");
  }
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target.string());
    Completion done;
    Files::WriteAsync(target, "bytes", Record(done));
    Files::FinishWrites();
    MainThreadQueue::Pump();
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(done.success);
    EXPECT_NE(done.error.find(target.string()), std::string::npos) << done.error;
  }
  // Failed writes leave nothing behind. The read-only folder does not show up because folders are
  // not listed.
  EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{"plain-file"});
  EXPECT_EQ(Files::ReadAll(folder / "plain-file"), "x");
}

}  // namespace
}  // namespace engine
