#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"

namespace engine {

// A linked GL ES shader program. Only the GL seam builds these.
class GlProgram {
 public:
  // Null, after one error line naming `name` and carrying the driver's log, when a stage fails to
  // compile or the program fails to link.
  static std::unique_ptr<GlProgram> Build(const std::string& name, const std::string& vertexSource,
                                          const std::string& fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  void Set(const char* uniform, float value);
  void Set(const char* uniform, int value);
  void Set(const char* uniform, const glm::vec2& value);
  void Set(const char* uniform, const glm::vec3& value);
  void Set(const char* uniform, const Color& value);
  void Set(const char* uniform, const glm::mat4& value);

 private:
  GlProgram(std::string name, unsigned int handle) : name_(std::move(name)), handle_(handle) {}
  int Location(const char* uniform);

  std::string name_;
  unsigned int handle_;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
