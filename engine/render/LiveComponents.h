#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The components of one type that are active and enabled right now, in the order they came
// alive. Each member joins on OnEnable and leaves on OnDisable, so a system walks its own
// components without scanning every component of the scene.
template <typename T>
class LiveComponents {
 public:
  static const std::vector<T*>& All() { return Get().items; }
  static void Add(T& component) {
    std::vector<T*>& items = Get().items;
    if (std::find(items.begin(), items.end(), &component) == items.end()) items.push_back(&component);
  }
  static void Remove(T& component) {
    State& state = Get();
    if (state.visiting == 0) {
      std::erase(state.items, &component);
      return;
    }
    // Mid-visit the list keeps its shape; the hole is closed once the visit ends.
    std::replace(state.items.begin(), state.items.end(), &component, static_cast<T*>(nullptr));
    state.holes = true;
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
    if (--state.visiting == 0 && state.holes) {
      std::erase(state.items, static_cast<T*>(nullptr));
      state.holes = false;
    }
  }

 private:
  struct State {
    std::vector<T*> items;
    int visiting = 0;
    bool holes = false;
  };
  static State& Get() {
    static State state;
    return state;
  }
};

}  // namespace engine
