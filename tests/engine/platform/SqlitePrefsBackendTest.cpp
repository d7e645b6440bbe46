/*
 * Tests the SQLite preferences store against a real file, mostly through Prefs. Opening it a
 * second time stands in for a restart, so a value read after that must have come from disk. Other
 * tests damage the file or lock it from a child process, and expect the store to keep the bad file
 * aside or to retry the write. Prefs and its backend are process-wide, so teardown puts a memory
 * backend in place.
 */
#include "engine/platform/SqlitePrefsBackend.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/LogCapture.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opening for both input and output keeps the existing content; output alone would truncate the
// file.
void Overwrite(const fs::path& file, std::streamoff offset, const std::string& bytes) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lists stores that were set aside. SQLite's "-wal" and "-shm" companions are skipped so that each
// store counts once.
std::vector<fs::path> KeptFiles(const fs::path& folder) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

// Another process holding the store's write lock for a while, as a backup tool would.
class WriteLockHolder {
 public:
  // Returns only after the child has the lock or has failed, so the caller needs no sleep. The
  // pipe carries one byte as the signal.
  WriteLockHolder(const fs::path& file, int holdMilliseconds) {
    int ready[2];
    if (pipe(ready) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      sqlite3* database = nullptr;
      if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) _exit(3);
      // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write.
      if (sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
      if (write(ready[1], "L", 1) != 1) _exit(5);
      usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
      sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(database);
      _exit(0);
    }
    // With the parent's write end closed, a child that exits early makes the read below return 0
    // instead of blocking forever.
    close(ready[1]);
    char signal = 0;
    locked_ = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
  }
  // Waits for the child to end, so the lock is gone once the holder leaves its scope.
  ~WriteLockHolder() {
    int status = 0;
    if (child_ > 0) waitpid(child_, &status, 0);
  }
  // Tests assert this first, because without the lock their write would succeed and prove nothing.
  bool Locked() const { return locked_; }

 private:
  pid_t child_ = -1;
  bool locked_ = false;
};

class SqlitePrefsBackendTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_ / SqlitePrefsBackend::kFileName; }
  // The new backend is built before Prefs lets go of the old one, so on a reopen both have the
  // file open for a moment.
  void Open() { Prefs::Use(std::make_unique<SqlitePrefsBackend>(File())); }
  // Runs before folder_ is destroyed, so the database is closed when its folder is removed.
  void TearDown() override { Prefs::Use(std::make_unique<MemoryPrefsBackend>()); }

  testing_support::TempDir folder_;
};

TEST_F(SqlitePrefsBackendTest, ValuesKeepTheirTypeAcrossReopen) {
  const std::string withNul("a\0b", 3);
  // If keys were pasted into the SQL text, this one would end the statement and drop the table.
  const std::string hostileKey = "x'); DROP TABLE prefs; --";
  const std::vector<PrefEntry> cases = {
      {"", 1},
      {"KEY_INT_MAX", std::numeric_limits<int>::max()},
      {"KEY_INT_MIN", std::numeric_limits<int>::min()},
      {"KEY_FLOAT", 0.1f},
      {"KEY_FLOAT_INF", -std::numeric_limits<float>::infinity()},
      {"KEY_STRING_EMPTY", std::string()},
      {"KEY_STRING_NUL", withNul},
      {"KEY_STRING_LONG", std::string(200000, 'z')},
      {"キー", std::string("日本語")},
      {hostileKey, 7},
  };
  Open();
  // Goes straight to the backend, so a refused write fails here and is not hidden by Prefs keeping
  // it pending.
  for (const auto& [key, value] : cases) ASSERT_FALSE(Prefs::Backend().Apply({false, {{key, value}}}));
  Open();
  for (const auto& [key, value] : cases) {
    auto stored = Prefs::Backend().Get(key);
    ASSERT_TRUE(stored.has_value()) << key;
    // Compares the variant's alternative, so an int that comes back as a float is caught.
    EXPECT_EQ(stored->index(), value.index()) << key;
    EXPECT_TRUE(*stored == value) << key;
  }
  EXPECT_EQ(Prefs::All().size(), cases.size());
}

TEST_F(SqlitePrefsBackendTest, NanFloatSurvives) {
  Open();
  Prefs::SetFloat("KEY_NAN", std::numeric_limits<float>::quiet_NaN());
  Open();
  // NaN equals nothing, itself included, so it cannot join the table of cases above. The default
  // of 1 shows up if the value was lost.
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("KEY_NAN", 1.0f)));
}

TEST_F(SqlitePrefsBackendTest, ReadingUnderAnotherTypeAnswersTheDefault) {
  Open();
  Prefs::SetString("KEY_A", "5");
  Prefs::SetInt("KEY_B", 5);
  Prefs::SetFloat("KEY_C", 5.0f);
  // Values are not converted: the text "5" read as an int gives the default 7, not 5.
  EXPECT_EQ(Prefs::GetInt("KEY_A", 7), 7);
  EXPECT_EQ(Prefs::GetFloat("KEY_B", 7.0f), 7.0f);
  EXPECT_EQ(Prefs::GetString("KEY_C", "seven"), "seven");
  EXPECT_EQ(Prefs::GetInt("KEY_MISSING", 3), 3);
  Prefs::SetInt("KEY_A", 9);  // a rewrite under another type replaces the type too
  EXPECT_EQ(Prefs::GetInt("KEY_A", 7), 9);
  EXPECT_EQ(Prefs::GetString("KEY_A", "none"), "none");
}

