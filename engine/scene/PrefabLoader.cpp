/*
 * Turns prefab and scene JSON into detached object trees. ReadNode creates an object or clones a
 * nested prefab, lays the node's own values over it, fills its components and then recurses into
 * its children. References between objects are text paths that may name a node not yet read, so
 * they are queued and resolved once the trees are complete. A malformed value or unknown key is
 * logged and the load goes on, while a node that cannot be built makes the whole document fail.
 */
#include "engine/scene/PrefabLoader.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// A node's name as far as it can be read; the node itself is refused when its name is no text.
std::string NodeName(const json& node) {
  if (!node.is_object()) return "";
  const auto name = node.find("name");
  return name != node.end() && name->is_string() ? name->get<std::string>() : std::string("Object");
}

// A key that ReadNode or its helpers learn to read must be added here too, or it is logged as
// unknown.
const std::set<std::string, std::less<>> kNodeKeys = {"prefab", "name",  "tag",        "layer",   "active",
                                                      "position", "rotation", "scale", "components", "children"};

// Nested prefabs being read right now, so a prefab that contains itself fails instead of looping.
std::vector<std::string>& NestingStack() {
  // Kept outside DocumentReader, because each document that is parsed gets a reader of its own.
  static std::vector<std::string> stack;
  return stack;
}

// Reads one document. References pile up over all ReadNode calls, so ResolveReferences comes last;
// in a scene that lets one root refer to another.
class DocumentReader final : public FieldReadContext {
 public:
  explicit DocumentReader(std::string source) : source_(std::move(source)) {}

  void Report(const std::string& problem) { Log::Error("Prefab {}: {}", source_, problem); }

  // Null when the node cannot become an object at all.
  std::unique_ptr<Object> ReadNode(const json& node, const std::string& where);

  void ResolveLater(std::string path, std::function<bool(Object&)> assign) override {
    // where_ moves on with each node, so the label is stored now for a message that may come much
    // later.
    pending_.push_back({std::move(path), std::move(assign), where_});
  }

  void ResolveReferences(const std::vector<Object*>& roots, bool pathsStartWithRootName) {
    for (const PendingReference& reference : pending_) {
      Object* target = Locate(roots, pathsStartWithRootName, reference.path);
      if (target == nullptr) {
        Report(fmt::format("reference \"{}\" at \"{}\" names no object", reference.path, reference.where));
      } else if (!reference.assign(*target)) {
        Report(fmt::format("reference \"{}\" at \"{}\" names an object without the expected component",
                           reference.path, reference.where));
      }
    }
    pending_.clear();
  }

 private:
  struct PendingReference {
    std::string path;
    std::function<bool(Object&)> assign;
    std::string where;
  };

  static Object* Locate(const std::vector<Object*>& roots, bool pathsStartWithRootName, const std::string& path) {
    if (roots.empty()) return nullptr;
    if (!pathsStartWithRootName) {
      // A prefab's paths start below its root: "Arm/Hand" is looked up from the root, and an empty
      // path is the root itself.
      if (path.empty()) return roots.front();
      Transform* found = roots.front()->GetTransform().Find(path);
      return found ? &found->GetObject() : nullptr;
    }
    // In a scene "Robot/Arm/Hand" splits into the head "Robot" and the rest "Arm/Hand". Without a
    // slash the whole path is the head, because substr with npos runs to the end.
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Object* root : roots) {
      if (root->Name() != head) continue;
      if (slash == std::string::npos) return root;
      // Roots may share a name, so a miss under one goes on to the next, and the first match in
      // document order wins.
      if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetObject();
    }
    return nullptr;
  }

  std::unique_ptr<Object> StartNode(const json& node, const std::string& where, bool& nested);
  void ApplyPlacement(const json& node, Object& object, const std::string& where);
  bool ReadComponents(const json& list, Object& object, bool nested, const std::string& where);
  bool ReadChildren(const json& list, Object& object, const std::string& where);

  template <typename T>
  void ReadValue(const json& node, const char* key, const std::string& where, T& value) {
    const auto at = node.find(key);
    // An absent key leaves the caller's value as it is, which is how defaults and nested prefab
    // values are kept.
    if (at == node.end()) return;
    std::string problem;
    if (!FieldTraits<T>::Read(*at, value, *this, problem)) {
      Report(fmt::format("\"{}\" at \"{}\" {}", key, where, problem));
    }
  }

  std::string source_;
  std::string where_;
  std::vector<PendingReference> pending_;
};

