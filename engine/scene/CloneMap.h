#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/Lifeline.h"

namespace engine {

// Original to copy, for every object, transform and component of a cloned tree; references that
// pointed inside the original point inside the copy. An open-addressed table: a big scene adds
// tens of thousands of entries, and a node each was a sixth of its load.
class CloneMap {
 public:
  // Room for `count` entries before the first is added, so a big tree is never rehashed.
  void Reserve(std::size_t count);
  void Add(const Lifeline& original, Lifeline& copy);
  Lifeline* Find(const Lifeline* original) const;

 private:
  struct Entry {
    const Lifeline* original = nullptr;
    Lifeline* copy = nullptr;
  };
  std::size_t SlotOf(const Lifeline* original) const;
  void Grow();

  std::vector<Entry> entries_;  // a power of two long, at most half full
  std::size_t count_ = 0;
};

}  // namespace engine
