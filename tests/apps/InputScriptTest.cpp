/*
 * Script text is parsed from memory through ParseText, device and folder paths go through Load,
 * and whole script files are given to the built program. A script is accepted as a whole or not at
 * all: one bad line gives an error with its number and an empty list of lines. The program can
 * therefore refuse a script with status 2 before it touches the data folder.
 */
#include "snackroll/InputScript.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace app {
namespace {

InputScript::ParseResult ParseText(const std::string& text) {
  std::istringstream in(text);
  return InputScript::Parse(in, "taps.jsonl");
}

TEST(InputScriptTest, ReadsEveryKindOfLineAndSkipsBlankOnes) {
  const auto parsed = ParseText(
      "{\"t\": 1.5, \"down\": [10, 20.5]}\n"
      "\n"
      "{\"t\": 1.6, \"move\": [11, 21]}\n"
      "{\"t\": 2, \"up\": [12, 22]}\n"
      "{\"t\": 3, \"tap_widget\": \"Canvas/Title/Start\"}\n"
      "{\"tap_widget\": \"Canvas/Result/Next\"}\n"
      "{\"t\": 4, \"focus\": false}\n"
      "{\"focus\": true}\n");
  ASSERT_EQ(parsed.error, "");
  // Eight lines of text, one of them blank, give seven entries. From the second entry on, an index
  // is therefore two less than the line's number.
  ASSERT_EQ(parsed.lines.size(), 7u);
  EXPECT_EQ(parsed.lines[0].action, ScriptAction::Down);
  EXPECT_EQ(parsed.lines[0].position, glm::vec2(10.0f, 20.5f));
  EXPECT_DOUBLE_EQ(*parsed.lines[0].time, 1.5);
  EXPECT_EQ(parsed.lines[1].number, 3) << "numbers count the blank line";
  EXPECT_EQ(parsed.lines[2].action, ScriptAction::Up);
  EXPECT_EQ(parsed.lines[3].widgetPath, "Canvas/Title/Start");
  // A left-out time stays empty and does not become 0, so it can be told from a line that asks for
  // t 0.
  EXPECT_FALSE(parsed.lines[4].time.has_value());
  EXPECT_EQ(parsed.lines[4].action, ScriptAction::TapWidget);
  EXPECT_EQ(parsed.lines[5].action, ScriptAction::Focus);
  EXPECT_FALSE(parsed.lines[5].focused);
  EXPECT_TRUE(parsed.lines[6].focused);
  EXPECT_FALSE(parsed.lines[6].time.has_value()) << "a focus line may follow the one before it";
}

TEST(InputScriptTest, ABadLineIsNamedByItsNumberAndNothingIsKept) {
  // The rows follow the reader's rules: a pointer action needs a time, while tap_widget and focus
  // may go without one; a line has one action and no unknown field; and a widget path has no empty
  // piece between its slashes. The last row's brackets pass the nesting limit by themselves.
  const struct {
    const char* line;
    const char* why;
  } cases[] = {
      {"{\"t\": 1, \"down\": [1, 2]", "is not a JSON object"},
      {"[1, 2]", "is not a JSON object"},
      {"{\"t\": 1}", "needs one of"},
      {"{\"down\": [1, 2]}", "needs \"t\""},
      {"{\"t\": -1, \"down\": [1, 2]}", "\"t\" needs game seconds"},
      {"{\"t\": \"soon\", \"down\": [1, 2]}", "\"t\" needs game seconds"},
      {"{\"t\": 1, \"move\": [1]}", "\"move\" needs [x, y]"},
      {"{\"t\": 1, \"up\": [\"a\", 2]}", "\"up\" needs [x, y]"},
      {"{\"t\": 1, \"down\": [1, 2], \"up\": [1, 2]}", "one action a line"},
      {"{\"t\": 1, \"tap\": [1, 2]}", "unknown field \"tap\""},
      {"{\"tap_widget\": \"Canvas//Start\"}", "needs a widget path"},
      {"{\"tap_widget\": \"/Canvas\"}", "needs a widget path"},
      {"{\"tap_widget\": \"\"}", "needs a widget path"},
      {"{\"tap_widget\": 3}", "needs a widget path"},
      {"{\"focus\": \"no\"}", "\"focus\" needs true or false, not \"no\""},
      {"{\"t\": 1, \"focus\": 0}", "\"focus\" needs true or false"},
      {"{\"focus\": false, \"up\": [1, 2]}", "one action a line"},
      {"{\"t\": 1, \"down\": [[[[[[[[[1]]]]]]]]]}", "nests deeper than 8 levels"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseText(std::string("{\"t\": 0.5, \"down\": [1, 1]}\n") + c.line + "\n");
    EXPECT_TRUE(parsed.lines.empty()) << c.line;
    // With a start position of 0, rfind can match only at the very front, so this is a test for a
    // prefix.
    EXPECT_EQ(parsed.error.rfind("taps.jsonl line 2: ", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find(c.why), std::string::npos) << c.line << " -> " << parsed.error;
  }
}

// Whatever arrives, the reader stops at its bounds: no stack overflow from nesting, no endless
// read of a device, and an error that quotes only an excerpt.
TEST(InputScriptTest, HugeDeepOrEndlessInputIsRefusedWithAShortError) {
  const std::string deep = "{\"t\": 1, \"down\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // The line comes to 4019 bytes, just under the limit of 4096, so it reaches the path check,
  // where the slash at the end makes it wrong.
  const std::string longPath = "{\"tap_widget\": \"" + std::string(4000, 'A') + "/\"}";
  const std::string manyLines = [] {
    std::string text;
    while (text.size() <= (1u << 20)) text += "{\"t\": 1, \"down\": [1, 2]}\n";
    return text;
  }();
  // The first row breaks both the length and the nesting limit and must be reported for its
  // length. The second keeps the 17 characters before the brackets and three brackets, then adds
  // ten: 13 levels in a line short enough to reach the nesting check.
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {deep, "line 1: is longer than 4096 bytes"},
      {deep.substr(0, 20) + "[[[[[[[[[[1]]]]]]]]]]}", "line 1: nests deeper than 8 levels"},
      {longPath, "line 1: \"tap_widget\" needs a widget path"},
      {manyLines, "is past the script's limit of 1048576 bytes"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseText(c.text);
    EXPECT_TRUE(parsed.lines.empty());
    EXPECT_NE(parsed.error.find(c.why), std::string::npos) << parsed.error.substr(0, 200);
    EXPECT_LT(parsed.error.size(), 200u);
  }
  // The device would never come to an end and the folder holds no text, so both must be turned
  // away for what they are, not for what a read returns.
  for (const char* path : {"/dev/zero", "/tmp"}) {
    const auto loaded = InputScript::Load(path);
    EXPECT_TRUE(loaded.lines.empty());
    EXPECT_NE(loaded.error.find("is not a regular file"), std::string::npos) << loaded.error;
  }
}

TEST(InputScriptTest, TheProgramRefusesABadScriptBeforeTheRunStarts) {
  testing_support::TempDir folder;
  const std::string script = (folder / "bad.jsonl").string();
  std::ofstream(script) << "{\"t\": 0.1, \"down\": [5, 5]}\n{\"t\": 0.2, \"up\": 5}\n";
  // The test only names this folder and does not create it, so finding it later would mean that
  // the program had written something.
  const auto data = folder / "data";
  const auto result = testing_support::RunSnackroll(
      {"--headless", "--script", script, "--data-dir", data.string(), "--seconds", "1"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("bad.jsonl line 2: \"up\" needs [x, y]"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(data)) << "nothing is written";

  const auto missing = testing_support::RunSnackroll({"--headless", "--script", (folder / "none").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;
}

TEST(InputScriptTest, AScriptedRunEndsASecondAfterTheScript) {
  testing_support::TempDir folder;
  const std::string script = (folder / "drag.jsonl").string();
  std::ofstream(script) << "{\"t\": 0.2, \"down\": [270, 300]}\n{\"t\": 0.4, \"move\": [300, 300]}\n"
                           "{\"t\": 0.6, \"up\": [300, 300]}\n";
  // Neither --seconds nor --frames is given, so the end of the script, whose last line is at 0.6,
  // has to bring the run to its end.
  const auto result = testing_support::RunSnackroll(
      {"--headless", "--script", script, "--data-dir", (folder / "data").string(), "--log", (folder / "log").string()});
  EXPECT_EQ(result.status, 0) << result.err;
}

}  // namespace
}  // namespace app
