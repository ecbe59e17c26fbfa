/*
 * Turns a resource path or inline JSON into a shared template whose tree is moved under the
 * backstage root. A path is tried as a JSON file first and goes to the model importer, if one is
 * set, only when that gives no tree. The factories kept here by name are what the builder looks up
 * for component keys.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/scene/scene.h"
#include "engine/scene/template_builder.h"

namespace cindervale::engine {
namespace {

Template::ModelImporter modelImporter = nullptr;
std::map<std::string, Component::Factory, std::less<>> factories;

}  // namespace

Template::Template(Node& root) : _root(root) { root.SetParent(&Scene::Backstage()); }

std::shared_ptr<Template> Template::LoadResource(std::string_view path) {
  Node* root = TemplateBuilder::BuildFile(path);
  if (!root && modelImporter) root = modelImporter(path);
  return root ? std::make_shared<Template>(*root) : nullptr;
}

std::shared_ptr<Template> Template::FromJson(const JsonReader& json) {
  return std::make_shared<Template>(TemplateBuilder::Build(json));
}

void Template::SetModelImporter(ModelImporter importer) { modelImporter = importer; }

void ComponentTypes::Add(std::string name, Component::Factory factory) {
  // Adding a name again replaces its factory.
  factories.insert_or_assign(std::move(name), factory);
}

Component::Factory ComponentTypes::Find(std::string_view name) {
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second;
}

}  // namespace cindervale::engine
