/*
 * Covers how a display session is refused and what a complete offscreen run leaves behind. A
 * refusal gives status 2 and an error text, read from the whole program in one test and from
 * DisplaySession::Open in another. The complete run boots the engine with the session's clock,
 * builds a small scene, runs 30 frames, finishes the session and only then shuts the engine down.
 * It is judged by the image files and the captured log.
 */
#include "snackroll/DisplaySession.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace app {
namespace {

TEST(DisplaySessionTest, BadScreenSizeExitsWithStatusTwoAndSaysWhy) {
  const auto result = testing_support::RunSnackroll({"--offscreen", "--screen", "540x-1"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("--screen needs WIDTHxHEIGHT"), std::string::npos) << result.err;
}

TEST(DisplaySessionTest, HeadlessRefusesScreenshotsItCannotTake) {
  CommandLine line;
  line.display = DisplayMode::Headless;
  line.screenshot = "never.png";
  const auto opened = DisplaySession::Open(line);
  EXPECT_EQ(opened.session, nullptr);
  EXPECT_EQ(opened.exitStatus, 2);
  EXPECT_NE(opened.error.find("--offscreen"), std::string::npos);
}

TEST(DisplaySessionTest, OffscreenRunWritesTheLastFrameTheTimedShotsAndStats) {
  testing_support::TempDir folder;
  CommandLine line;
  line.display = DisplayMode::Offscreen;
  line.screen = ScreenSize{48, 80};
  line.screenshot = (folder.Path() / "last.png").string();
  line.screenshotEvery = ScreenshotEvery{0.1, (folder.Path() / "every").string()};
  line.stats = true;
  auto opened = DisplaySession::Open(line);
  // A machine that cannot open an offscreen display skips the test with the session's own reason
  // instead of failing it.
  if (!opened.session) GTEST_SKIP() << opened.error;
  engine::Application::Boot(opened.session->MakeClock(), false);
  engine::Object* camera = engine::Object::Create("Camera");
  camera->GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::Black());
  engine::Object::Create("Light")->AddComponent<engine::Light>();
  engine::Object::Create("Box")->AddComponent<engine::MeshRenderer>()->Material()->SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
  // The capture starts before Run and is still there after Finish, so it holds the stats line
  // whichever of the two writes it.
  engine::LogCapture log;
  engine::Application::Run(30);
  EXPECT_EQ(opened.session->Finish(), 0);
  engine::Application::Shutdown();

  const engine::Image last = engine::PngFile::Read(line.screenshot);
  ASSERT_EQ(last.width, 48);
  ASSERT_EQ(last.height, 80);
  // This is the middle of the 48 by 80 image, where the box stands. The background is black, so
  // red must come from the box. The limit is well below 1 because lighting can darken the colour,
  // and the low green rules out a grey or white pixel.
  EXPECT_GT(last.At(24, 40).r, 0.3f);
  EXPECT_LT(last.At(24, 40).g, 0.1f);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "every" / "frame_0001.png"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "every" / "frame_0005.png")) << "30 frames at 1/60 s make 5 shots";
  EXPECT_TRUE(log.Contains("Render stats: 30 frames")) << (log.Lines().empty() ? "" : log.Lines().back().text);
}

}  // namespace
}  // namespace app
