#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Components in the order they woke, each under its wake number. A member leaves in log time (its
// number is found by halving) and leaves a hole, so a pass walking the list by index while hooks
// add and remove members stays valid; the holes close between frames.
class ComponentList {
 public:
  struct Entry {
    std::uint64_t wake;
    Component* component;
  };

  // Wake numbers only grow, so appending keeps the list in order.
  void Add(std::uint64_t wake, Component& component) { entries_.push_back({wake, &component}); }
  void Remove(std::uint64_t wake);
  // Leaves a hole where the member at `index` was.
  void Drop(std::size_t index);
  void CloseHoles();

  std::size_t Size() const { return entries_.size(); }
  const Entry& operator[](std::size_t index) const { return entries_[index]; }

 private:
  std::vector<Entry> entries_;
  bool holes_ = false;
};

}  // namespace engine
