#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class CloneMap;
class Object;

// Reading a field from prefab JSON. References name objects by path, and the whole tree must
// exist before they can be resolved, so they are assigned later through the context.
class FieldReadContext {
 public:
  virtual ~FieldReadContext() = default;
  // assign answers false when the object found at the path cannot be the target (wrong type).
  virtual void ResolveLater(std::string path, std::function<bool(Object&)> assign) = 0;
};

// Writing a field as JSON: references become paths inside the tree being written.
class FieldWriteContext {
 public:
  virtual ~FieldWriteContext() = default;
  virtual nlohmann::json PathOf(const Object* target) const = 0;
};

// One serialised field, seen without its type.
class FieldSlot {
 public:
  virtual ~FieldSlot() = default;
  virtual const void* Address() const = 0;
  // source is the same field of another instance of the same component type.
  virtual void CopyFrom(const void* source, const CloneMap& clones) = 0;
  virtual nlohmann::json ToJson(const FieldWriteContext& context) const = 0;
  // On a mismatch returns false with the problem, and the field keeps its value.
  virtual bool FromJson(const nlohmann::json& json, FieldReadContext& context,
                        std::string& problem) = 0;
};

}  // namespace engine
