/*
 * Options that name output files are parsed first and then handed to MissingOutputFolder, which
 * returns an empty text or an error that starts with the option at fault. The check is tried
 * directly on a table of paths and then through the program, which must stop with status 2 before
 * it opens the profile or makes a folder.
 */
#include "snackroll/OutputFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace app {
namespace {

TEST(OutputFoldersTest, EveryFileOptionNeedsAnExistingFolder) {
  testing_support::TempDir files;
  const std::string here = files.Path().string();
  const std::string missing = (files / "no" / "such").string();
  // The shots folder appears with and without a slash at its end because std::filesystem takes the
  // parent of "shots/" to be "shots" itself, so the two forms need not lead to the same folder
  // being checked.
  const struct {
    std::vector<std::string> arguments;
    std::string option;  // empty: accepted
  } cases[] = {
      {{"--log", missing + "/run.log"}, "--log"},
      {{"--screenshot", missing + "/last.png"}, "--screenshot"},
      {{"--audio-out", missing + "/run.wav"}, "--audio-out"},
      {{"--trace", missing + "/trace.jsonl"}, "--trace"},
      {{"--screenshot-every", "1", missing + "/shots"}, "--screenshot-every"},
      {{"--screenshot-every", "1", missing + "/shots/"}, "--screenshot-every"},
      // The shots' own folder is made; only the one it stands in must be there.
      {{"--screenshot-every", "1", here + "/shots/"}, ""},
      {{"--trace", here + "/trace.jsonl", "--log", here + "/run.log", "--screenshot", here + "/last.png"}, ""},
      {{"--trace", "trace.jsonl"}, ""},  // a bare name goes in the working folder
  };
  for (const auto& c : cases) {
    const ParseResult parsed = ParseCommandLine(c.arguments);
    // A missing folder is no parse error: the parser accepts all these rows, and only the next
    // call finds the problem.
    ASSERT_EQ(parsed.error, "");
    const std::string error = MissingOutputFolder(parsed.commandLine);
    if (c.option.empty()) {
      EXPECT_EQ(error, "") << c.arguments.back();
    } else {
      // The space after the option matters: without it, an error about --screenshot-every would
      // also pass for --screenshot.
      EXPECT_EQ(error.rfind(c.option + " ", 0), 0u) << error;
      EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    }
  }
}

TEST(OutputFoldersTest, ProgramRefusesAMissingTraceFolderBeforeWritingAnything) {
  testing_support::TempDir data;
  testing_support::TempDir files;
  const std::filesystem::path trace = files / "typo" / "trace.jsonl";
  const auto run = testing_support::RunSnackroll({"--headless", "--seconds", "1", "--data-dir", data.Path().string(),
                                                  "--trace", trace.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--trace " + trace.string() + ": the folder"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << "no profile was opened";
  EXPECT_FALSE(std::filesystem::exists(trace.parent_path())) << "no folder was made";
}

}  // namespace
}  // namespace app
