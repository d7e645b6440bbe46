#include "sdk/archive/LocalHostCloudArchiveServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePrefsBackend.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace {

using game::ArchiveKeyInfo;
using game::CloudArchiveGetDateResult;
using game::CloudArchiveGetKeysResult;
using game::LocalHostCloudArchiveServer;

constexpr const char* kPrefsKey = LocalHostCloudArchiveServer::KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY;

class LocalHostCloudArchiveServerTest : public testing_support::EngineFixture {
 protected:
  LocalHostCloudArchiveServer& StartedServer() {
    LocalHostCloudArchiveServer* server = LocalHostCloudArchiveServer::Instance();
    server->StartServer(30);
    return *server;
  }

  // The callback fills a local variable, so this works only because GetData answers before it
  // returns. If no answer came, the expectation fails and the version -99 stands out from the 0
  // that a key without an entry gives.
  CloudArchiveGetDateResult Read(LocalHostCloudArchiveServer& server, const std::string& key) {
    std::optional<CloudArchiveGetDateResult> result;
    server.GetData(
        key, [&](const CloudArchiveGetDateResult& got) { result = got; },
        [](const std::string& message) { FAIL() << "fail called: " << message; });
    EXPECT_TRUE(result.has_value());
    return result.value_or(CloudArchiveGetDateResult("", -99, ""));
  }

  std::vector<ArchiveKeyInfo> Keys(LocalHostCloudArchiveServer& server) {
    std::vector<ArchiveKeyInfo> keys;
    server.GetKeys([&](const CloudArchiveGetKeysResult& got) { keys = got.KeyVersion; },
                   [](const std::string& message) { FAIL() << "fail called: " << message; });
    return keys;
  }
};

TEST_F(LocalHostCloudArchiveServerTest, StartsPersistentWithItsSettings) {
  LocalHostCloudArchiveServer& server = StartedServer();
  EXPECT_EQ(server.GetObject().Name(), "本地云存档模拟");
  EXPECT_EQ(server.GetObject().GetResidence(), engine::Residence::Persistent);
  EXPECT_EQ(LocalHostCloudArchiveServer::Instance(), &server);
  EXPECT_TRUE(server.IsRunning);
  EXPECT_FALSE(server.Modify);
  EXPECT_EQ(server.AutoSyncTime, 30.0f);
  server.StartServer(0);
  EXPECT_EQ(server.AutoSyncTime, 5.0f) << "below one second falls back to five";
}

TEST_F(LocalHostCloudArchiveServerTest, ALowerVersionStillOverwritesAndIsSavedAtOnce) {
  LocalHostCloudArchiveServer& server = StartedServer();
  server.SetData("save", 3, "A");
  server.SetData("save", 2, "B");
  EXPECT_EQ(Read(server, "save"), CloudArchiveGetDateResult("save", 2, "B"));
  // No sync call comes before this check, so SetData itself must have saved. The fields appear in
  // alphabetical order in the stored text, and the comparison is exact.
  EXPECT_EQ(engine::Prefs::GetString(kPrefsKey), R"({"save":{"Content":"B","Key":"save","Version":2}})");
}

TEST_F(LocalHostCloudArchiveServerTest, AKeyNeverWrittenAnswersVersionZeroThroughSuccess) {
  LocalHostCloudArchiveServer& server = StartedServer();
  EXPECT_EQ(Read(server, "never"), CloudArchiveGetDateResult("never", 0, ""));
  // Reading an unknown key must not create an entry for it.
  EXPECT_TRUE(Keys(server).empty());
}

TEST_F(LocalHostCloudArchiveServerTest, EveryKeySurvivesARestartWithItsLastVersion) {
  testing_support::TempDir folder;
  const auto file = folder.Path() / engine::SqlitePrefsBackend::kFileName;
  // A backend on a real file lets a second backend, opened below on the same path, see what the
  // first one wrote.
  engine::Prefs::Use(std::make_unique<engine::SqlitePrefsBackend>(file));
  LocalHostCloudArchiveServer& first = StartedServer();
  first.SetData("level", 1, "stage 3");
  first.SetData("coins", 7, "120");
  first.SetData("level", 4, "stage 9");

  // Destroying the object drops the entries held in memory, so what the second server reports must
  // come from the file.
  engine::DestroyImmediate(&first.GetObject());
  engine::Prefs::Use(std::make_unique<engine::SqlitePrefsBackend>(file));
  LocalHostCloudArchiveServer& second = StartedServer();
  EXPECT_NE(&first, &second);
  // Keys come back in sorted order, not in the order written: "level" was written first but
  // follows "coins". Its two writes leave one entry, with version 4.
  EXPECT_EQ(Keys(second), (std::vector<ArchiveKeyInfo>{{"coins", 7}, {"level", 4}}));
  EXPECT_EQ(Read(second, "level"), CloudArchiveGetDateResult("level", 4, "stage 9"));
}

