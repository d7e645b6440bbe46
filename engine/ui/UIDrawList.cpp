/*
 * Collects quads in draw order and groups neighbours with equal texture and clip into batches.
 */
#include "engine/ui/UIDrawList.h"

namespace engine {

void UIDrawList::Clear() {
  quads_.clear();
  batches_.clear();
  depthEnds_.clear();
}

// Stores the running quad total, so depths must end in ascending order for QuadsThroughDepth to
// stop early.
void UIDrawList::EndDepth(int depth) {
  if (!depthEnds_.empty() && depthEnds_.back().first == depth) {
    depthEnds_.back().second = quads_.size();
  } else {
    depthEnds_.emplace_back(depth, quads_.size());
  }
}

std::size_t UIDrawList::QuadsThroughDepth(int depth) const {
  std::size_t through = 0;
  for (const auto& [endedDepth, quads] : depthEnds_) {
    if (endedDepth > depth) break;
    through = quads;
  }
  return through;
}

void UIDrawList::Add(const UIQuad& quad) {
  // Only the last batch may grow; joining an earlier one would change the draw order.
  const bool extendsLast =
      !batches_.empty() && batches_.back().texture == quad.texture && batches_.back().clip == quad.clip;
  if (extendsLast) {
    ++batches_.back().count;
  } else {
    batches_.push_back({quad.texture, quad.clip, quads_.size(), 1});
  }
  quads_.push_back(quad);
}

}  // namespace engine
