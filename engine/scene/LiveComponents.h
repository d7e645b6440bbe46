#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// The components of one type that are active and enabled right now, in the order they came
// alive. Each member joins on OnEnable and leaves on OnDisable, so a system walks its own
// components without scanning every component of the scene. A member keeps its own place in the
// list (T::LiveIndex()), so joining and leaving cost no search: leaving leaves a hole, and holes
// close in one pass when the list is next read or has become half holes, which keeps the order and
// makes a scene load linear.
template <typename T>
class LiveComponents {
 public:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

  static const std::vector<T*>& All() {
    State& state = Get();
    if (state.visiting == 0) CloseHoles(state);
    return state.items;
  }
  static void Add(T& component) {
    std::size_t& index = component.LiveIndex();
    if (index != kAbsent) return;
    State& state = Get();
    if (state.visiting == 0 && state.holes > state.items.size() / 2) CloseHoles(state);
    index = state.items.size();
    state.items.push_back(&component);
  }
  static void Remove(T& component) {
    std::size_t& index = component.LiveIndex();
    if (index == kAbsent) return;
    State& state = Get();
    state.items[index] = nullptr;
    index = kAbsent;
    ++state.holes;
  }
  // Visits the members as they stand; one that leaves during the visit is skipped, one that
  // joins waits for the next visit.
  template <typename Visit>
  static void ForEach(Visit visit) {
    State& state = Get();
    ++state.visiting;
    const std::size_t count = state.items.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* member = state.items[i]) visit(*member);
    }
    if (--state.visiting == 0) CloseHoles(state);
  }

 private:
  struct State {
    std::vector<T*> items;
    std::size_t holes = 0;
    int visiting = 0;
  };
  static State& Get() {
    static State state;
    return state;
  }
  static void CloseHoles(State& state) {
    if (state.holes == 0) return;
    std::size_t kept = 0;
    for (T* member : state.items) {
      if (member == nullptr) continue;
      member->LiveIndex() = kept;
      state.items[kept++] = member;
    }
    state.items.resize(kept);
    state.holes = 0;
  }
};

}  // namespace engine
