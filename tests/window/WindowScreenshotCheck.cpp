// Plays stage 3 for three seconds in a real window under xvfb-run and checks that the window
// drew a picture: the screenshot has the window's size and is not one flat colour. Exits 77
// (skipped) when xvfb-run is not installed, 0 when the picture is good, 1 otherwise.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "support/TempDir.h"

namespace {

constexpr int kSkipped = 77;
// A scene with a course, buildings and a sky has many colours; a blank or cleared frame has one
// or two. A wide floor may fill most of the picture, so only a near-uniform frame fails.
constexpr std::size_t kMinimumColours = 64;
constexpr double kMostCommonColourShare = 0.9;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string folders = path;
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

int Run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv.data());
    std::perror("execvp");
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool LooksDrawn(const engine::Image& shot) {
  std::map<std::uint32_t, std::size_t> counts;
  for (std::size_t at = 0; at + 3 < shot.pixels.size(); at += 4) {
    // Four bits a channel, so dithering and blending noise do not count as detail.
    const std::uint32_t key = (shot.pixels[at] >> 4) << 8 | (shot.pixels[at + 1] >> 4) << 4 | shot.pixels[at + 2] >> 4;
    ++counts[key];
  }
  std::size_t mostCommon = 0;
  for (const auto& [colour, count] : counts) mostCommon = std::max(mostCommon, count);
  const double share = static_cast<double>(mostCommon) / static_cast<double>(shot.width * shot.height);
  std::printf("screenshot %dx%d: %zu colours, the most common covers %.0f%%\n", shot.width, shot.height, counts.size(),
              share * 100.0);
  return counts.size() >= kMinimumColours && share < kMostCommonColourShare;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_screenshot_check SNACKROLL\n");
    return 2;
  }
  if (!OnPath("xvfb-run")) {
    std::printf("xvfb-run is not installed (scripts/install-deps.sh installs xvfb and xauth): skipped\n");
    return kSkipped;
  }
  testing_support::TempDir folder;
  const std::string shot = (folder / "window.png").string();
  setenv("ALSOFT_DRIVERS", "null", 1);
  const int status = Run({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", argv[1], "--autoplay", "--stage", "3",
                          "--seconds", "3", "--stats", "--screenshot", shot, "--data-dir", (folder / "data").string()});
  if (status != 0) {
    std::printf("the game in a window exited with status %d\n", status);
    return 1;
  }
  const engine::Image image = engine::PngFile::Read(shot);
  if (image.width != 540 || image.height != 960) {
    std::printf("the screenshot is %dx%d, not the window's 540x960\n", image.width, image.height);
    return 1;
  }
  return LooksDrawn(image) ? 0 : 1;
}
