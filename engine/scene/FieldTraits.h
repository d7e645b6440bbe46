/*
 * Gives each supported field type a Write, Read and Copy, chosen at compile time, and wraps a
 * field in TypedFieldSlot so that code knowing only FieldSlot can reach them. Lists hand each item
 * to the traits of the item type, so lists of references and lists of lists work as well.
 * References are the special case: reading only queues a path to be resolved later, and copying
 * looks the target up in the CloneMap.
 */
#pragma once
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/FieldSlot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// How each kind of serialised field is written, read and cloned. A field of a type without
// traits does not compile, so every listed field is one the prefab format can hold.
template <typename T>
struct FieldTraits;

// The Copy for types that hold no references, so the clone map goes unused.
template <typename T>
struct CopiedByValue {
  static void Copy(T& target, const T& source, const CloneMap&) { target = source; }
};

bool ReadFloats(const nlohmann::json& json, float* values, std::size_t minimum, std::size_t maximum,
                std::string& problem);

template <>
struct FieldTraits<int> : CopiedByValue<int> {
  static nlohmann::json Write(const int& value, const FieldWriteContext&) { return value; }
  static bool Read(const nlohmann::json& json, int& value, FieldReadContext&, std::string& problem);
};

template <>
struct FieldTraits<float> : CopiedByValue<float> {
  static nlohmann::json Write(const float& value, const FieldWriteContext&) { return value; }
  static bool Read(const nlohmann::json& json, float& value, FieldReadContext&, std::string& problem);
};

template <>
struct FieldTraits<bool> : CopiedByValue<bool> {
  static nlohmann::json Write(const bool& value, const FieldWriteContext&) { return value; }
  static bool Read(const nlohmann::json& json, bool& value, FieldReadContext&, std::string& problem);
};

template <>
struct FieldTraits<std::string> : CopiedByValue<std::string> {
  static nlohmann::json Write(const std::string& value, const FieldWriteContext&) { return value; }
  static bool Read(const nlohmann::json& json, std::string& value, FieldReadContext&,
                   std::string& problem);
};

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> : CopiedByValue<glm::vec<N, float, glm::defaultp>> {
  using Vector = glm::vec<N, float, glm::defaultp>;
  static nlohmann::json Write(const Vector& value, const FieldWriteContext&) {
    nlohmann::json array = nlohmann::json::array();
    for (int i = 0; i < N; ++i) array.push_back(value[i]);
    return array;
  }
  static bool Read(const nlohmann::json& json, Vector& value, FieldReadContext&, std::string& problem) {
    // Read into a scratch array first, so a list such as [1, 2, "a"] does not leave x and y
    // changed.
    float read[N];
    if (!ReadFloats(json, read, N, N, problem)) return false;
    for (int i = 0; i < N; ++i) value[i] = read[i];
    return true;
  }
};

// Rotations are written as Euler degrees [x, y, z]; [x, y, z, w] is read as a quaternion.
template <>
struct FieldTraits<glm::quat> : CopiedByValue<glm::quat> {
  static nlohmann::json Write(const glm::quat& value, const FieldWriteContext&);
  static bool Read(const nlohmann::json& json, glm::quat& value, FieldReadContext&, std::string& problem);
};

// [r, g, b] or [r, g, b, a], each 0 to 1.
template <>
struct FieldTraits<Color> : CopiedByValue<Color> {
  static nlohmann::json Write(const Color& value, const FieldWriteContext&);
  static bool Read(const nlohmann::json& json, Color& value, FieldReadContext&, std::string& problem);
};

// [[time, value], [time, value, inTangent, outTangent], ...]
template <>
struct FieldTraits<AnimationCurve> : CopiedByValue<AnimationCurve> {
  static nlohmann::json Write(const AnimationCurve& value, const FieldWriteContext&);
  static bool Read(const nlohmann::json& json, AnimationCurve& value, FieldReadContext&,
                   std::string& problem);
};

// Enumerations are stored as their number.
template <typename E>
  requires std::is_enum_v<E>
struct FieldTraits<E> : CopiedByValue<E> {
  static nlohmann::json Write(const E& value, const FieldWriteContext&) {
    return static_cast<long long>(value);
  }
  static bool Read(const nlohmann::json& json, E& value, FieldReadContext&, std::string& problem) {
    if (!json.is_number_integer()) {
      problem = "expects an integer (enumeration value)";
      return false;
    }
    value = static_cast<E>(json.get<long long>());
    return true;
  }
};