// Fills a component's fields from its JSON entry and reports the keys that match no field.
class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(const json& fields, FieldReadContext& context, DocumentReader& reader, std::string label)
      : fields_(fields), context_(context), reader_(reader), label_(std::move(label)) {}

  void Visit(std::string_view name, FieldSlot& slot) override {
    const auto at = fields_.find(name);
    if (at == fields_.end()) return;
    // Marked before the value is read, so a known field with a bad value is not reported a second
    // time as unknown.
    used_.emplace(name);
    std::string problem;
    if (!slot.FromJson(*at, context_, problem)) {
      reader_.Report(fmt::format("field \"{}\" of {} {}", name, label_, problem));
    }
  }

  void ReportUnknownKeys() {
    for (const auto& [key, value] : fields_.items()) {
      if (key != "type" && key != "enabled" && !used_.contains(key)) {
        reader_.Report(fmt::format("unknown field \"{}\" on {}", key, label_));
      }
    }
  }

 private:
  const json& fields_;
  FieldReadContext& context_;
  DocumentReader& reader_;
  std::string label_;
  std::set<std::string, std::less<>> used_;
};

std::unique_ptr<Object> DocumentReader::StartNode(const json& node, const std::string& where, bool& nested) {
  const auto prefab = node.find("prefab");
  nested = prefab != node.end();
  if (!nested) return Object::CreateTemplate(NodeName(node));
  if (!prefab->is_string()) {
    Report(fmt::format("\"prefab\" at \"{}\" expects a path text", where));
    return nullptr;
  }
  const std::string path = prefab->get<std::string>();
  auto& stack = NestingStack();
  // Paths are compared as text, and only those reached through a "prefab" key are on the stack. If
  // a holds b and b holds a, and each load parses its file, a direct load of a grows it to [b],
  // then [b, a], and the next b is refused.
  if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
    Report(fmt::format("nested prefab \"{}\" at \"{}\" contains itself", path, where));
    return nullptr;
  }
  stack.push_back(path);
  const std::shared_ptr<Object> original = Resources::Load<Object>(path);
  // Popped before the result is checked, so a failed load leaves the stack as it was.
  stack.pop_back();
  if (!original) {
    Report(fmt::format("nested prefab \"{}\" at \"{}\" could not be loaded", path, where));
    return nullptr;
  }
  // The loaded original is shared, so the node's overrides go to a clone of it.
  return std::move(CloneTemplates({original.get()}).front());
}

void DocumentReader::ApplyPlacement(const json& node, Object& object, const std::string& where) {
  // Starts from the object's current values: a nested prefab on layer 3 whose node gives only
  // "position" stays on layer 3, and a plain node keeps the defaults.
  std::string name = object.Name();
  std::string tag = object.Tag();
  int layer = object.Layer();
  bool active = object.ActiveSelf();
  Transform& transform = object.GetTransform();
  glm::vec3 position = transform.LocalPosition();
  glm::quat rotation = transform.LocalRotation();
  glm::vec3 scale = transform.LocalScale();
  ReadValue(node, "name", where, name);
  ReadValue(node, "tag", where, tag);
  ReadValue(node, "layer", where, layer);
  ReadValue(node, "active", where, active);
  ReadValue(node, "position", where, position);
  ReadValue(node, "rotation", where, rotation);
  ReadValue(node, "scale", where, scale);
  object.SetName(name);
  object.SetTag(tag);
  object.SetLayer(layer);
  object.SetActive(active);
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(rotation);
  transform.SetLocalScale(scale);
}

bool DocumentReader::ReadComponents(const json& list, Object& object, bool nested, const std::string& where) {
  if (!list.is_array()) {
    Report(fmt::format("\"components\" at \"{}\" expects a list", where));
    // A list of the wrong kind is skipped and the object kept, whereas a bad entry below refuses
    // the object.
    return true;
  }
  for (const json& entry : list) {
    const auto typeName = entry.is_object() ? entry.find("type") : entry.end();
    if (!entry.is_object() || typeName == entry.end() || !typeName->is_string()) {
      Report(fmt::format("a component at \"{}\" has no \"type\" text", where));
      return false;
    }
    const ComponentType* type = ComponentRegistry::Find(typeName->get<std::string>());
    if (type == nullptr) {
      Report(fmt::format("unknown component type \"{}\" at \"{}\"", typeName->get<std::string>(), where));
      return false;
    }
    Component* component = nullptr;
    // In a nested prefab an entry changes the first component of its type and adds one only when
    // there is none. In a plain node each entry adds, so two entries of a type make two
    // components.
    if (nested) {
      const auto& existing = object.Components();
      const auto match = std::find_if(existing.begin(), existing.end(),
                                      [&](const auto& c) { return &c->Type() == type; });
      if (match != existing.end()) component = match->get();
    }
    if (component == nullptr) component = object.AddComponent(type->create(), *type);
    bool enabled = component->Enabled();
    ReadValue(entry, "enabled", where, enabled);
    component->SetEnabled(enabled);
    JsonFieldReader fields(entry, *this, *this, fmt::format("\"{}\" at \"{}\"", typeName->get<std::string>(), where));
    component->Visit(fields);
    fields.ReportUnknownKeys();
  }
  return true;
}

