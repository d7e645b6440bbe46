/*
 * Sends images through PNG files and back, and checks what is returned and logged when a file
 * can't be written or read. Files go into a temporary folder, apart from paths chosen to fail. The
 * last test writes a rendered frame to check the row order from device to file.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureLibrary.h"
#include "support/OffscreenRender.h"
#include "support/TempDir.h"

namespace {

TEST(PngFileTest, WrittenFileReadsBackPixelForPixel) {
  testing_support::TempDir dir;
  const engine::Image image{2, 1, {255, 0, 0, 255, 0, 128, 255, 255}};
  // The test never makes the shots folder, so Write has to create it.
  const std::string path = (dir / "shots" / "a.png").string();
  ASSERT_TRUE(engine::PngFile::Write(image, path));
  const engine::Image read = engine::PngFile::Read(path);
  EXPECT_EQ(read.width, 2);
  EXPECT_EQ(read.pixels, image.pixels);
}

TEST(PngFileTest, FailuresAreReportedWithThePath) {
  testing_support::TempDir dir;
  engine::LogCapture log;
  EXPECT_FALSE(engine::PngFile::Write({}, (dir / "empty.png").string()));
  EXPECT_FALSE(engine::PngFile::Write({1, 1, {0, 0, 0, 255}}, "/proc/no/shot.png"));
  EXPECT_TRUE(engine::PngFile::Read((dir / "none.png").string()).Empty());
  // This must stop the test on a mismatch, because the lines below index the log. The failures are
  // logged in call order, so entry 1 is the refused write and entry 2 the missing file.
  ASSERT_EQ(log.CountAt(engine::LogLevel::Error), 3);
  EXPECT_NE(log.Lines()[1].text.find("/proc/no/shot.png"), std::string::npos);
  EXPECT_NE(log.Lines()[2].text.find("none.png"), std::string::npos);
}

TEST(PngFileTest, MissingTextureIsMagentaAndReportedOnce) {
  engine::LogCapture log;
  const auto first = engine::TextureLibrary::Load("/no/such/texture.png");
  const auto second = engine::TextureLibrary::Load("/no/such/texture.png");
  EXPECT_EQ(first, engine::TextureLibrary::Missing());
  EXPECT_EQ(second, first);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
}

TEST(PngFileTest, CapturedFrameIsTopRowFirst) {
  using testing_support::OffscreenRender;
  if (!OffscreenRender::Available()) GTEST_SKIP() << OffscreenRender::Reason();
  engine::RenderFrame frame = OffscreenRender::Frame();
  frame.cameras[0].clear = engine::CameraClear::Sky;
  // Green above and black below make the rows tell top from bottom, so a picture flipped on its
  // way through device or file fails.
  frame.cameras[0].skyTop = {0.0f, 1.0f, 0.0f, 1.0f};
  frame.cameras[0].skyBottom = {0.0f, 0.0f, 0.0f, 1.0f};
  OffscreenRender::Device().Render(frame);
  testing_support::TempDir dir;
  ASSERT_TRUE(engine::PngFile::Write(OffscreenRender::Device().ReadLastFrame(), (dir / "sky.png").string()));
  const engine::Image read = engine::PngFile::Read((dir / "sky.png").string());
  EXPECT_GT(read.At(0, 0).g, 0.9f);
  EXPECT_LT(read.At(0, read.height - 1).g, 0.1f);
}

}  // namespace
