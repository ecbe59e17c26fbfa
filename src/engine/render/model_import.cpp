/*
 * Turns a binary glTF file into nodes with mesh renderers. `ImportModel` reads the bytes,
 * `BuildModel` parses them, and `BuildNode` walks the node tree, setting poses and turning each
 * primitive into a `Mesh` through `Elements`. The change to the game's space is spread over
 * positions, normals, translations, rotations and the order of triangle corners; these must agree,
 * or parts end up inside out or misplaced. Bad data is reported by throwing, which ends the whole
 * import and not just the part concerned.
 */
#include "engine/render/model_import.h"

#include <cstring>
#include <numeric>

#include <tiny_gltf.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_notes.h"
#include "engine/scene/scene.h"

namespace cindervale::engine {
namespace {

namespace gltf = tinygltf;

// glTF refers by index, and tinygltf gives -1 for a reference that is absent, so that throws here
// as well. Callers need no check of their own before a required reference.
template <class T>
const T& Item(const std::vector<T>& items, int index, std::string_view kind) {
  if (index < 0 || index >= std::ssize(items)) throw FormatError("it refers to a missing " + std::string(kind));
  return items[index];
}

/// The elements of an accessor, checked to lie within their buffer.
class Elements {
 public:
  // Keeps a reference to the accessor and a view of the buffer's bytes, so the model must outlive
  // this object.
  Elements(const gltf::Model& model, int index) : _accessor(Item(model.accessors, index, "accessor")) {
    const gltf::BufferView& view = Item(model.bufferViews, _accessor.bufferView, "buffer view");
    _bytes = Item(model.buffers, view.buffer, "buffer").data;
    _components = gltf::GetNumComponentsInType(_accessor.type);
    _componentSize = gltf::GetComponentSizeInBytes(_accessor.componentType);
    const int stride = _accessor.ByteStride(view);
    if (stride <= 0 || _components < 1 || _components > 4 || _componentSize < 1) throw FormatError("a bad accessor");
    _stride = stride;

    // Each offset is checked against what is left before it is cut off, so their sum cannot
    // overflow.
    Skip(view.byteOffset);
    Skip(_accessor.byteOffset);
    const std::size_t size = static_cast<std::size_t>(_components) * _componentSize;
    // The last element needs only its own size, not a full stride. With 44 bytes left, elements of
    // 12 and a stride of 16, (44 - 12) / 16 = 2, so 3 elements fit, the last in bytes 32 to 43.
    // Dividing avoids an overflow in count times stride, and testing `size` first keeps the
    // subtraction from wrapping.
    if (Count() > 0 && (size > _bytes.size() || Count() - 1 > (_bytes.size() - size) / _stride)) Overrun();
  }

  std::size_t Count() const { return _accessor.count; }

  /// Components that the elements lack are those of (0, 0, 0, 1).
  Vec4 operator[](std::size_t index) const {
    // Attributes of one primitive may differ in count: `ReadMesh` goes by the positions, so a
    // shorter list of normals ends here.
    if (index >= Count()) Overrun();
    Vec4 value{0, 0, 0, 1};
    for (int i = 0; i < _components; ++i) value[i] = Number(&_bytes[index * _stride + i * _componentSize]);
    return value;
  }

 private:
  [[noreturn]] static void Overrun() { throw FormatError("its data is cut short"); }

  void Skip(std::size_t count) {
    if (count > _bytes.size()) Overrun();
    _bytes = _bytes.subspan(count);
  }

  template <class T>
  double Read(const unsigned char* bytes) const {
    // Copied because the bytes need not be aligned for `T`.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const bool normalized = std::is_integral_v<T> && _accessor.normalized;
    // Normalized integers map their largest value to 1: a byte of 51 reads as 51 / 255 = 0.2.
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
  }

  double Number(const unsigned char* bytes) const {
    switch (_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Read<float>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Read<std::uint8_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Read<std::uint16_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Read<std::uint32_t>(bytes);
      default:
        throw FormatError("it has numbers of an unsupported type");
    }
  }

