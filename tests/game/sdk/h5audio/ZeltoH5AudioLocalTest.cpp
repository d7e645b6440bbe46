/*
 * Runs the H5 audio player end to end: a local HTTP server hands out generated WAV bodies, the
 * player fetches them by URL into the cache folder, and the tests advance frames until a clip is
 * usable. Readiness is read from GetClipLength, which gives -1 while a URL has no loaded clip. The
 * per-path counters in hits_ tell a cached answer from a second fetch, and the cache folder is
 * inspected directly to see what was kept. Routes and counters must be in place before the server
 * starts, because its handlers run on another thread.
 */
#include "sdk/h5audio/ZeltoH5AudioLocal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <optional>

#include "sdk/h5audio/H5AudioCache.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"

namespace {

using game::H5AudioCache;
using game::ZeltoH5AudioLocal;

std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Lists entries by bare name, at any depth. Directories would be listed as well, so an empty
// result also means no subfolder was left in the cache.
std::vector<std::string> CacheFileNames() {
  std::vector<std::string> names;
  // The iterator's constructor throws on a missing folder, so a cache that was never created
  // counts as empty.
  if (!std::filesystem::exists(H5AudioCache::Folder())) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(H5AudioCache::Folder())) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class ZeltoH5AudioLocalTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // 4 s of mono tone, and 7 s of stereo CD audio: about 1.2 MB, over the answer limit.
    tone_ = AsText(testing_support::WriteWav(sounds_ / "tone.wav", testing_support::Tone(440, 4.0, 8000, 1), 1, 8000));
    big_ = AsText(
        testing_support::WriteWav(sounds_ / "big.wav", testing_support::Tone(220, 7.0, 44100, 2), 2, 44100));
    Serve("/music/tone.wav", tone_);
    Serve("/music/other.wav", tone_);
    Serve("/music/big.wav", big_);
    // The extension is an accepted one, so this address gets through the address check and can
    // fail only once the downloaded bytes are examined.
    Serve("/page.mp3", "<html>not a sound</html>");
    auto& routes = server_.Routes();
    routes.Get("/missing.wav", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    // Announces the full length but sends only half the bytes: the first call writes from offset
    // 0, and the next one returns false, which ends the answer short of its declared size.
    routes.Get("/truncated.wav", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(tone_.size(), "audio/wav", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;
        sink.write(tone_.data(), tone_.size() / 2);
        return true;
      });
    });
    server_.Start();
    audio_ = &ZeltoH5AudioLocal::CreateInstance();
  }

  void Serve(const std::string& path, const std::string& body) {
    // Creates the counter at zero now, since at() in the handler would throw for a path that is
    // not in the map.
    hits_[path];
    // The path and body are captured by value because the handler outlives this call.
    server_.Routes().Get(path, [this, path, body](const httplib::Request&, httplib::Response& response) {
      ++hits_.at(path);
      response.set_content(body, "application/octet-stream");
    });
  }

  // Advances frames until the clip has a length, which covers both the download and the loading of
  // the clip.
  bool AwaitReady(const std::string& url) {
    return AdvanceUntil([&] { return audio_->GetClipLength(url) > 0.0f; });
  }

  testing_support::TempDir sounds_;
  std::string tone_;
  std::string big_;
  // Filled before the server starts; the server thread only counts.
  std::map<std::string, std::atomic<int>> hits_;
  // Declared after the strings and counters its handlers use, so it is destroyed before them.
  testing_support::LocalHttpServer server_;
  ZeltoH5AudioLocal* audio_ = nullptr;
};

