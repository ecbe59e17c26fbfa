#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace cindervale::engine {

/// A shader with values for its properties. Loaded materials are shared: change a `Copy` unless all users are meant.
/// The file's form is in docs/drawing.md.
class Material {
 public:
  /// A null shader is the error shader.
  explicit Material(std::shared_ptr<Shader> shader, std::string name = {});

  /// Named like its file.
  static std::shared_ptr<Material> LoadResource(std::string_view path);
  /// A material written in place of a path.
  static std::shared_ptr<Material> FromJson(const JsonReader& json);
  std::shared_ptr<Material> Copy(std::string name) const;

  const std::string& Name() const { return _name; }
  /// Rises in the order in which materials are made.
  int Serial() const { return _serial; }
  const std::shared_ptr<Shader>& GetShader() const { return _shader; }
  /// Takes the new shader's state and defaults, keeping the values of the properties that both have.
  void SetShader(std::shared_ptr<Shader> shader);

  RenderState& State() { return _state; }
  const RenderState& State() const { return _state; }
  /// Whether its renderers may share a draw. On unless the file says otherwise.
  bool IsInstanced() const { return _instanced; }
  void SetInstanced(bool instanced) { _instanced = instanced; }

  /// A property that the shader lacks reads as zero and ignores what is written to it.
  bool Has(PropertyId id) const { return _values.Has(id); }
  double GetFloat(PropertyId id) const { return _values.GetFloat(id); }
  Color GetColor(PropertyId id) const { return _values.GetColor(id); }
  void SetFloat(PropertyId id, double value);
  void SetColor(PropertyId id, Color color);
  const ShaderValues& Values() const { return _values; }

  /// "_BaseColor", else "_Color"; white with neither.
  Color MainColor() const;
  void SetMainColor(Color color);
  /// "_MainTex".
  std::shared_ptr<Texture> MainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture);

 private:
  PropertyId MainColorId() const;

  std::string _name;
  int _serial;
  std::shared_ptr<Shader> _shader;
  RenderState _state;
  ShaderValues _values;
  bool _instanced = true;
};

}  // namespace cindervale::engine