  const gltf::Accessor& _accessor;
  std::span<const unsigned char> _bytes;
  std::size_t _stride = 0;
  int _components = 0;
  int _componentSize = 0;
};

// Serves points and directions alike. Flipping one axis also reverses the winding of triangles,
// which `ReadTriangles` makes up for.
Vec3 Mirrored(const Vec3& v) { return {-v.x, v.y, v.z}; }

std::optional<Elements> Attribute(const gltf::Model& model, const gltf::Primitive& primitive, const char* name) {
  const auto attribute = primitive.attributes.find(name);
  if (attribute == primitive.attributes.end()) return std::nullopt;
  return Elements(model, attribute->second);
}

// Without indices, each three vertices in turn are a triangle. Swapping two corners, 0, 1, 2 to 0,
// 2, 1, undoes the reversal by the mirroring, so that the cross product in `Mesh::ComputeNormals`
// points out of the front. An incomplete last triangle is left as it is, for the constructor of
// `Mesh` to reject.
std::vector<std::uint32_t> ReadTriangles(const gltf::Model& model, const gltf::Primitive& primitive,
                                         std::size_t vertexCount) {
  std::vector<std::uint32_t> indices;
  if (primitive.indices < 0) {
    indices.resize(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
  } else {
    const Elements elements(model, primitive.indices);
    for (std::size_t i = 0; i < elements.Count(); ++i) {
      const double index = elements[i].x;
      // Written as a negation so that NaN, which a float accessor can hold, is rejected before the
      // cast.
      if (!(index >= 0 && index < static_cast<double>(vertexCount))) throw FormatError("an index is out of range");
      indices.push_back(static_cast<std::uint32_t>(index));
    }
  }
  // The front of a glTF triangle is counter-clockwise.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return indices;
}

std::shared_ptr<Mesh> ReadMesh(const gltf::Model& model, const gltf::Primitive& primitive, const std::string& name) {
  const auto positions = Attribute(model, primitive, "POSITION");
  const auto normals = Attribute(model, primitive, "NORMAL");
  const auto uvs = Attribute(model, primitive, "TEXCOORD_0");
  const auto colors = Attribute(model, primitive, "COLOR_0");
  // Strips and fans are refused too, as their indices do not come in threes.
  if (!positions || primitive.mode != TINYGLTF_MODE_TRIANGLES) throw FormatError("a mesh is not made of triangles");

  std::vector<MeshVertex> vertices;
  for (std::size_t i = 0; i < positions->Count(); ++i) {
    const Vec3 normal = normals ? Mirrored((*normals)[i]) : Vec3{0};
    // glTF counts v from the top of the image, the game from the bottom: 0.25 becomes 0.75.
    const Vec2 uv = uvs ? Vec2{(*uvs)[i].x, 1 - (*uvs)[i].y} : Vec2{0};
    // Colours without alpha come out opaque, as `Elements` fills the fourth component with 1.
    const glm::vec<4, float> color = colors ? (*colors)[i] : Vec4{1};
    vertices.push_back(MeshVertex::At(Mirrored((*positions)[i]), normal, uv));
    vertices.back().color = Color32::From({color.r, color.g, color.b, color.a});
  }
  auto mesh = std::make_shared<Mesh>(name, std::move(vertices), ReadTriangles(model, primitive, positions->Count()));
  // Has to follow the corner swap, since the normals come from the winding.
  if (!normals) mesh->ComputeNormals();
  return mesh;
}

// Each primitive gets a renderer of its own on the same node, so a mesh with two materials gives
// two. One without a material passes null.
void AddRenderers(const gltf::Model& model, const gltf::Mesh& mesh, Node& node) {
  for (const gltf::Primitive& primitive : mesh.primitives) {
    std::shared_ptr<Material> material;
    if (primitive.material >= 0) {
      material = Resources::Load<Material>("Materials/" + Item(model.materials, primitive.material, "material").name);
    }
    node.Add<MeshRenderer>(ReadMesh(model, primitive, node.Name()), std::move(material));
  }
}

// A part that the file leaves out has an empty vector, and the node keeps what it has.
void ApplyPose(const gltf::Node& source, Node& node) {
  if (!source.matrix.empty()) throw FormatError("a node has a matrix in place of position, rotation and scale");
  if (const auto& t = source.translation; t.size() == 3) node.SetLocalPosition(Mirrored({t[0], t[1], t[2]}));
  // glTF stores x, y, z, w, while `w` comes first here. Mirroring in x keeps the turn about x and
  // reverses those about y and z: 90 degrees about y becomes -90.
  if (const auto& r = source.rotation; r.size() == 4) node.SetLocalRotation({r[3], r[0], -r[1], -r[2]});
  if (const auto& s = source.scale; s.size() == 3) node.SetLocalScale({s[0], s[1], s[2]});
}

void BuildNode(const gltf::Model& model, int index, Node& node, std::vector<bool>& built) {
  const gltf::Node& source = Item(model.nodes, index, "node");
  // A node reached twice would be built twice, and a cycle would recurse without end. `Item` has
  // already checked the index.
  if (built[index]) throw FormatError("its nodes are not a tree");
  built[index] = true;

  // Named before the renderers are added, as their meshes take the node's name.
  if (!source.name.empty()) node.SetName(source.name);
  ApplyPose(source, node);
  if (source.mesh >= 0) AddRenderers(model, Item(model.meshes, source.mesh, "mesh"), node);
  for (const int child : source.children) BuildNode(model, child, node.CreateChild("Node"), built);
}

void BuildModel(std::string_view bytes, Node& root) {
  gltf::Model model;
  std::string error, warning;
  if (!gltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned>(bytes.size()))) {
    throw FormatError(error);
  }
  // A file that names no default scene has -1 here and gets its first.
  const std::vector<int>& tops = Item(model.scenes, std::max(model.defaultScene, 0), "scene").nodes;
  std::vector<bool> built(model.nodes.size());
  // A lone top node is merged into `root`, which then takes its name and pose. Several become
  // children of `root`.
  for (const int top : tops) BuildNode(model, top, tops.size() == 1 ? root : root.CreateChild("Node"), built);
}

}  // namespace

Node* ImportModel(std::string_view path) {
  const auto bytes = Resources::ReadBytes(path, ".glb");
  if (!bytes) return nullptr;

  Node& root = Scene::Backstage().CreateChild(std::string(ResourceStem(path)));
  try {
    BuildModel(*bytes, root);
    return &root;
  } catch (const std::exception& error) {
    Log::Error(std::string(path) + ".glb: the model is broken (" + error.what() + ")");
    // The failure may come halfway through, so the nodes built so far go with the root.
    root.Destroy();
    return nullptr;
  }
}

}  // namespace cindervale::engine
