#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/template_builder.h"

namespace cindervale::engine {
namespace {

struct State {
  Node* root = nullptr;
  Node* backstage = nullptr;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
  std::optional<std::string> firstWakeFailure;
  bool loading = false;
} state;

Node& Opened(Node* root) {
  if (!root) throw InvalidOperationError("There is no scene without a runtime.");
  return *root;
}

int CountBeneath(const Node& node) {
  int count = node.ChildCount();
  for (const Node* child : node.Children()) count += CountBeneath(*child);
  return count;
}

}  // namespace

Node& Scene::Root() { return Opened(state.root); }

Node& Scene::Backstage() { return Opened(state.backstage); }

void Scene::Load(std::string_view path, const std::function<void(Node&)>& edit) {
  Node* loaded = TemplateBuilder::BuildFile(path);
  if (!loaded) throw FormatError("The scene \"" + std::string(path) + "\" is missing.");
  if (edit) edit(*loaded);

  // They are moved while the root sleeps, so that the first to wake already finds all the others in place.
  Root()._activeInHierarchy = false;
  while (loaded->ChildCount() > 0) loaded->Child(0).SetParent(nullptr);
  {
    // Whatever ends the waking, a wake that fails after the load is logged again.
    struct LoadingScope {
      LoadingScope() { state.loading = true; }
      ~LoadingScope() { state.loading = false; }
      LoadingScope(const LoadingScope&) = delete;
      LoadingScope& operator=(const LoadingScope&) = delete;
    } loadingScope;
    Root().RefreshActivity();
  }
  loaded->Destroy();
}

int Scene::CountNodes() { return CountBeneath(Root()); }

const std::optional<std::string>& Scene::FirstWakeFailure() { return state.firstWakeFailure; }

void Scene::Open() { state = {.root = new Node("", nullptr, true), .backstage = new Node("", nullptr, false)}; }

void Scene::Close() {
  // Everything hears of the end before anything is freed, and a destroy callback may still create nodes.
  while (Root().ChildCount() > 0) {
    for (Component* component : Root().GetAllInChildren<Component>(Search::IncludeInactive)) component->Retire();
    Root().DestroyChildren();
    DestroyDoomed();
  }
  delete state.root;
  delete state.backstage;
  state = {};
}

void Scene::Pause(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scene::Focus(bool focused) {
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::Quit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
  std::vector<Component*> components = Root().GetAllInChildren<Component>();
  std::ranges::stable_sort(components, {}, &Component::UpdateOrder);
  for (Component* component : components) {
    if (component->_woken && !component->_finished) Guarded([&] { call(*component); });
  }
}

void Scene::ReportFailedWake() {
  // The first to fail as a scene loads is what the start-up raises, and its caller reports it.
  if (state.firstWakeFailure || !state.loading) Log::Exception();
  if (!state.firstWakeFailure) state.firstWakeFailure = MessageOf(std::current_exception());
}

void Scene::DestroyLater(Node& node) { state.doomedNodes.emplace_back(node); }

void Scene::DestroyLater(Component& component) { state.doomedComponents.emplace_back(component); }

void Scene::DestroyDoomed() {
  // Destroy callbacks may doom more, so the lists grow as they are walked.
  while (!state.doomedComponents.empty() || !state.doomedNodes.empty()) {
    for (std::size_t i = 0; i < state.doomedComponents.size(); ++i) {
      if (Component* component = state.doomedComponents[i].Get()) DestroyNow(*component);
    }
    state.doomedComponents.clear();
    for (std::size_t i = 0; i < state.doomedNodes.size(); ++i) {
      if (Node* node = state.doomedNodes[i].Get()) DestroyNow(*node);
    }
    state.doomedNodes.clear();
  }
}

void Scene::DestroyNow(Node& node) {
  node.SetActive(false);
  for (Component* component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
    // A callback may have rescued a part by moving it elsewhere.
    if (component->GetNode().IsWithin(node)) component->Retire();
  }
  node.Detach();
  delete &node;
}

void Scene::DestroyNow(Component& component) {
  component.Retire();
  Node& node = component.GetNode();
  const auto place = std::ranges::find(node._components, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> owned = std::move(*place);
  node._components.erase(place);
  node.ComponentsChanged();
}

}  // namespace cindervale::engine
