/// A player's avatar that stands out of sight, with a camera whose picture a window shows.
#pragma once

#include "character/preview/PreviewEvents.h"
#include "character/preview/ShowModelData.h"
#include "engine/scene/Node.h"

namespace Engine {
class Camera;
}

namespace Modules {

namespace Client {
class ClientPetData;
}
class Pet;
class Player;
class PlayerEmotionController;

/// Made and owned by `UIPlayerManager`. What is asked of it while it loads is done once it has loaded.
class UIPlayer final : public Object {
public:
    /// The preview takes over `parent`. `petData` is null for no pet.
    UIPlayer(Node& parent, const ShowModelData& data, std::shared_ptr<Client::ClientPetData> petData);
    ~UIPlayer() override;

    void LoadModel();
    void Update();
    /// Releases everything. Only the number remains, until the manager forgets the preview.
    void Destroy();

    uint32_t Number() const { return m_number; }
    /// Also true when the avatar turned out to have no body.
    bool IsLoadComplete() const { return m_isLoadComplete; }
    Handle<Player> Model() const;
    Handle<Pet> PetModel() const;
    /// The root of avatar and pet, which a window may turn.
    Handle<Node> PlayerModelTrans() const { return m_allRoot; }
    /// How the last camera fit turned that root.
    const Quat& DefaultRootRotate() const { return m_defaultRootRotate; }

    // ---- Trying things on

    /// The avatar also shows the item off.
    void PutOnOneCostumes(uint32_t item, bool isCheckCamera);
    void PutOnAllCostumes(const std::vector<uint32_t>& items);
    /// Replaces the whole outfit, and leaves the camera where it is.
    void ChangeAllCostumes(const std::vector<uint32_t>& items);
    /// Empties the slot to which the item belongs.
    void PutOffOneCostumes(uint32_t item);
    void PutOffAllCostumes();
    void RideOnVehicle();
    void RideDownVehicle();
    /// From 0 to 100, for the face groups from 1 on.
    void ChangeAllFace(const std::vector<uint8_t>& faceData);

    // ---- The camera

    /// The picture is the camera's `target`. All who ask share the first one's camera, until each has given it back.
    Camera& CreateRoleCamera(int width = 1080, int height = 720);
    void DestroyRoleCamera();
    /// The camera's node; empty while nobody has asked for one.
    Handle<Node> PlayerCamer() const;
    UIPlayerCameraType CameraType() const { return UIPlayerCameraType::None; }
    /// A close-up of the face, until the next fit. A window whose picture frames it otherwise gives its own field of
    /// view, which holds from the same moment.
    void ChangeCameraFOVValueOfEditFace(std::optional<float> fieldOfView = std::nullopt);
    /// Fits camera, avatar and pet to the worn item that needs it most.
    void CheckCameraFOVValue(bool isCheckVehicle);

private:
    void OnModelLoaded();
    void WhenLoaded(Action<> request);
    void Dress(const std::function<void()>& change);
    void PlayEntrance();
    void ShowPet(bool show);
    void PlayModleTryOnAnimation(uint32_t item);
    void Ride(bool isOn);
    void RepeatFit();
    void ReleaseCamera();

    const uint32_t m_number;
    Handle<Node> m_parent;
    Handle<Node> m_allRoot;
    Owned<Player> m_model;
    Owned<Pet> m_petModel;
    Owned<PlayerEmotionController> m_emotionCtrl;

    int m_pendingLoads = 0;
    bool m_isLoadComplete = false;
    std::vector<Action<>> m_earlyRequests;

    Handle<Camera> m_camera;
    int m_cameraRefCount = 0;
    Quat m_defaultRootRotate{1, 0, 0, 0};
    /// The `isCheckVehicle` of a fit that was made while parts were loading.
    std::optional<bool> m_fitToRepeat;
};

}  // namespace Modules
