#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shader_values.h"
#include "platform/gl/gl_object.h"

namespace cindervale::platform {

/// Every program finds an attribute of a given name at the same place.
enum Attribute : GLuint {
  PositionAttribute,
  NormalAttribute,
  UvAttribute,
  ColorAttribute,
  ParamsAttribute,
  /// The rows of the matrix, then the values.
  FirstInstanceAttribute,
};

/// Both stages of one variant of a shader, linked.
class GlProgram {
 public:
  static constexpr int ShadowMapUnit = 7;

  /// A number or vector, with the value it has now.
  struct Uniform {
    PropertyId id;
    GLint location;
    GLenum type;
    std::array<float, 4> value{};

    void Set(const Vec4& wanted);
  };

  /// Throws `FormatError` with the driver's complaint.
  GlProgram(std::string_view definitions, std::string_view source);

  void Use() const { glUseProgram(_program.name); }

  // These need the program in use.
  std::span<Uniform> Uniforms() { return _uniforms; }
  /// "uViewProjection", which a canvas's shader calls "uCanvasToClip".
  void SetToClip(const Mat4& matrix) { _toClip.Set(matrix); }
  void SetShadowProjection(const Mat4& matrix) { _shadowProjection.Set(matrix); }

  /// By texture unit.
  std::span<const PropertyId> Samplers() const { return _samplers; }

 private:
  struct Owner {
    ~Owner() { glDeleteProgram(name); }
    GLuint name = glCreateProgram();
  };

  struct MatrixUniform {
    void Set(const Mat4& wanted);

    GLint location = -1;
    Mat4 value{0};
  };

  void Attach(GLenum stage, std::string_view definitions, std::string_view source) const;
  void Link() const;
  void FindUniforms();

  Owner _program;
  std::vector<Uniform> _uniforms;
  std::vector<PropertyId> _samplers;
  MatrixUniform _toClip;
  MatrixUniform _shadowProjection;
};

}  // namespace cindervale::platform
