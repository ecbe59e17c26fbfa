#include "platform/gl/gl_program.h"

#include <string>

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/core/errors.h"

namespace cindervale::platform {
namespace {

/// In the order of `Attribute`.
constexpr std::array AttributeNames{"aPosition", "aNormal", "aUv",        "aColor",     "aParams",   "aModel0",
                                    "aModel1",   "aModel2", "aInstance0", "aInstance1", "aInstance2"};

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
constexpr std::string_view VertexStage = "#define VERTEX\n#define VARYING out\n";
constexpr std::string_view FragmentStage = "#define FRAGMENT\n#define VARYING in\n";

std::string InfoLog(GLuint name, decltype(&glGetShaderInfoLog) read) {
  std::array<char, 2048> text{};
  read(name, text.size(), nullptr, text.data());
  return text.data();
}

}  // namespace

void GlProgram::Uniform::Set(const Vec4& wanted) {
  const std::array floats{static_cast<float>(wanted.x), static_cast<float>(wanted.y), static_cast<float>(wanted.z),
                          static_cast<float>(wanted.w)};
  if (floats == value) return;
  value = floats;
  if (type == GL_FLOAT) glUniform1fv(location, 1, value.data());
  if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, value.data());
  if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, value.data());
  if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, value.data());
}

void GlProgram::MatrixUniform::Set(const Mat4& wanted) {
  if (location < 0 || wanted == value) return;
  value = wanted;
  const glm::mat4 floats(wanted);
  glUniformMatrix4fv(location, 1, GL_FALSE, &floats[0][0]);
}

GlProgram::GlProgram(std::string_view definitions, std::string_view source) {
  Attach(GL_VERTEX_SHADER, definitions, source);
  Attach(GL_FRAGMENT_SHADER, definitions, source);
  Link();
  FindUniforms();
}

void GlProgram::Attach(GLenum stage, std::string_view definitions, std::string_view source) const {
  std::string text(Preamble);
  text.append(stage == GL_VERTEX_SHADER ? VertexStage : FragmentStage).append(definitions).append(source);
  const char* characters = text.c_str();

  const GLuint shader = glCreateShader(stage);
  glAttachShader(_program.name, shader);
  // It lives on for as long as the program holds it.
  glDeleteShader(shader);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw FormatError(InfoLog(shader, glGetShaderInfoLog));
}

void GlProgram::Link() const {
  for (GLuint place = 0; place < AttributeNames.size(); ++place) {
    glBindAttribLocation(_program.name, place, AttributeNames[place]);
  }
  glLinkProgram(_program.name);

  GLint linked = GL_FALSE;
  glGetProgramiv(_program.name, GL_LINK_STATUS, &linked);
  if (!linked) throw FormatError(InfoLog(_program.name, glGetProgramInfoLog));
}

void GlProgram::FindUniforms() {
  Use();
  GLint count = 0;
  glGetProgramiv(_program.name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> text{};
    GLint arraySize = 0;
    GLenum type = 0;
    glGetActiveUniform(_program.name, index, text.size(), nullptr, &arraySize, &type, text.data());
    const GLint location = glGetUniformLocation(_program.name, text.data());
    const std::string_view name = text.data();

    if (type == GL_FLOAT_MAT4) {
      (name == "uShadowProjection" ? _shadowProjection : _toClip).location = location;
    } else if (type == GL_SAMPLER_2D_SHADOW) {
      glUniform1i(location, ShadowMapUnit);
    } else if (type == GL_SAMPLER_2D) {
      if (_samplers.size() == ShadowMapUnit) throw FormatError("it has too many textures");
      glUniform1i(location, static_cast<GLint>(_samplers.size()));
      _samplers.emplace_back(name);
    } else {
      _uniforms.push_back({name, location, type});
    }
  }
}

}  // namespace cindervale::platform
