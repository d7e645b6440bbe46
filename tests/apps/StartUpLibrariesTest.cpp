#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadText;
using testing_support::RunSnackroll;

// What the dynamic loader mapped while the program ran, from its own trace (one file per process).
std::string LoaderTrace(const testing_support::TempDir& folder) {
  std::string trace;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().starts_with("ld.")) trace += ReadText(entry.path());
  }
  return trace;
}

// The game's clips are all WAV: starting it must decode every one without mapping FFmpeg, whose
// libraries were most of a cold start; and a start that sends no web request maps no libcurl.
TEST(StartUpLibrariesTest, AHeadlessStartMapsNeitherFfmpegNorCurl) {
  testing_support::TempDir data;
  testing_support::TempDir trace;
  const std::string log = (data / "run.log").string();
  setenv("LD_DEBUG", "files", 1);
  setenv("LD_DEBUG_OUTPUT", (trace / "ld").c_str(), 1);
  const auto result = RunSnackroll({"--headless", "--frames", "1", "--data-dir", data.Path().string(), "--log", log});
  unsetenv("LD_DEBUG");
  unsetenv("LD_DEBUG_OUTPUT");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string loaded = LoaderTrace(trace);
  ASSERT_NE(loaded.find("libSDL2"), std::string::npos) << "no loader trace";
  for (const char* library : {"libavformat", "libavcodec", "libswresample", "libavutil", "libcurl", "snackroll_curl"}) {
    EXPECT_EQ(loaded.find(library), std::string::npos) << library;
  }
  EXPECT_EQ(ReadText(log).find("AudioDecoder"), std::string::npos) << ReadText(log);
}

}  // namespace
