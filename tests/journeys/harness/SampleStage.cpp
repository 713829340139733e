/*
 * Builds a small scene from bundles: the constructor sets up the camera, the shaders and a
 * lightmapped floor, and dancers and pets are added afterwards as instances of loaded templates.
 * Every bundle goes through Load, which keeps its loader in m_loaders for as long as the stage
 * lives. A dancer is a body whose garments are separate skinned meshes, made to follow the body's
 * skeleton by Dress.
 */
#include "tests/journeys/harness/SampleStage.h"

#include "character/costume/ClothLoaders.h"
#include "core/utility/CameraLayer.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/SkinnedInfo.h"
#include "resources/lighting/LightMapDataLoader.h"
#include "resources/loaders/AnimationLoaders.h"

namespace Testing {

using namespace Engine;
using Common::SceneObjectExtensionMethods::AddChild;
using Common::Utility::CameraLayer;

namespace {

constexpr float kFloorReach = 7;

Node& AddFloor() {
    auto& floor = Node::Create("Floor").AddComponent<MeshRenderer>();
    floor.mesh = std::make_shared<Mesh>();
    // The quad runs from -1 to 1, so the scale below makes a floor of 14 by 14 units.
    floor.mesh->AddQuad({{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}});
    // One entry for each corner, in the order in which AddQuad was given them.
    floor.mesh->lightmapUvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    floor.materials = {std::make_shared<Material>("Lit")};
    floor.SharedMaterial()->SetColor("_Color", {0.55f, 0.4f, 0.75f});
    floor.GetNode().SetLocalScale(Vec3(kFloorReach));
    floor.GetNode().AddComponent<LightmapRequire>();
    return floor.GetNode();
}

}  // namespace

template <class Loader, class... Arguments>
Loader& SampleStage::Load(const Arguments&... arguments) {
    // The vector owns the loaders through pointers, so a returned reference stays valid when later
    // loads make the vector grow.
    m_loaders.push_back(std::make_unique<Loader>(arguments...));
    m_loaders.back()->Load();
    return static_cast<Loader&>(*m_loaders.back());
}

SampleStage::SampleStage() : camera(Node::Create("StageCamera").AddComponent<Camera>()) {
    camera.depth = -1;
    // The mask has one bit for each layer; this one leaves the Default layer alone in view.
    camera.layerMask = 1 << CameraLayer::Default;
    camera.fieldOfView = 30;
    camera.GetNode().SetLocalPosition({0, 1.3f, 5});
    camera.GetNode().LookAt({0, 0.9f, 0});

    Load<ShaderAssetBundleItem>("Merrow");
    Node& floor = AddFloor();
    floor.AddComponent<LightMapDataLoader>().Load(floor, "TestStage");
}

Node& SampleStage::AddDancer(Vec3 position, const std::string& clip) {
    Node& body = Load<ModelAssetBundleItem>("Character/", "g_body").Template->Instantiate();
    body.SetLocalPosition(position);
    for (const char* garment : {"g_hair_01", "g_coat_01", "g_hands_01", "g_pants_01", "g_shoes_01"})
        Dress(body, garment);

    auto& player = body.GetOrAddComponent<ClipPlayer>();
    player.AddClip(Load<AnimAssetBundleItem>("Girl/", clip).AnimClip);
    player.Play(clip)->wrapMode = WrapMode::Loop;
    return body;
}

Node& SampleStage::AddPet(Vec3 position, const std::string& model) {
    Node& pet = Load<ModelAssetBundleItem>("Pet/", model).Template->Instantiate();
    pet.SetLocalPosition(position);
    return pet;
}

void SampleStage::Dress(Node& body, const std::string& garment) {
    const auto& cloth = Load<ClothAssetBundleItem>("Cloth/", garment);
    for (SkinnedMeshRenderer* mesh : AddChild(body, *cloth.Template).GetComponentsInTree<SkinnedMeshRenderer>()) {
        // The garment's own bones are replaced by the body's, so that it moves with the dancer.
        // The order of BoneNames must be kept, because a skinned mesh refers to its bones by their
        // place in the list.
        mesh->bones.clear();
        // A mesh node named "coat" needs an entry "coat_bone"; at() throws if there is none.
        for (const std::string& bone : cloth.SkinnedInfoDics.at(mesh->GetNode().Name() + "_bone")->BoneNames) {
            mesh->bones.push_back(body.FindDescendant(bone));
        }
    }
}

}  // namespace Testing
