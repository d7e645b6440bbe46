/*
 * Reads plain values, rotations, colours and curves from JSON, and writes the last three kinds.
 * Each Read checks the shape of the JSON and on a mismatch sets the problem text, returns false
 * and leaves the field as it was. Fields made of several numbers go through ReadFloats into a
 * local array and are assigned only once every number has passed.
 */
#include "engine/scene/FieldTraits.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"

namespace engine {

// Slots past the end of the list are left untouched, so callers put their defaults there. A bad
// item found late leaves the earlier ones already written, so values should be a scratch array.
bool ReadFloats(const nlohmann::json& json, float* values, std::size_t minimum, std::size_t maximum,
                std::string& problem) {
  const auto expectation = [&] {
    return minimum == maximum ? fmt::format("expects a list of {} numbers", minimum)
                              : fmt::format("expects a list of {} to {} numbers", minimum, maximum);
  };
  if (!json.is_array() || json.size() < minimum || json.size() > maximum) {
    problem = expectation();
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number()) {
      problem = expectation();
      return false;
    }
    values[i] = json[i].get<float>();
  }
  return true;
}

bool FieldTraits<int>::Read(const nlohmann::json& json, int& value, FieldReadContext&,
                            std::string& problem) {
  // 3 passes but 3.0 does not, as the library parses it as a floating-point number.
  if (!json.is_number_integer()) {
    problem = "expects an integer";
    return false;
  }
  value = json.get<int>();
  return true;
}

bool FieldTraits<float>::Read(const nlohmann::json& json, float& value, FieldReadContext&,
                              std::string& problem) {
  // Whole numbers are accepted too, so 3 reads as 3.0f.
  if (!json.is_number()) {
    problem = "expects a number";
    return false;
  }
  value = json.get<float>();
  return true;
}

bool FieldTraits<bool>::Read(const nlohmann::json& json, bool& value, FieldReadContext&,
                             std::string& problem) {
  if (!json.is_boolean()) {
    problem = "expects true or false";
    return false;
  }
  value = json.get<bool>();
  return true;
}

bool FieldTraits<std::string>::Read(const nlohmann::json& json, std::string& value,
                                    FieldReadContext&, std::string& problem) {
  if (!json.is_string()) {
    problem = "expects a text";
    return false;
  }
  value = json.get<std::string>();
  return true;
}

nlohmann::json FieldTraits<glm::quat>::Write(const glm::quat& value, const FieldWriteContext&) {
  // Rounded so a file written, read and written again does not drift in the last digits.
  const glm::vec3 euler = glm::round(EulerFromQuaternion(value) * 1e4f) / 1e4f;
  // Adding 0.0f turns a negative zero into plain zero, which keeps -0.0 out of the file.
  return {euler.x + 0.0f, euler.y + 0.0f, euler.z + 0.0f};
}

bool FieldTraits<glm::quat>::Read(const nlohmann::json& json, glm::quat& value, FieldReadContext&,
                                  std::string& problem) {
  float read[4];
  if (!ReadFloats(json, read, 3, 4, problem)) return false;
  // The list length picks the form: [0, 90, 0] is Euler angles, [0, 0, 0, 1] a quaternion. The
  // file puts w last, but glm's constructor takes it first.
  value = json.size() == 3 ? QuaternionFromEuler({read[0], read[1], read[2]})
                           : glm::normalize(glm::quat(read[3], read[0], read[1], read[2]));
  return true;
}

nlohmann::json FieldTraits<Color>::Write(const Color& value, const FieldWriteContext&) {
  return {value.r, value.g, value.b, value.a};
}

bool FieldTraits<Color>::Read(const nlohmann::json& json, Color& value, FieldReadContext&,
                              std::string& problem) {
  // Alpha starts at 1, so [1, 0, 0] reads as opaque red.
  float read[4] = {0, 0, 0, 1};
  if (!ReadFloats(json, read, 3, 4, problem)) return false;
  value = {read[0], read[1], read[2], read[3]};
  return true;
}

nlohmann::json FieldTraits<AnimationCurve>::Write(const AnimationCurve& value,
                                                  const FieldWriteContext&) {
  // Starting from an explicit array makes a curve without keys [] instead of null.
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& key : value.Keys()) {
    keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
  }
  return keys;
}

bool FieldTraits<AnimationCurve>::Read(const nlohmann::json& json, AnimationCurve& value,
                                       FieldReadContext&, std::string& problem) {
  if (!json.is_array()) {
    problem = "expects a list of keys [time, value, inTangent, outTangent]";
    return false;
  }
  std::vector<Keyframe> keys;
  for (const nlohmann::json& key : json) {
    // Missing tangents stay 0: [0.5, 2] gives time 0.5, value 2 and flat tangents.
    float read[4] = {0, 0, 0, 0};
    if (!ReadFloats(key, read, 2, 4, problem)) {
      problem = "expects keys [time, value] or [time, value, inTangent, outTangent]";
      return false;
    }
    keys.push_back({read[0], read[1], read[2], read[3]});
  }
  value = AnimationCurve(std::move(keys));
  return true;
}

}  // namespace engine
