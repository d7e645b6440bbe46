#include "engine/ui/UIDrawList.h"

#include <utility>

namespace engine {

void UIDrawList::Clear() {
  quads_.clear();
  batches_.clear();
}

void UIDrawList::Add(UIQuad quad) {
  const bool extendsLast =
      !batches_.empty() && batches_.back().texture == quad.texture && batches_.back().clip == quad.clip;
  if (extendsLast) {
    ++batches_.back().count;
  } else {
    batches_.push_back({quad.texture, quad.clip, quads_.size(), 1});
  }
  quads_.push_back(std::move(quad));
}

}  // namespace engine
