#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The components of one type that are active and enabled right now, in the order they came
// alive. Each render component joins on OnEnable and leaves on OnDisable, so the render system
// gathers a frame without scanning every component of the scene.
template <typename T>
class LiveComponents {
 public:
  static const std::vector<T*>& All() { return Items(); }
  static void Add(T& component) {
    if (std::find(Items().begin(), Items().end(), &component) == Items().end()) Items().push_back(&component);
  }
  static void Remove(T& component) { std::erase(Items(), &component); }

 private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace engine
