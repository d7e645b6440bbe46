/*
 * Turns an object tree into prefab JSON, depth first. Write wraps the root in a context that turns
 * object references into paths, and WriteNode hands that same context down the recursion, so a
 * reference deep in the tree is still written relative to the top root. Each component writes its
 * own fields through a visitor that fills its JSON entry.
 */
#include "engine/scene/PrefabWriter.h"

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

using nlohmann::json;

class PathsFromRoot final : public FieldWriteContext {
 public:
  explicit PathsFromRoot(const Object& root) : root_(root) {}
  json PathOf(const Object* target) const override {
    // IsChildOf counts the root as its own child, so a reference to the root passes this test and
    // becomes an empty path, distinct from null. Passing also guarantees that the walk below meets
    // the root before it runs out of parents.
    if (target == nullptr || !target->GetTransform().IsChildOf(root_.GetTransform())) return nullptr;
    std::vector<const std::string*> names;
    for (const Transform* at = &target->GetTransform(); at != &root_.GetTransform(); at = at->Parent()) {
      names.push_back(&at->GetObject().Name());
    }
    // Names were gathered from the target upwards, so Model, Ball becomes "Ball/Model".
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      if (!path.empty()) path += '/';
      path += **name;
    }
    return path;
  }

 private:
  const Object& root_;
};

class JsonFieldWriter final : public FieldVisitor {
 public:
  JsonFieldWriter(json& entry, const FieldWriteContext& context) : entry_(entry), context_(context) {}
  // Fields share one JSON object with "type" and "enabled", so a field with either name would
  // overwrite that entry.
  void Visit(std::string_view name, FieldSlot& slot) override { entry_[std::string(name)] = slot.ToJson(context_); }

 private:
  json& entry_;
  const FieldWriteContext& context_;
};

json WriteNode(const Object& object, const FieldWriteContext& context) {
  const Transform& transform = object.GetTransform();
  const glm::vec3 position = transform.LocalPosition();
  const glm::vec3 scale = transform.LocalScale();
  json node = {{"name", object.Name()},
               {"tag", object.Tag()},
               {"layer", object.Layer()},
               {"active", object.ActiveSelf()},
               {"position", {position.x, position.y, position.z}},
               {"rotation", FieldTraits<glm::quat>::Write(transform.LocalRotation(), context)},
               {"scale", {scale.x, scale.y, scale.z}}};
  json components = json::array();
  for (const auto& component : object.Components()) {
    json entry = {{"type", ComponentRegistry::NameOf(component->Type())}, {"enabled", component->Enabled()}};
    JsonFieldWriter writer(entry, context);
    component->Visit(writer);
    components.push_back(std::move(entry));
  }
  json children = json::array();
  for (const auto& child : transform.Children()) children.push_back(WriteNode(*child, context));
  node["components"] = std::move(components);
  node["children"] = std::move(children);
  return node;
}

}  // namespace

json PrefabWriter::Write(const Object& root) {
  const PathsFromRoot context(root);
  return WriteNode(root, context);
}

}  // namespace engine