TEST_F(LocalHostCloudArchiveServerTest, AWriteBeforeStartKeepsTheStoredEntries) {
  engine::Prefs::SetString(kPrefsKey, R"({"old":{"Key":"old","Version":5,"Content":"x"}})");
  LocalHostCloudArchiveServer* server = LocalHostCloudArchiveServer::Instance();
  // StartServer is deliberately not called. The write must load the stored entries first, or
  // saving "new" would wipe out "old".
  server->SetData("new", 1, "y");
  EXPECT_EQ(Keys(*server), (std::vector<ArchiveKeyInfo>{{"new", 1}, {"old", 5}}));
}

TEST_F(LocalHostCloudArchiveServerTest, UnreadableStoredArchiveStartsEmptyAndTheNextWriteReplacesIt) {
  // The first text does not parse at all; the second is valid JSON but an array instead of an
  // object. Both count as an unreadable archive.
  for (const char* stored : {"{not json", "[1,2]"}) {
    SCOPED_TRACE(stored);
    engine::Prefs::SetString(kPrefsKey, stored);
    engine::LogCapture log;
    // On the second pass StartServer must read the preferences again, since the entry "a" written
    // in the first pass has to be gone from the key list.
    LocalHostCloudArchiveServer& server = StartedServer();
    EXPECT_TRUE(Keys(server).empty());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    server.SetData("a", 1, "fresh");
    EXPECT_EQ(engine::Prefs::GetString(kPrefsKey), R"({"a":{"Content":"fresh","Key":"a","Version":1}})");
  }
}

TEST_F(LocalHostCloudArchiveServerTest, ABadEntryIsSkippedByNameTheRestKeptAndTheDamagedTextKeptAside) {
  // Two of the four entries are bad in different ways: "level" has no Content, and "skin" has text
  // where the version number belongs.
  const std::string stored =
      R"({"coins":{"Key":"coins","Version":4,"Content":"120"},)"
      R"("level":{"Key":"level","Version":2},)"
      R"("skin":{"Key":"skin","Version":"high","Content":"7"},)"
      R"("stage":{"Key":"stage","Version":9,"Content":"31"}})";
  engine::Prefs::SetString(kPrefsKey, stored);
  engine::LogCapture log;
  LocalHostCloudArchiveServer& server = StartedServer();
  EXPECT_EQ(Keys(server), (std::vector<ArchiveKeyInfo>{{"coins", 4}, {"stage", 9}}));
  EXPECT_TRUE(log.Contains(R"([LocalHostCloudArchive] stored entry "level" is unreadable and skipped: )"));
  EXPECT_TRUE(log.Contains(R"([LocalHostCloudArchive] stored entry "skin" is unreadable and skipped: )"));
  // Skipping single entries is not logged as an error, unlike an archive that is unreadable as a
  // whole.
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);

  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir())) kept.push_back(entry.path());
  // Exactly one file is expected, so two bad entries still produce a single copy of the whole
  // text.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].filename().string().starts_with(std::string(kPrefsKey) + ".corrupt-")) << kept[0];
  EXPECT_EQ(engine::Files::ReadAll(kept[0]), stored);

  server.SetData("coins", 5, "150");
  EXPECT_EQ(Read(server, "stage"), CloudArchiveGetDateResult("stage", 9, "31")) << "the next write keeps the rest";
  EXPECT_EQ(engine::Files::ReadAll(kept[0]), stored);
}

TEST_F(LocalHostCloudArchiveServerTest, UploadSyncSavesAndClearsTheModifiedFlag) {
  LocalHostCloudArchiveServer& server = StartedServer();
  server.SetData("k", 1, "v");
  // SetData has already saved the entry. Deleting the stored text means that whatever is found
  // below was written by TryAutoUploadSync.
  engine::Prefs::DeleteKey(kPrefsKey);
  server.Modify = true;
  server.TryAutoUploadSync();
  EXPECT_FALSE(server.Modify);
  EXPECT_EQ(engine::Prefs::GetString(kPrefsKey), R"({"k":{"Content":"v","Key":"k","Version":1}})");
}

}  // namespace
