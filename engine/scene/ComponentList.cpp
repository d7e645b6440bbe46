/*
 * Members are blanked first and erased later, so indexes stay put until CloseHoles runs.
 */
#include "engine/scene/ComponentList.h"

#include <algorithm>

namespace engine {

void ComponentList::Remove(std::uint64_t wake) {
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), wake,
                                   [](const Entry& entry, std::uint64_t number) { return entry.wake < number; });
  if (at != entries_.end() && at->wake == wake) Drop(static_cast<std::size_t>(at - entries_.begin()));
}

void ComponentList::Drop(std::size_t index) {
  // The wake number stays in the hole, so the entries remain sorted and Remove can still halve its
  // way through them.
  entries_[index].component = nullptr;
  holes_ = true;
}

void ComponentList::CloseHoles() {
  if (!holes_) return;
  std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
  holes_ = false;
}

}  // namespace engine
