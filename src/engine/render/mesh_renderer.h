/*
 * Declares the renderer that pairs a shared mesh with the material handling of `Renderer`.
 */
#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace cindervale::engine {

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  // Null until a mesh is passed to the constructor or set through `Describe`.
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }

  void Describe(Fields& fields) override;
  void Submit(DrawListBuilder& builder) override;

 private:
  Bounds ContentBounds() const override;

  std::shared_ptr<Mesh> _mesh;
};

}  // namespace cindervale::engine