// Turns the object found at a path into what the reference points at. The path names only an
// object, so a component is looked up on it by type, and a null result means the object cannot be
// the target.
template <typename T>
T* ReferenceTargetOn(Object& object) {
  if constexpr (std::is_same_v<T, Object>) {
    return &object;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return &object.GetTransform();
  } else {
    return object.GetComponent<T>();
  }
}

// The way back, for writing: a component or transform is stored as the path of its object, so
// which of several components of one type it was is not recorded.
template <typename T>
const Object* ObjectOfTarget(const T* target) {
  if constexpr (std::is_same_v<T, Object>) {
    return target;
  } else {
    return target == nullptr ? nullptr : &target->GetObject();
  }
}

// A path inside the tree ("" is its root), or null.
template <typename T>
struct FieldTraits<Ref<T>> {
  static nlohmann::json Write(const Ref<T>& value, const FieldWriteContext& context) {
    return context.PathOf(ObjectOfTarget<T>(value.Get()));
  }
  static bool Read(const nlohmann::json& json, Ref<T>& value, FieldReadContext& context,
                   std::string& problem) {
    if (json.is_null()) {
      value = nullptr;
      return true;
    }
    if (!json.is_string()) {
      problem = "expects a path text or null";
      return false;
    }
    // Returning true only says the path was queued. The lambda writes through a reference to the
    // field, so the field must stay at the same address until the context has resolved it. A
    // target of the wrong type leaves the reference null and answers false.
    context.ResolveLater(json.get<std::string>(), [&value](Object& object) {
      T* target = ReferenceTargetOn<T>(object);
      value = target;
      return target != nullptr;
    });
    return true;
  }
  static void Copy(Ref<T>& target, const Ref<T>& source, const CloneMap& clones) {
    T* original = source.Get();
    Lifeline* copy = original == nullptr ? nullptr : clones.Find(original);
    // A target inside the cloned tree is in the map and is swapped for its copy; one outside it,
    // or null, keeps the source's reference. The unchecked downcast relies on the map pairing each
    // original with a copy of the same type.
    target = copy != nullptr ? Ref<T>(static_cast<T*>(copy)) : source;
  }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
  static nlohmann::json Write(const std::vector<T>& value, const FieldWriteContext& context) {
    nlohmann::json array = nlohmann::json::array();
    for (const T& item : value) array.push_back(FieldTraits<T>::Write(item, context));
    return array;
  }
  // A bad item keeps its default; the rest of the list is still read.
  static bool Read(const nlohmann::json& json, std::vector<T>& value, FieldReadContext& context,
                   std::string& problem) {
    if (!json.is_array()) {
      problem = "expects a list";
      return false;
    }
    // The list gets its full size before any item is read, because queued references keep the
    // address of their item and growing the list later could move it. An empty JSON list clears
    // the field.
    value.assign(json.size(), T{});
    bool allRead = true;
    for (std::size_t i = 0; i < json.size(); ++i) {
      std::string itemProblem;
      if (!FieldTraits<T>::Read(json[i], value[i], context, itemProblem)) {
        // The last bad item's message wins. Reading [1, "a", 3] as ints stores 1, 0, 3, reports
        // "item 1 expects an integer" and returns false.
        problem = "item " + std::to_string(i) + " " + itemProblem;
        allRead = false;
      }
    }
    return allRead;
  }
  static void Copy(std::vector<T>& target, const std::vector<T>& source, const CloneMap& clones) {
    target.resize(source.size());
    // Done item by item instead of by plain assignment, so that references in the list go through
    // the clone map too.
    for (std::size_t i = 0; i < source.size(); ++i) FieldTraits<T>::Copy(target[i], source[i], clones);
  }
};

// Holds a reference to the field, not a copy, so a slot must not outlive the field it was made
// for.
template <typename T>
class TypedFieldSlot final : public FieldSlot {
 public:
  explicit TypedFieldSlot(T& value) : value_(value) {}
  const void* Address() const override { return &value_; }
  void CopyFrom(const void* source, const CloneMap& clones) override {
    // The pointer carries no type, so it must be the Address() of a slot with the same T.
    FieldTraits<T>::Copy(value_, *static_cast<const T*>(source), clones);
  }
  nlohmann::json ToJson(const FieldWriteContext& context) const override {
    return FieldTraits<T>::Write(value_, context);
  }
  bool FromJson(const nlohmann::json& json, FieldReadContext& context, std::string& problem) override {
    return FieldTraits<T>::Read(json, value_, context, problem);
  }

 private:
  T& value_;
};

}  // namespace engine