TEST_F(SqlitePrefsBackendTest, DeletesAndListingPersist) {
  Open();
  Prefs::SetInt("b", 2);
  Prefs::SetInt("a", 1);
  Prefs::SetString("c", "three");
  Prefs::DeleteKey("b");
  // Deleting a key that was never stored must do no harm.
  Prefs::DeleteKey("never-there");
  Open();
  EXPECT_FALSE(Prefs::HasKey("b"));
  const auto entries = Prefs::All();
  ASSERT_EQ(entries.size(), 2u);
  // The listing is sorted by key, although "b" was written before "a".
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[1].key, "c");
  Prefs::DeleteAll();
  Open();
  EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(SqlitePrefsBackendTest, SaveMovesTheLogIntoTheMainFile) {
  Open();
  for (int i = 0; i < 100; ++i) Prefs::SetInt("KEY_" + std::to_string(i), i);
  const fs::path log = File().string() + "-wal";
  // Confirms that the writes are still in the write-ahead log, otherwise the check after Save
  // would prove nothing.
  ASSERT_GT(fs::file_size(log), 0u);
  Prefs::Save();
  EXPECT_EQ(fs::file_size(log), 0u);
  EXPECT_EQ(Prefs::GetInt("KEY_99"), 99);
}

TEST_F(SqlitePrefsBackendTest, UnreadableFilesAreKeptAsideAndAFreshStoreStarts) {
  struct Damage {
    const char* name;
    std::streamoff offset;
    std::string bytes;
  };
  // The first case overwrites the start of the header. The second changes only the application id,
  // which SQLite keeps at offset 68, so the file is still a valid database. The third leaves the
  // header alone and ruins the 4096 bytes after the first 4096.
  const std::vector<Damage> damages = {
      {"not a database", 0, "this is a text file, not a database"},
      {"another program's database", 68, std::string("\x01\x02\x03\x04", 4)},
      {"a damaged table page", 4096, std::string(4096, '\xA5')},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    Open();
    Prefs::SetInt("KEY_COIN", 10);
    // Moves the log into the main file, so the damage lands on the current data.
    Prefs::Save();
    Prefs::Use(std::make_unique<MemoryPrefsBackend>());  // closes the file before damaging it
    Overwrite(File(), damage.offset, damage.bytes);
    const std::string damagedBytes = ReadBytes(File());
    // The folder is shared by all rounds, so files kept in earlier ones must be told apart from
    // the new one.
    const auto keptBefore = KeptFiles(folder_.Path());

    LogCapture log;
    Open();
    EXPECT_EQ(Prefs::GetInt("KEY_COIN", -1), -1);
    Prefs::SetInt("KEY_COIN", 20);
    // Reopening shows that the fresh store is a lasting one and is not set aside in its turn.
    Open();
    EXPECT_EQ(Prefs::GetInt("KEY_COIN"), 20);

    const auto kept = KeptFiles(folder_.Path());
    ASSERT_EQ(kept.size(), keptBefore.size() + 1);
    const fs::path newest = *std::find_if(kept.begin(), kept.end(), [&](const fs::path& file) {
      return std::find(keptBefore.begin(), keptBefore.end(), file) == keptBefore.end();
    });
    // The damaged file is kept byte for byte, so its content can still be examined or rescued.
    EXPECT_EQ(ReadBytes(newest), damagedBytes);
    ASSERT_EQ(log.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(newest.string()));
  }
}

TEST_F(SqlitePrefsBackendTest, AWriteLockOfAnotherProcessIsWaitedForThenReportedAndRetried) {
  Open();
  Prefs::SetInt("KEY_COIN", 1);
  {
    // The two holding times bracket the store's patience: a lock of 200 ms must be waited out,
    // while one of 2500 ms must outlast the wait. A change to the store's timeout has to stay
    // between them.
    WriteLockHolder brief(File(), 200);
    ASSERT_TRUE(brief.Locked());
    Prefs::SetInt("KEY_COIN", 2);
    EXPECT_FALSE(Prefs::Unsaved()) << "a short lock is waited for";
  }
  LogCapture log;
  {
    WriteLockHolder held(File(), 2500);
    ASSERT_TRUE(held.Locked());
    Prefs::SetInt("KEY_STAGE", 5);
    EXPECT_TRUE(Prefs::Unsaved());
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("database is locked"));
    // The refused value is still readable, since Prefs keeps it pending.
    EXPECT_EQ(Prefs::GetInt("KEY_STAGE"), 5);
  }
  // The holder's destructor has waited for the child, so this attempt cannot meet the lock again.
  EXPECT_TRUE(Prefs::Save()) << "retried once the lock is gone";
  Open();
  EXPECT_EQ(Prefs::GetInt("KEY_COIN"), 2);
  EXPECT_EQ(Prefs::GetInt("KEY_STAGE"), 5);
}

TEST_F(SqlitePrefsBackendTest, AMissingFolderIsAClearError) {
  try {
    // The constructor throws instead of creating the folder, and the message has to name the path.
    SqlitePrefsBackend backend(folder_ / "no-such-folder" / SqlitePrefsBackend::kFileName);
    FAIL() << "opened a store in a missing folder";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("no-such-folder"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine
