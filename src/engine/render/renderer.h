#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/geometry.h"
#include "engine/render/rendering.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"

namespace cindervale::engine {

class DrawListBuilder;
struct Surface;

/// A component that is drawn while it is active and enabled. Renderers of equal mesh, material and texture share a
/// draw without being asked to.
class Renderer : public Component {
 public:
  /// In no particular order.
  static std::span<Renderer* const> Active();

  /// Shared, not copied. Without one a mesh is drawn with the error shader.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  /// Write to it directly. It is not cloned.
  PropertyBlock& Properties() { return _properties; }
  const PropertyBlock& Properties() const { return _properties; }

  /// Among transparent things and world canvases, a higher order is drawn later. Opaque things go by depth alone.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// Both on at first, though a shader may do neither.
  ShadowUse Shadows() const { return _shadows; }
  void SetShadows(ShadowUse shadows) { _shadows = shadows; }

  /// What is drawn, before the bend; or what `SetLocalBounds` said.
  Bounds LocalBounds() const { return _customBounds ? *_customBounds : ContentBounds(); }
  void SetLocalBounds(const Bounds& bounds) { _customBounds = bounds; }
  Bounds WorldBounds() const;

  void Describe(Fields& fields) override;
  /// Hands this frame's triangles to the builder.
  virtual void Submit(DrawListBuilder& builder) = 0;

 protected:
  virtual Bounds ContentBounds() const = 0;
  /// The mesh with the settings of this renderer.
  Surface SurfaceOf(const Mesh& mesh) const;

 private:
  void OnEnable() final;
  void OnDisable() final;

  std::shared_ptr<Material> _material;
  PropertyBlock _properties;
  std::optional<Bounds> _customBounds;
  ShadowUse _shadows;
  int _sortingOrder = 0;
  std::size_t _activeIndex = 0;
};

}  // namespace cindervale::engine
