/// A pet that stands out of sight, with a camera whose picture a window shows.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"

namespace Engine {
class Camera;
}

namespace Modules {

namespace Client {
class ClientPetData;
}
class Pet;

/// Made and owned by `UIPlayerManager`.
class UIPet final : public Object {
public:
    /// The preview takes over `parent`.
    UIPet(Node& parent, std::shared_ptr<Client::ClientPetData> petData);
    ~UIPet() override;

    void LoadModel();
    void Update();
    /// Releases everything. Only the number remains, until the manager forgets the preview.
    void Destroy();

    uint32_t Number() const { return m_number; }
    const std::shared_ptr<Client::ClientPetData>& PetData() const { return m_petData; }
    Handle<Pet> Model() const;
    /// The pet's root, which a window may turn.
    Handle<Node> ModelTrans() const { return m_modelTrans; }

    /// The picture is the camera's `target`. A second call gives the same camera.
    Camera& CreateRoleCamera(int width, int height);
    void DestroyCamera();
    /// The camera's node; empty while there is none.
    Handle<Node> PetCamer() const;

private:
    void OnModelLoaded();

    const uint32_t m_number;
    std::shared_ptr<Client::ClientPetData> m_petData;
    Handle<Node> m_parent;
    Handle<Node> m_modelTrans;
    Owned<Pet> m_model;
    Handle<Camera> m_camera;
};

}  // namespace Modules
