/*
 * Pairs a shader with a render state and property values, made in code or read from JSON. A file
 * starts from a shader or from a copy of a base material, and its own members are then laid over
 * that. The values begin as the shader's properties, and the setters here ignore a property that
 * the material lacks.
 */
#include "engine/render/material.h"

#include "engine/render/picture_notes.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

const PropertyId BaseColorId{"_BaseColor"};
const PropertyId ColorId{"_Color"};
const PropertyId MainTextureId{"_MainTex"};

int lastSerial = 0;

/// The material that a file's other members change.
std::shared_ptr<Material> StartingPoint(const JsonReader& json) {
  const auto basePath = json.Find("base");
  if (!basePath) return std::make_shared<Material>(Resources::Load<Shader>(json["shader"].String()));

  // Counts bases being loaded within one another, since a material based on itself would recurse
  // without end. The guard lowers the count on every way out of the function.
  static int depth = 0;
  struct Nesting {
    Nesting() { ++depth; }
    ~Nesting() { --depth; }
  } const nesting;
  if (depth > 8) basePath->Fail("the material is based on itself");
  if (json.Find("shader")) basePath->Fail("a material with a base has the base's shader");
  const auto base = Resources::Find<Material>(basePath->String());
  if (!base) basePath->Fail("there is no such material");
  // A copy, so that the file's changes do not reach the base that others may share.
  return base->Copy(base->Name());
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name) : _name(std::move(name)), _serial(++lastSerial) {
  SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::LoadResource(std::string_view path) {
  std::shared_ptr<Material> material;
  if (Resources::ReadJson(path, [&](const JsonReader& json) { material = FromJson(json); })) {
    material->_name = ResourceStem(path);
  }
  return material;
}

std::shared_ptr<Material> Material::FromJson(const JsonReader& json) {
  auto material = StartingPoint(json);
  std::string alreadyRead;
  Fields fields;
  // StartingPoint has already dealt with the shader and the base, so their text goes into a string
  // that is not used.
  fields("shader", alreadyRead)("base", alreadyRead)("state", material->_state)("properties", material->_values);
  fields("instancing", material->_instanced).Read(json);

  // The error shader stands in for one whose properties are unknown, so the names cannot be
  // checked against it.
  if (material->_shader == Shader::Error()) return material;
  for (const auto& entry : material->_values.Entries()) {
    if (!material->_shader->Properties().Has(entry.id)) {
      json["properties"][entry.id.Name()].Fail("the shader has no such property");
    }
  }
  return material;
}

std::shared_ptr<Material> Material::Copy(std::string name) const {
  auto copy = std::make_shared<Material>(*this);
  copy->_name = std::move(name);
  // The copy constructor brought the source's serial along. The draw queue clusters transparent
  // draws by serial, so the copy needs its own.
  copy->_serial = ++lastSerial;
  return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  _shader = shader ? std::move(shader) : Shader::Error();
  _state = _shader->State();
  // Starts from the new shader's defaults and carries over old values only where the new shader
  // has the property. The render state is not carried over.
  const ShaderValues before = std::exchange(_values, _shader->Properties());
  for (const auto& entry : before.Entries()) {
    if (!Has(entry.id)) continue;
    _values.SetVector(entry.id, entry.value);
    _values.SetTexture(entry.id, entry.texture);
  }
}

void Material::SetFloat(PropertyId id, double value) {
  if (Has(id)) _values.SetFloat(id, value);
}

void Material::SetColor(PropertyId id, Color color) {
  if (Has(id)) _values.SetColor(id, color);
}

// _BaseColor wins where a shader has both; with neither, MainColor reads white and SetMainColor
// does nothing.
PropertyId Material::MainColorId() const { return Has(BaseColorId) ? BaseColorId : ColorId; }

Color Material::MainColor() const { return Has(MainColorId()) ? GetColor(MainColorId()) : Color::White; }

void Material::SetMainColor(Color color) { SetColor(MainColorId(), color); }

std::shared_ptr<Texture> Material::MainTexture() const { return _values.GetTexture(MainTextureId); }

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
  if (Has(MainTextureId)) _values.SetTexture(MainTextureId, std::move(texture));
}

}  // namespace cindervale::engine
