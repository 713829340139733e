/// A pet's model. Like an avatar, it is loaded, ticked and destroyed by its owner.
#pragma once

#include <unordered_map>

#include "character/CharacterBase.h"

namespace Engine {
class ClipPlayer;
class ClipState;
}  // namespace Engine

namespace Modules {

namespace Client {
class ClientPetData;
}
class PetState;
class PetStateCtrl;
class Player;

class Pet final : public CharacterBase {
public:
    Pet(std::shared_ptr<Client::ClientPetData> data, Handle<Node> parent);
    ~Pet() override;

    void Update() override;
    void LateUpdate() override;
    void Destroy() override;

    bool IsLoadComplete() const { return HasModel(); }
    const std::shared_ptr<Client::ClientPetData>& CreateData() const { return m_createData; }
    Handle<Node> GetBone(const std::string& name) const;
    /// Where name plates and tags hang.
    Handle<Node> HeadBone() const { return GetBone("gua_01"); }

    // ---- Clips

    Handle<ClipPlayer> PetAnim() const { return m_petAnim; }
    /// The skill's effect, which shows while the skill is played; empty when the model has none.
    Handle<Node> SkillEffectRoot() const { return m_skillEffectRoot; }
    void PlayIdleAnim();
    void PlayMoveAnim();
    /// With its effect. Null when the model has no such clip.
    std::shared_ptr<ClipState> PlaySkillAnim();

    // ---- States. Until the model has loaded, these do nothing.

    PetStateCtrl* StateCtrl() const { return m_stateCtrl.get(); }
    void ChangeIdleState();
    /// Shows the skill once.
    void ChangeSkillState();
    /// `getCarryPos` gives the pet's place in the target's space.
    void ChangeFollowState(Handle<Node> target, Callback<Vec3()> getCarryPos);
    /// Stands and runs as the player does.
    void UseAvatarSkill(Player& player);
    /// Wanders about `root`.
    void ChangeWorkState(Handle<Node> root);

private:
    void LoadAssetComplete() override;
    void MapBones(Node& bone);
    void ChangeState(std::unique_ptr<PetState> state);
    std::shared_ptr<ClipState> Play(std::string_view clip);

    std::shared_ptr<Client::ClientPetData> m_createData;
    std::unordered_map<std::string, Handle<Node>> m_boneDic;
    Handle<Node> m_skillEffectRoot;
    Handle<ClipPlayer> m_petAnim;
    Owned<PetStateCtrl> m_stateCtrl;
};

}  // namespace Modules
