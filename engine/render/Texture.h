#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// A picture a material samples. Immutable once shared; backends upload it once, keyed by Id().
class Texture {
 public:
  Texture(std::string name, Image image);

  const std::string& Name() const { return name_; }
  const Image& Pixels() const { return image_; }
  std::uint64_t Id() const { return id_; }

 private:
  std::string name_;
  Image image_;
  std::uint64_t id_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