TEST_F(ZeltoH5AudioLocalTest, TwoUsesOfANewUrlShareOneDownloadIntoTheMd5NamedFile) {
  const std::string url = server_.Url("/music/tone.wav");
  bool preDownloaded = false;
  audio_->Play(url);
  audio_->PreDownloadAudioFiles({url}, [&] { preDownloaded = true; }, [](const std::string& error) { FAIL() << error; });
  // No frame has run since the two requests, so both are still waiting on the same single
  // download.
  EXPECT_EQ(audio_->GetClipLength(url), -1.0f);
  EXPECT_EQ(audio_->DownloadsRunning(), 1u);

  ASSERT_TRUE(AwaitReady(url));
  EXPECT_TRUE(preDownloaded);
  EXPECT_TRUE(audio_->IsPlaying(url));
  EXPECT_EQ(hits_.at("/music/tone.wav").load(), 1);
  EXPECT_NEAR(audio_->GetClipLength(url), 4.0f, 0.01f);
  EXPECT_EQ(CacheFileNames(), std::vector<std::string>{H5AudioCache::FileName(url)});
  EXPECT_EQ(std::filesystem::file_size(H5AudioCache::FileOf(url)), tone_.size());
  // A fixed expectation pins the naming scheme itself; the checks above would still hold if
  // FileName and the player changed together.
  EXPECT_EQ(H5AudioCache::FileName("http://example.com/a.mp3"), "93dfad67e2e840fdb25d4e69a8a817b7");
}

TEST_F(ZeltoH5AudioLocalTest, PlayThenSeekWhileLoadingStartsThePlayerAtTheSeekPoint) {
  const std::string url = server_.Url("/music/tone.wav");
  audio_->Play(url);
  audio_->Seek(url, 3.0f);
  ASSERT_TRUE(AwaitReady(url));
  EXPECT_TRUE(audio_->IsPlaying(url));
  // The lower bound shows that the seek made before loading was kept. The upper one leaves 0.2 s
  // for frames that play between loading and this check.
  EXPECT_GE(audio_->GetCurrentTime(url), 3.0f);
  EXPECT_LT(audio_->GetCurrentTime(url), 3.2f);
}

TEST_F(ZeltoH5AudioLocalTest, PauseThenPlayResumesAndStopThenPlayStartsOver) {
  const std::string url = server_.Url("/music/tone.wav");
  audio_->Play(url);
  ASSERT_TRUE(AwaitReady(url));
  Advance(1.0);
  audio_->Pause(url);
  const float pausedAt = audio_->GetCurrentTime(url);
  // Time spent paused must not count: a position that kept running would be near 1.5 s here, not
  // near 1.0 s.
  Advance(0.5);
  audio_->Play(url);
  EXPECT_NEAR(audio_->GetCurrentTime(url), pausedAt, 0.02f);
  EXPECT_GT(pausedAt, 0.9f);

  audio_->Stop(url);
  audio_->Play(url);
  EXPECT_LT(audio_->GetCurrentTime(url), 0.02f);
  EXPECT_TRUE(audio_->IsPlaying(url));
}

TEST_F(ZeltoH5AudioLocalTest, OneBackgroundTrackSoundsEvenWhenTheFirstIsStillLoading) {
  const std::string first = server_.Url("/music/tone.wav");
  const std::string second = server_.Url("/music/other.wav");
  audio_->PlayBgm(first);
  audio_->PlayBgm(second);
  ASSERT_TRUE(AwaitReady(first) && AwaitReady(second));
  // Gives a late start of the first track two frames to show itself: its load finished after the
  // second request had already replaced it.
  AdvanceFrames(2);
  EXPECT_FALSE(audio_->IsPlaying(first));
  EXPECT_TRUE(audio_->IsPlaying(second));

  audio_->PlayBgm(first);
  EXPECT_TRUE(audio_->IsPlaying(first));
  EXPECT_FALSE(audio_->IsPlaying(second));
  Advance(4.5);  // past the clip's end: a background track loops
  EXPECT_TRUE(audio_->IsPlaying(first));

  audio_->StopBgm();
  EXPECT_FALSE(audio_->IsPlaying(first));
  EXPECT_FALSE(audio_->IsPlaying(second));
}

