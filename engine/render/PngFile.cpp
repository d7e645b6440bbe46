/*
 * Converts between RGBA images in memory and PNG files, using stb for the format. The
 * implementation macros compile stb's function bodies into this source file; defining them in a
 * second one would give duplicate symbols at link time.
 */
#include "engine/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::Write(const Image& image, const std::string& path) {
  if (image.Empty()) {
    Log::Error("Cannot write {}: there is no rendered frame", path);
    return false;
  }
  std::error_code ignored;
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare file name such as "shot.png" has no parent to create. A failure here is ignored because
  // opening the file then fails and reports it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  // Encoded in memory and written here, since stbi_write_png never checks its own writes: a full
  // disk would leave a cut file reported as written.
  int bytes = 0;
  unsigned char* png = stbi_write_png_to_mem(image.pixels.data(), image.width * 4, image.width, image.height, 4, &bytes);
  if (png == nullptr) {
    Log::Error("Cannot write {}: the image could not be encoded", path);
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file != nullptr && std::fwrite(png, 1, static_cast<std::size_t>(bytes), file) ==
                                              static_cast<std::size_t>(bytes);
  // Saved before fclose, which may overwrite errno.
  const int error = errno;
  // Closing flushes buffered data, so a full disk may show up only here, after fwrite has reported
  // success.
  const bool closed = file != nullptr && std::fclose(file) == 0;
  STBIW_FREE(png);
  if (!written || !closed) {
    Log::Error("Cannot write {}: {}", path, std::strerror(written ? errno : error));
    return false;
  }
  return true;
}

Image PngFile::Read(const std::string& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why the copy below
  // takes width * height * 4 bytes: 16 for a 2 by 2 image.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::Error("Cannot read texture {}: {}", path, stbi_failure_reason());
    return {};
  }
  Image image{width, height, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(data);
  return image;
}

}  // namespace engine
