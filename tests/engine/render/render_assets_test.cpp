#include "engine/core/errors.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using RenderAssetsTest = EngineTest;

void ExpectFrontsFaceTheirNormals(const Mesh& mesh) {
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
    const Vec3 front =
        glm::cross(corner(1).Position() - corner(0).Position(), corner(2).Position() - corner(0).Position());
    ASSERT_GT(glm::dot(front, corner(0).Normal()), 0) << mesh.Name() << " at index " << i;
  }
}

TEST_F(RenderAssetsTest, ASpriteTakesItsFoldersNotesAndItsRowsRunUpward) {
  const Color32 red{255, 0, 0}, blue{0, 0, 255};
  WriteAsset("Icons/Flag.png", Picture{1, 2, {red, blue}}.ToPng());
  WriteAsset("Icons/sprites.json",
             R"({"Flag": {"pivot": [0.5, 0]}, "default": {"filter": "point", "pixelsPerUnit": 2}})");

  const auto sprite = Resources::Load<Sprite>("Icons/Flag");
  EXPECT_EQ(sprite->LocalBounds().min, Vec3(-0.25, 0, 0));
  EXPECT_EQ(sprite->LocalBounds().max, Vec3(0.25, 1, 0));
  EXPECT_EQ(sprite->GetTexture()->GetSampling().filter, TextureFilter::Point);
  const auto pixels = sprite->GetTexture()->Pixels();
  EXPECT_THAT(std::vector(pixels.begin(), pixels.end()), ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
  EXPECT_THROW(sprite->GetTexture()->Write({0, 1, 1, 2}, pixels), ArgumentError);
}

TEST_F(RenderAssetsTest, BrokenFilesAreLoggedAndCountAsMissing) {
  const std::string gun = *Resources::ReadBytes("Art/Models/Guns/Gun_Single_D", ".glb");
  std::string overrun = gun;
  overrun.replace(overrun.find_first_of("123456789", overrun.rfind("\"count\":")), 2, "99");
  WriteAsset("Bad/Picture.png", "not a picture");
  WriteAsset("Bad/Short.glb", gun.substr(0, gun.size() / 2));
  WriteAsset("Bad/Overrun.glb", overrun);
  WriteAsset("Bad/Shader.json", "{");

  EXPECT_FALSE(Resources::Find<Sprite>("Bad/Picture"));
  EXPECT_FALSE(Resources::Find<Template>("Bad/Short"));
  EXPECT_FALSE(Resources::Find<Template>("Bad/Overrun"));
  EXPECT_FALSE(Resources::Find<Shader>("Bad/Shader"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Bad/Picture"), HasSubstr("Bad/Short"), HasSubstr("Bad/Overrun"),
                                            HasSubstr("Bad/Shader")));
}

TEST_F(RenderAssetsTest, PixelsAreDecodedOnlyWhenAskedFor) {
  const std::string png = Picture{8, 8, std::vector<Color32>(64)}.ToPng();
  WriteAsset("Cut.png", png.substr(0, png.size() - 24));
  const auto texture = Resources::Load<Texture>("Cut");
  EXPECT_EQ(texture->Width(), 8);
  EXPECT_THAT(log.TakeErrors(), ElementsAre());

  EXPECT_EQ(texture->Pixels()[3], 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cut.png")));
}

TEST_F(RenderAssetsTest, AModelKeepsItsNodesAndIsMirroredIntoTheGamesSpace) {
  Node& drone = Resources::Load<Template>("Art/Models/Cat/Drone")->Instantiate(nullptr);
  EXPECT_LT(drone.Find("PropellerLeft")->LocalPosition().x, 0);
  EXPECT_GT(drone.Find("CannonTip")->LocalPosition().z, 0);
  EXPECT_EQ(drone.Get<MeshRenderer>()->GetMaterial(), Resources::Load<Material>("Materials/Rig"));
  ExpectFrontsFaceTheirNormals(*drone.Get<MeshRenderer>()->GetMesh());
}

TEST_F(RenderAssetsTest, PrimitivesHaveTheirSizesAndFaceOutward) {
  const std::pair<std::string, Vec3> shapes[] = {
      {"Cube", {1, 1, 1}}, {"Sphere", {1, 1, 1}}, {"Cylinder", {1, 2, 1}}, {"Capsule", {1, 2, 1}}, {"Quad", {1, 1, 0}}};
  for (const auto& [name, size] : shapes) {
    const auto mesh = Resources::Load<Mesh>("Primitives/" + name);
    EXPECT_LT(Length(mesh->LocalBounds().Size() - size), 1e-6) << name;
    ExpectFrontsFaceTheirNormals(*mesh);
    for (const MeshVertex& vertex : mesh->Vertices())
      ASSERT_GE(glm::dot(vertex.Position(), vertex.Normal()), 0) << name;
  }
}

TEST_F(RenderAssetsTest, AMaterialHasOnlyItsShadersPropertiesAndLeavesItsBaseAlone) {
  WriteAsset("Red.json",
             R"({"base": "Materials/Rig", "properties": {"_BaseColor": "#FF0000"}, "state": {"queue": 7}})");
  WriteAsset("Typo.json", R"({"shader": "Shaders/Solid", "properties": {"_BaseColour": "#FF0000"}})");
  WriteAsset("Loop.json", R"({"base": "Loop"})");

  const auto red = Resources::Load<Material>("Red");
  EXPECT_EQ(red->MainColor(), Color::Hex(0xFF0000));
  EXPECT_EQ(red->State().queue, 7);
  EXPECT_EQ(Resources::Load<Material>("Materials/Rig")->MainColor(), Color::White);
  red->SetFloat("_Metallic", 1);
  EXPECT_FALSE(red->Has("_Metallic"));
  EXPECT_THROW(Resources::Load<Material>("Typo"), FormatError);
  EXPECT_THROW(Resources::Load<Material>("Loop"), FormatError);
}

}  // namespace
}  // namespace cindervale::test
