/*
 * Turns a loaded model into a pet that can act. Once the model is there, its bones are mapped by
 * name, the clip player and the state machine are made, and the pet goes idle. From then on the
 * owner's ticks reach the machine, and the states call back into the pet to play clips. The
 * changes of state share one private method, which drops the request while there is no model.
 */
#include "character/pet/Pet.h"

#include "character/pet/ClientPetData.h"
#include "character/pet/PetStateFactory.h"
#include "engine/animation/ClipPlayer.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {

// The base is built before the members, so the model's name is read from `data` before `data` is
// moved away.
Pet::Pet(std::shared_ptr<Client::ClientPetData> data, Handle<Node> parent)
    : CharacterBase(ModelAssetBundleHelp::SubFolder_Pet, data->ResourceName(), parent), m_createData(std::move(data)) {}

Pet::~Pet() = default;

void Pet::LoadAssetComplete() {
    CharacterBase::LoadAssetComplete();
    if (!HasModel()) return ReportLoaded();

    // A model without the usual skeleton has its bones looked for everywhere.
    const Handle<Node> skeleton = ModelRoot()->Find("Bip001");
    MapBones(skeleton ? *skeleton : *ModelRoot());
    m_skillEffectRoot = GetBone("skills");
    m_petAnim = ModelRoot()->GetOrAddComponent<ClipPlayer>();
    m_stateCtrl = MakeOwned<PetStateCtrl>(*this);
    ChangeIdleState();
    ReportLoaded();
}

void Pet::MapBones(Node& bone) {
    // Parents are stored before their children, and of two bones with the same name the one
    // visited last stays.
    m_boneDic[bone.Name()] = bone;
    for (Node* child : bone.Children()) MapBones(*child);
}

Handle<Node> Pet::GetBone(const std::string& name) const {
    const auto found = m_boneDic.find(name);
    return found == m_boneDic.end() ? nullptr : found->second;
}

void Pet::Update() {
    // The model also goes with a player for whom it stands in.
    if (HasModel()) m_stateCtrl->Update();
}

void Pet::LateUpdate() {
    if (HasModel()) m_stateCtrl->LateUpdate();
}

void Pet::Destroy() {
    if (const Owned<PetStateCtrl> machine = std::move(m_stateCtrl)) machine->Shutdown();
    CharacterBase::Destroy();
}

std::shared_ptr<ClipState> Pet::Play(std::string_view clip) {
    // Hides the skill's effect whatever the clip is, so a skill that is cut short by another clip
    // does not leave its effect showing.
    if (m_skillEffectRoot) m_skillEffectRoot->SetActive(false);
    return m_petAnim ? m_petAnim->CrossFade(clip) : nullptr;
}

void Pet::PlayIdleAnim() {
    Play("idle");
}

void Pet::PlayMoveAnim() {
    Play("run");
}

std::shared_ptr<ClipState> Pet::PlaySkillAnim() {
    std::shared_ptr<ClipState> clip = Play("skills");
    // Has to follow `Play`, which has just hidden the effect.
    if (m_skillEffectRoot) m_skillEffectRoot->SetActive(true);
    return clip;
}

void Pet::ChangeState(std::unique_ptr<PetState> state) {
    if (HasModel()) m_stateCtrl->ChangeState(std::move(state));
}

void Pet::ChangeIdleState() {
    ChangeState(PetStateFactory::GetIdleState());
}

void Pet::ChangeSkillState() {
    ChangeState(PetStateFactory::GetSkillState());
}

void Pet::ChangeFollowState(Handle<Node> target, Callback<Vec3()> getCarryPos) {
    ChangeState(PetStateFactory::GetFollowState(target, std::move(getCarryPos)));
}

void Pet::UseAvatarSkill(Player& player) {
    ChangeState(PetStateFactory::GetAvatarState(player));
}

void Pet::ChangeWorkState(Handle<Node> root) {
    ChangeState(PetStateFactory::GetWorkState(root));
}

}  // namespace Modules
