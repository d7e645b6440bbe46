/*
 * Compiles and links a vertex and a fragment stage into a program, then sets its uniforms by name
 * through a cache of locations. Build frees whatever it has created when a step fails, so a
 * GlProgram exists only around a linked handle. Setters write to whichever program is in use, so
 * Use must come before Set.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/GlApi.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // A reported length of 0 still gives one null character, which the trimming below removes.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  // The explicit length 3 keeps the null in the set of trimmed characters. If nothing else is
  // found, npos + 1 wraps to 0 and the log becomes empty.
  log.resize(log.find_last_not_of(std::string("\n\r\0", 3)) + 1);
  return log;
}

// Returns 0 on failure, an id GL never gives a real shader, after logging the driver's message and
// deleting the object.
GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
  Log::Error("Shader '{}' failed to compile its {} stage: {}", name, stageName, InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& name, const std::string& vertexSource,
                                            const std::string& fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  if (vertex == 0) return nullptr;
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and live until the program is deleted, so
  // this also covers the failed link below.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Error("Shader '{}' failed to link: {}", name, InfoLog(program, true));
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(name, program));
}

GlProgram::~GlProgram() { glDeleteProgram(handle_); }

void GlProgram::Use() const { glUseProgram(handle_); }

int GlProgram::Location(const char* uniform) {
  auto found = locations_.find(uniform);
  if (found != locations_.end()) return found->second;
  const int location = glGetUniformLocation(handle_, uniform);
  // A uniform the linked program lacks has location -1, which is cached too; GL silently ignores
  // writes to it. Locations stay valid because the program is never relinked.
  locations_.emplace(uniform, location);
  return location;
}

void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const glm::vec2& value) {
  glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec3& value) {
  glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const Color& value) {
  glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
  // No transpose is needed, as glm stores matrices column by column, the order GL reads.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
