/// One player of the room as the scene shows them: the avatar, the pet that it carries, and their name plates.
///
/// ScenePlayerPets.cpp has the pet and its skills.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "scene/RoomPlayerInfo.h"

namespace Engine {
class NavAgent;
}

namespace Modules {

namespace Client {
class ClientPetData;
}
namespace UI {
class Billboard_Model;
class UIBillboardManager;
}  // namespace UI
class Pet;
class Player;
class PlayerActionCard;
class PlayerEmotionController;
struct SceneActionData;

class ScenePlayer final : public Object {
public:
    ScenePlayer(Owned<Player> model, std::shared_ptr<RoomPlayerInfo> record);
    ~ScenePlayer() override;

    void Load();
    bool IsLoading() const { return m_pendingLoads > 0; }
    /// False after the load when there is no body. A pet that cannot be loaded is left out.
    bool IsLoadComplete() const;
    /// Puts the avatar where its record says. What follows below is for an avatar that has been placed.
    void OnLoadComplete(Node& sceneRoot, std::string_view agentTypeName);
    void Update();
    /// What `Update` and `LateUpdate` read, asked for a few avatars ahead of them in three steps, each once what the
    /// one before asked for has come: the avatar's own fields, its body's and face's, then what those point to.
    void FetchForSteps() const;
    void FetchPartsForSteps() const;
    void FetchPartsOfPartsForSteps() const;
    void LateUpdate();
    /// From here on it counts as gone.
    void Destroy();

    uint32_t RoleID() const { return m_playerData->m_nRoleID; }
    /// The room's own record, which the room keeps up to date.
    const std::shared_ptr<RoomPlayerInfo>& PlayerData() const { return m_playerData; }
    Handle<Player> PlayerMode() const;
    Node& Model() const;
    Handle<NavAgent> Agent() const { return m_agent; }

    // ---- Walking

    bool CanMove() const;
    /// False when the avatar is not free to walk. `finishMove` runs when the walk ends.
    bool MoveTo(const Vec3& target, Action<> finishMove = {});
    void StopMove();
    void ResetPlayerPos();

    // ---- Following the record

    void RefreshPlayerInfo();
    void RefreshPlayerTitle();
    void RefreshEquipedCloth();
    void RefreshFaceData();

    // ---- Actions

    /// Fishing and dance shows count too.
    bool IsPlayingActionCard() const;
    /// `data` is only for a card played without a partner.
    void PlayActionCard(const std::shared_ptr<PlayerActionCard>& card, Handle<ScenePlayer> partner,
                        std::shared_ptr<SceneActionData> data = {});
    void EndActionCard();

    void BeginFishing(bool isAuto, Handle<Node> point);
    void CancelFishing();
    void PlayPullRodStartAnim();
    void PlayPullRodEndAnim();
    void PlayLeftOrRightPullRodAnim(bool isLeft);

    // ---- The pet

    Handle<Pet> PetMode() const;
    const std::shared_ptr<Client::ClientPetData>& CurrentPetData() const { return m_currentPetData; }
    /// Whether the pet has taken the player's place.
    bool IsTransformed() const { return m_playerData->m_nSpriteClothSkill == PetClothSkillType::Avater; }
    /// Follows a change of the record's skill.
    void PetUseSkill();
    /// Follows a change of the record's pet or its star.
    void ChangePetCarryState();
    void PetShowName();

private:
    static UI::UIBillboardManager& Plates();
    /// Puts a model onto the avatars' layer and the navigation mesh.
    static NavAgent& SetOnGround(Node& model, int agentTypeId);

    void OnModelLoaded();
    void FaceTowards(float yaw);
    void DropActionCard();
    std::vector<uint32_t> Outfit() const;

    /// False when the record names no known pet.
    bool ReadPetData();
    void MakePet();
    void CarryPet();
    void OnPetLoaded();
    void InitPetModel();
    void PutPetBeside();
    void LetPetFollow();
    void DestroyPetModel();
    void DestroyCarryPet();
    void DressAsPet();
    void BecomePet();
    void HangPlateOnPet();
    void KeepPlateInStep();
    void CancelPetSkill();
    void EndPetForm();

    std::shared_ptr<RoomPlayerInfo> m_playerData;
    Owned<Player> m_playerMode;
    Owned<PlayerEmotionController> emotionCtrl;
    Handle<NavAgent> m_agent;
    int m_pendingLoads = 0;

    std::shared_ptr<Client::ClientPetData> m_currentPetData;
    Owned<Pet> m_petMode;
    /// The pet's name plate.
    Handle<UI::Billboard_Model> modelTop;
    PetClothSkillType currentPetSkill = PetClothSkillType::None;
    /// The items that the skill has put on.
    std::vector<uint32_t> skillPutonCloth;
    /// The outfit has changed while the pet stood in for the player.
    bool needRefreshCloth = false;
};

}  // namespace Modules
