#pragma once
#include <unordered_map>

#include "engine/scene/Lifeline.h"

namespace engine {

// Original to copy, for every object, transform and component of a cloned tree; references that
// pointed inside the original point inside the copy.
class CloneMap {
 public:
  void Add(const Lifeline& original, Lifeline& copy) { copies_[&original] = &copy; }
  Lifeline* Find(const Lifeline* original) const {
    const auto at = copies_.find(original);
    return at == copies_.end() ? nullptr : at->second;
  }
  void Reserve(std::size_t count) { copies_.reserve(count); }

 private:
  std::unordered_map<const Lifeline*, Lifeline*> copies_;
};

}  // namespace engine
