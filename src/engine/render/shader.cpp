/*
 * Loads shader descriptions from JSON and puts together their source text. `LoadResource` reads
 * the state, properties and file name but does not open the source file; `Source` does that on
 * each call, writing the definitions first and then the file with its includes expanded.
 */
#include "engine/render/shader.h"

#include "engine/core/enum_names.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/render/picture_notes.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

static std::span<const std::string_view> EnumNames(Blend) {
  static constexpr std::array<std::string_view, 3> Names{"Opaque", "Alpha", "Additive"};
  static_assert(NamesMatchEnum<Blend>(Names));
  return Names;
}

static std::span<const std::string_view> EnumNames(Cull) {
  static constexpr std::array<std::string_view, 2> Names{"Back", "None"};
  static_assert(NamesMatchEnum<Cull>(Names));
  return Names;
}

namespace {

constexpr std::string_view ErrorShaderPath = "Shaders/Error";
constexpr std::string_view IncludeOpening = "#include \"";
constexpr int DeepestInclude = 8;

// Appends a file line by line and calls itself where a line is an include. A file included twice
// is written out twice.
void AppendFile(const std::string& folder, std::string_view name, int depth, std::string& source) {
  const std::string path = folder + std::string(name);
  // The shader's own file has depth 0, so includes may nest eight deep. A circle of includes ends
  // here, as would an honest chain of nine.
  if (depth > DeepestInclude) throw FormatError(path + ": it includes itself");
  const auto text = Resources::ReadBytes(path, "");
  if (!text) throw FormatError(path + ": there is no such file");

  for (const auto& untrimmed : Split(*text, '\n')) {
    // Trimming lets an indented include be recognised, and also strips the indentation from the
    // output.
    const std::string_view line = Trim(untrimmed);
    if (line.starts_with(IncludeOpening) && line.ends_with('"')) {
      // Cuts the name from between the quotes: `#include "a.glsl"` has 17 characters, so 6 are
      // taken from position 10. Names are relative to the shader's folder, even inside an included
      // file.
      AppendFile(folder, line.substr(IncludeOpening.size(), line.size() - IncludeOpening.size() - 1), depth + 1,
                 source);
    } else {
      source.append(line).push_back('\n');
    }
  }
}

}  // namespace

void RenderState::Describe(Fields& fields) {
  fields("blend", blend)("cull", cull)("depthTest", depthTest)("depthWrite", depthWrite);
  fields("queue", queue)("depthSorted", depthSorted);
}

std::shared_ptr<Shader> Shader::LoadResource(std::string_view path) {
  auto shader = std::make_shared<Shader>();
  // Kept because `Source` finds the folder of the GLSL file from it.
  shader->_path = path;
  const auto read = [&](const JsonReader& json) {
    std::vector<std::string> perInstance;
    Fields fields;
    fields("source", shader->_sourceFile)("defines", shader->_defines)("state", shader->_state);
    fields("properties", shader->_properties)("perInstance", perInstance);
    fields("castsShadows", shader->_castsShadows)("receivesShadows", shader->_receivesShadows).Read(json);

    if (perInstance.size() > InstanceSlots) json["perInstance"].Fail("too many properties");
    for (const std::string_view name : perInstance) shader->_instanceProperties.emplace_back(name);
  };

  // A malformed description is logged and gives null, as does one that could not be read, so
  // callers must check.
  try {
    return Resources::ReadJson(path, read) ? shader : nullptr;
  } catch (const FormatError& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

std::shared_ptr<Shader> Shader::Error() {
  auto shader = Resources::Load<Shader>(ErrorShaderPath);
  // Falls back to an empty shader, so the result is not null even if the error shader fails to
  // load.
  return shader ? shader : std::make_shared<Shader>();
}

std::string Shader::Source() const {
  std::string source;
  // Definitions come before the file's text so that its conditionals can see them.
  for (const std::string& name : _defines) source += "#define " + name + "\n";
  AppendFile(_path.substr(0, _path.size() - ResourceStem(_path).size()), _sourceFile, 0, source);
  return source;
}

}  // namespace cindervale::engine