bool DocumentReader::ReadChildren(const json& list, Object& object, const std::string& where) {
  if (!list.is_array()) {
    Report(fmt::format("\"children\" at \"{}\" expects a list", where));
    return true;
  }
  for (const json& child : list) {
    const std::string childName = NodeName(child);
    std::unique_ptr<Object> made = ReadNode(child, where + "/" + childName);
    // One unreadable child refuses its parent, and so on up to the root.
    if (!made) return false;
    // For a nested prefab these join the children the clone brought along; they are not matched by
    // name as components are by type.
    object.GetTransform().AdoptChild(std::move(made));
  }
  return true;
}

std::unique_ptr<Object> DocumentReader::ReadNode(const json& node, const std::string& where) {
  if (!node.is_object()) {
    Report(fmt::format("the object at \"{}\" is not a JSON object", where));
    return nullptr;
  }
  // Checked before StartNode, where NodeName would quietly put "Object" in its place.
  if (const auto name = node.find("name"); name != node.end() && !name->is_string()) {
    Report(fmt::format("\"name\" at \"{}\" expects a text", where));
    return nullptr;
  }
  bool nested = false;
  std::unique_ptr<Object> object = StartNode(node, where, nested);
  if (!object) return nullptr;
  // Set after StartNode and before the components, whose references are labelled with it. Each
  // child overwrites it, so components must be read before children.
  where_ = where;
  for (const auto& [key, value] : node.items()) {
    if (!kNodeKeys.contains(key)) Report(fmt::format("unknown key \"{}\" at \"{}\"", key, where));
  }
  ApplyPlacement(node, *object, where);
  if (const auto components = node.find("components"); components != node.end()) {
    if (!ReadComponents(*components, *object, nested, where)) return nullptr;
  }
  if (const auto children = node.find("children"); children != node.end()) {
    if (!ReadChildren(*children, *object, where)) return nullptr;
  }
  return object;
}

std::optional<json> ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) {
    Log::Error("Prefab {}: the file cannot be opened", file.string());
    return std::nullopt;
  }
  // The false turns parse exceptions off; a syntax error gives a discarded value instead.
  json document = json::parse(stream, nullptr, false);
  if (document.is_discarded()) {
    Log::Error("Prefab {}: the file is not valid JSON", file.string());
    return std::nullopt;
  }
  return document;
}

}  // namespace

std::unique_ptr<Object> PrefabLoader::Parse(const json& node, const std::string& source) {
  DocumentReader reader(source);
  const std::string rootName = NodeName(node);
  std::unique_ptr<Object> root = reader.ReadNode(node, rootName);
  // A reference that cannot be resolved is only logged, and the tree is returned all the same.
  if (root) reader.ResolveReferences({root.get()}, false);
  return root;
}

std::unique_ptr<Object> PrefabLoader::LoadFile(const std::filesystem::path& file) {
  const std::optional<json> document = ReadJsonFile(file);
  return document ? Parse(*document, file.string()) : nullptr;
}

std::optional<std::vector<std::unique_ptr<Object>>> PrefabLoader::LoadSceneFile(const std::filesystem::path& file) {
  const std::optional<json> document = ReadJsonFile(file);
  if (!document) return std::nullopt;
  DocumentReader reader(file.string());
  // A document that is not an object yields end() here, so the next test catches it together with
  // a missing list.
  const auto objects = document->is_object() ? document->find("objects") : document->end();
  if (objects == document->end() || !objects->is_array()) {
    reader.Report("a scene needs an \"objects\" list");
    return std::nullopt;
  }
  std::vector<std::unique_ptr<Object>> roots;
  std::vector<Object*> placed;
  for (const json& node : *objects) {
    std::unique_ptr<Object> root = reader.ReadNode(node, NodeName(node));
    // One bad root drops those already read. The nullopt keeps this apart from an empty "objects"
    // list, which gives an empty vector.
    if (!root) return std::nullopt;
    placed.push_back(root.get());
    roots.push_back(std::move(root));
  }
  reader.ResolveReferences(placed, true);
  return roots;
}

}  // namespace engine
