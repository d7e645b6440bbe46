/*
 * Argument lists go straight to ParseCommandLine, in process, and the ParseResult that comes back
 * is checked: an error text and a filled commandLine. Tests of good input assert an empty error
 * first, so a refused option is reported by its own message before the values are compared. The
 * table of bad input looks only at the error. HelpText is checked apart, by searching it for
 * option names.
 */
#include "snackroll/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLineTest, OptionsStandBeforeOrAfterSubcommandWords) {
  // The last 12 follows --headless, which takes no value, so it has to end up as the fourth of the
  // words. --data-dir does take the word after it, which is why /tmp/x is not among them.
  const ParseResult parsed =
      ParseCommandLine({"--data-dir", "/tmp/x", "profile", "set", "Coins", "--headless", "12"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.commandLine.dataDir, "/tmp/x");
  EXPECT_EQ(parsed.commandLine.display, DisplayMode::Headless);
  EXPECT_EQ(parsed.commandLine.words, (std::vector<std::string>{"profile", "set", "Coins", "12"}));
}

TEST(CommandLineTest, ReadsTypedValues) {
  // --autoplay has to be in this list because --runs without it is an error, as a row of the bad
  // input table shows.
  const ParseResult parsed = ParseCommandLine(
      {"--seconds", "2.5", "--screen", "1080x1920", "--frames", "30", "--audio-out", "run.wav", "--ads", "nofill",
       "--autoplay", "--runs", "12", "--stage", "104", "--language", "ja"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.commandLine.autoplay);
  EXPECT_EQ(parsed.commandLine.runs, 12);
  EXPECT_EQ(parsed.commandLine.stage, 104);
  EXPECT_EQ(parsed.commandLine.audioOut, "run.wav");
  EXPECT_DOUBLE_EQ(*parsed.commandLine.seconds, 2.5);
  EXPECT_EQ(parsed.commandLine.screen->width, 1080);
  EXPECT_EQ(parsed.commandLine.screen->height, 1920);
  EXPECT_EQ(*parsed.commandLine.frames, 30);
  EXPECT_EQ(parsed.commandLine.ads, game::SimulatedAdOutcome::NoFill);
  EXPECT_EQ(parsed.commandLine.language, "ja");
}

TEST(CommandLineTest, ReadsTheDisplayOptions) {
  const ParseResult parsed =
      ParseCommandLine({"--offscreen", "--screenshot", "out/last.png", "--screenshot-every", "0.5", "shots", "--stats",
                        "--render-scale", "0.75"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.commandLine.display, DisplayMode::Offscreen);
  EXPECT_EQ(parsed.commandLine.screenshot, "out/last.png");
  EXPECT_DOUBLE_EQ(parsed.commandLine.screenshotEvery->seconds, 0.5);
  EXPECT_EQ(parsed.commandLine.screenshotEvery->folder, "shots");
  EXPECT_TRUE(parsed.commandLine.stats);
  EXPECT_FLOAT_EQ(parsed.commandLine.renderScale, 0.75f);
  EXPECT_FLOAT_EQ(ParseCommandLine({}).commandLine.renderScale, 1.0f) << "full resolution unless asked";
  // Empty words prove that --screenshot-every took both 0.5 and shots. Had it taken one value,
  // shots would be left over here as a subcommand word.
  EXPECT_TRUE(parsed.commandLine.words.empty());
}

TEST(CommandLineTest, BadInputNamesTheProblem) {
  // Each row pairs an argument list with a part of the error it must give, so a row may stop
  // before the end of the message: the 1.5 row ends at "above 0", while the 0 row also pins the
  // upper bound and the quoted value. nan and inf have rows of their own because the standard
  // text-to-double conversions accept both words as numbers.
  const struct {
    std::vector<std::string> arguments;
    std::string errorPart;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--seconds", "soon"}, "--seconds needs a positive number"},
      {{"--seconds", "-1"}, "--seconds needs a positive number"},
      {{"--seconds", "nan"}, "--seconds needs a positive number"},
      {{"--seconds", "inf"}, "--seconds needs a positive number"},
      {{"--seconds", "1.6e17"}, "--seconds needs a positive number"},
      {{"--screenshot-every", "nan", "shots"}, "--screenshot-every needs a positive number"},
      {{"--screen", "540by960"}, "--screen needs WIDTHxHEIGHT"},
      {{"--screen", "0x960"}, "--screen needs WIDTHxHEIGHT"},
      {{"--screen", "540x"}, "--screen needs WIDTHxHEIGHT"},
      {{"--frames", "3.5"}, "--frames needs a positive whole number"},
      {{"--screenshot-every", "1"}, "--screenshot-every needs values: --screenshot-every S DIR"},
      {{"--screenshot-every", "0", "shots"}, "--screenshot-every needs a positive number"},
      {{"--audio-out"}, "--audio-out needs a value: --audio-out FILE.wav"},
      {{"--ads", "maybe"}, "--ads needs success, fail or nofill"},
      {{"--language", "fr"}, "--language needs ja or en, not 'fr'"},
      {{"--language", "JA"}, "--language needs ja or en"},
      {{"--stage", "0"}, "--stage needs a positive stage number"},
      {{"--stage", "twelve"}, "--stage needs a positive stage number"},
      {{"--autoplay", "--runs", "0"}, "--runs needs a positive whole number"},
      {{"--runs", "3"}, "--runs needs --autoplay"},
      {{"--render-scale", "0"}, "--render-scale needs a number above 0 and at most 1, not '0'"},
      {{"--render-scale", "1.5"}, "--render-scale needs a number above 0"},
      {{"--render-scale", "nan"}, "--render-scale needs a number above 0"},
      {{"--render-scale", "half"}, "--render-scale needs a number above 0"},
  };
  for (const auto& testCase : cases) {
    const ParseResult parsed = ParseCommandLine(testCase.arguments);
    // An empty error contains none of these parts, so an argument list that is wrongly accepted
    // fails here too.
    EXPECT_NE(parsed.error.find(testCase.errorPart), std::string::npos) << parsed.error;
  }
}

TEST(CommandLineTest, HelpListsEveryOption) {
  const std::string help = HelpText();
  for (const char* option : {"--headless", "--data-dir", "--seconds", "--frames", "--screen", "--log", "--seed",
                             "--offscreen", "--screenshot", "--screenshot-every", "--stats", "--audio-out", "--ads",
                             "--language", "--render-scale"}) {
    // EXPECT lets the loop go on, so one run names each listed option that the help lacks.
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace app
