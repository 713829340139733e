/// The workshop's view: working pets wander about a stage out of sight, whose picture a window shows.
#pragma once

#include "character/preview/UIPlayerManager.h"
#include "engine/scene/Node.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

class ModelAssetBundleItem;

namespace Modules {

class Pet;

class PetWorkModelCtrl final : public Object {
public:
    PetWorkModelCtrl();
    ~PetWorkModelCtrl() override;

    /// A pet that helps a friend gets a copy of `assTag` over its head. The tag's parent has its origin at the
    /// picture's bottom left.
    void Show(const WorkingPets& datas, Node& assTag, int width, int height);
    /// Replaces any pet at that position.
    void AddPet(uint8_t workPos, std::shared_ptr<Client::ClientPetData> petData);
    void RemovePet(uint8_t workPos);
    void Update();
    void Destroy();

    /// The picture.
    std::shared_ptr<RenderTexture> rtt() const;

private:
    struct PetWork {
        uint8_t workPos = 0;
        Owned<Pet> petModel;
        Handle<Node> asstTag;

        void Destroy();
    };

    void Init(int width, int height);
    /// The deck that the pets walk on, with what stands about it.
    void OnStageLoaded();
    void LoadPet(uint8_t workPos, std::shared_ptr<Client::ClientPetData> petData);
    void OnPetLoadComplete(Pet& pet);
    Node& AddTag(const Pet& pet);

    Handle<Node> m_root;
    Handle<Node> m_petRoot;
    Handle<Camera> m_camera;
    Handle<Node> m_tagTemplate;
    std::unique_ptr<ModelAssetBundleItem> m_stageAsset;
    std::vector<PetWork> m_petList;
};

}  // namespace Modules
