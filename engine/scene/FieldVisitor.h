#pragma once
#include <string_view>

#include "engine/scene/FieldTraits.h"

namespace engine {

// A component lists its serialised fields once, in its Visit member:
//   void Visit(FieldVisitor& visitor) override {
//     visitor.Field("speed", speed_);
//     visitor.Field("target", target_);
//   }
// Prefab loading, cloning and the inspector are visitors over that list.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, FieldSlot& slot) = 0;

  template <typename T>
  void Field(std::string_view name, T& value) {
    TypedFieldSlot<T> slot(value);
    Visit(name, slot);
  }
};

}  // namespace engine