TEST_F(ZeltoH5AudioLocalTest, ClearWithOneUrlIgnoredKeepsExactlyThatFile) {
  const std::string kept = server_.Url("/music/tone.wav");
  const std::string cleared = server_.Url("/music/other.wav");
  bool done = false;
  audio_->PreDownloadAudioFiles({kept, cleared}, [&] { done = true; }, [](const std::string& error) { FAIL() << error; });
  ASSERT_TRUE(AdvanceUntil([&] { return done; }));
  EXPECT_EQ(CacheFileNames().size(), 2u);

  audio_->ClearCacheAudioFiles({kept});
  EXPECT_EQ(CacheFileNames(), std::vector<std::string>{H5AudioCache::FileName(kept)});
  std::optional<std::int64_t> size;
  audio_->GetCacheSizeAsync([&](std::int64_t bytes) { size = bytes; });
  // No frame runs between the request and this check, so the callback must have been called before
  // GetCacheSizeAsync returned.
  EXPECT_EQ(size, static_cast<std::int64_t>(tone_.size()));

  // Everything wanted is cached: success at once, and nothing is fetched again.
  done = false;
  audio_->PreDownloadAudioFiles({kept}, [&] { done = true; }, {});
  EXPECT_TRUE(done);
  EXPECT_EQ(hits_.at("/music/tone.wav").load(), 1);
}

TEST_F(ZeltoH5AudioLocalTest, AFileOverTheAnswerLimitPlaysAndTheQueryIsNoPartOfTheExtension) {
  const std::string url = server_.Url("/music/big.wav?v=2");
  // Guards the fixture: with a smaller file the test would pass without ever going past the limit.
  ASSERT_GT(big_.size(), engine::WebRequests::kMaxBodyBytes);
  audio_->Play(url);
  ASSERT_TRUE(AwaitReady(url));
  Advance(0.5);
  EXPECT_TRUE(audio_->IsPlaying(url));
  EXPECT_GT(audio_->GetCurrentTime(url), 0.4f);
  EXPECT_NEAR(audio_->GetClipLength(url), 7.0f, 0.01f);
}

TEST_F(ZeltoH5AudioLocalTest, ADamagedCacheFileIsDownloadedAgain) {
  const std::string url = server_.Url("/music/tone.wav");
  std::filesystem::create_directories(H5AudioCache::Folder());
  // Twenty bytes end inside the WAV header, before any sample. The temporary stream closes at the
  // end of the statement, so the bytes are on disk before Play looks for them.
  std::ofstream(H5AudioCache::FileOf(url), std::ios::binary) << tone_.substr(0, 20);
  audio_->Play(url);
  ASSERT_TRUE(AwaitReady(url));
  EXPECT_EQ(hits_.at("/music/tone.wav").load(), 1);
  EXPECT_EQ(std::filesystem::file_size(H5AudioCache::FileOf(url)), tone_.size());
}

TEST_F(ZeltoH5AudioLocalTest, BadAddressesAndAnswersFailOnceAndKeepNothing) {
  struct Case {
    std::string name;
    std::string url;
    // True when the address itself is refused, so the error arrives inside the call; false when it
    // takes an answer from the server.
    bool failsAtOnce;
    std::string errorPart;
  };
  const std::vector<Case> cases = {
      {"unsupported extension", server_.Url("/music/tone.ogg"), true, "只支持格式：mp3,wav,aac"},
      {"extension only in the query", server_.Url("/play?file=tone.wav"), true, "只支持格式：mp3,wav,aac"},
      {"not a web address", "file:///etc/tone.wav", true, "only http and https"},
      {"missing", server_.Url("/missing.wav"), false, "responseCode：404"},
      {"truncated", server_.Url("/truncated.wav"), false, "下载失败：url:"},
      {"not audio", server_.Url("/page.mp3"), false, "not a playable audio file"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.name);
    std::vector<std::string> errors;
    audio_->Play(bad.url);
    audio_->PreDownloadAudioFiles({bad.url}, [] { FAIL() << "succeeded"; },
                                  [&](const std::string& error) { errors.push_back(error); });
    EXPECT_EQ(errors.size(), bad.failsAtOnce ? 1u : 0u);
    ASSERT_TRUE(AdvanceUntil([&] { return audio_->DownloadsRunning() == 0; }));
    // Two more frames would let a second report of the same failure arrive before the count is
    // checked.
    AdvanceFrames(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(bad.errorPart), std::string::npos) << errors[0];
    EXPECT_EQ(audio_->GetClipLength(bad.url), -1.0f);
    EXPECT_TRUE(CacheFileNames().empty());
    // is_empty throws for a missing folder, so the download folder has to exist even in the cases
    // that never fetch.
    EXPECT_TRUE(std::filesystem::is_empty(H5AudioCache::DownloadFolder()));
  }
}

}  // namespace
