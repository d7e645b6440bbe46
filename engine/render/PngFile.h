#pragma once
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Writes and reads PNG files for screenshots and textures.
class PngFile {
 public:
  // Creates missing parent folders. Returns false, after one error line naming the path, on failure.
  static bool Write(const Image& image, const std::string& path);
  // An empty image, after one error line naming the path, when the file is missing or unreadable.
  static Image Read(const std::string& path);
};

}  // namespace engine
