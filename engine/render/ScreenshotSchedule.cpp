#include "engine/render/ScreenshotSchedule.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

namespace engine {

ScreenshotSchedule::ScreenshotSchedule(double intervalSeconds, std::string folder)
    : interval_(intervalSeconds), folder_(std::move(folder)), next_(intervalSeconds) {}

std::optional<std::string> ScreenshotSchedule::Due(double gameTime) {
  // A small tolerance, so a 1/60 s stepping clock lands on whole seconds despite rounding.
  if (gameTime + 1e-9 < next_) return std::nullopt;
  next_ = (std::floor((gameTime + 1e-9) / interval_) + 1.0) * interval_;
  ++count_;
  return (std::filesystem::path(folder_) / fmt::format("frame_{:04d}.png", count_)).string();
}

}  // namespace engine
