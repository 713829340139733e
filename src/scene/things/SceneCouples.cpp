#include "scene/things/SceneCouples.h"

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"

namespace Modules {
namespace {

constexpr float kCloseDistance = 1.5f;
constexpr float kFarApart = 10;

}  // namespace

bool RoomAllCPInfo::IsCp(uint32_t roleId) const {
    return (role1 && role1->RoleID() == roleId) || (role2 && role2->RoleID() == roleId);
}

float RoomAllCPInfo::CpDis() const {
    return role1 && role2 ? glm::distance(role1->Model().Position(), role2->Model().Position()) : kFarApart;
}

void RoomAllCPInfo::IsShowEffect(bool show) const {
    if (obj) obj->SetActive(show);
}

void RoomAllCPInfo::EffectPos(const Node& lookObj) const {
    if (!role1 || !role2 || !obj) return;
    obj->SetPosition((role1->Model().Position() + role2->Model().Position()) / 2.0f);
    obj->LookAt(lookObj.Position());
    const Vec3 angles = obj->LocalEuler();
    obj->SetEuler({0, angles.y, angles.z});
}

void RoomAllCPInfo::Dispose() {
    if (obj) obj->Destroy();
    *this = {};
}

SceneCouples::SceneCouples(SceneBase& scene) : m_scene(scene) {}

SceneCouples::~SceneCouples() = default;

void SceneCouples::LoadEffect() {
    cpEffect = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_QingLv, "Xin_GuangHuan");
    // Partners are shown their glow from the frame that it has decoded in.
    cpEffect->Load({}, AssetDecoding::OffTheFrame);
}

std::vector<RoomAllCPInfo>::iterator SceneCouples::CoupleOf(uint32_t roleId) {
    return std::ranges::find_if(cpPlayer, [roleId](const RoomAllCPInfo& couple) { return couple.IsCp(roleId); });
}

// The server pushes each side of a couple by itself, so for a while one record can name a player who is already in
// another couple, while its own couple still stands. Moving that partner over to it would put it in two couples; a role
// in a couple therefore stays in it until the couple is dissolved.
void SceneCouples::Pair(uint32_t roleId) {
    const Handle<ScenePlayer> avatar = m_scene.FindPlayer(roleId);
    const Handle<ScenePlayer> partner = avatar ? m_scene.FindPlayer(avatar->PlayerData()->m_nCPRoleID) : nullptr;
    if (!partner || partner == avatar) return;
    if (CoupleOf(roleId) != cpPlayer.end() || CoupleOf(partner->RoleID()) != cpPlayer.end()) return;
    cpPlayer.push_back({.role1 = avatar, .role2 = partner});
}

void SceneCouples::Dissolve(uint32_t roleId) {
    const auto couple = CoupleOf(roleId);
    if (couple == cpPlayer.end()) return;
    couple->Dispose();
    cpPlayer.erase(couple);
}

void SceneCouples::LateUpdate() {
    for (RoomAllCPInfo& couple : cpPlayer) CountPartnerDis(couple);
}

void SceneCouples::CountPartnerDis(RoomAllCPInfo& couple) const {
    if (couple.CpDis() >= kCloseDistance) return couple.IsShowEffect(false);
    if (!couple.obj && cpEffect->Template) {
        couple.obj = cpEffect->Template->Instantiate(m_scene.StageRoot());
        couple.obj->SetLocalScale(Vec3(1));
    }
    couple.IsShowEffect(true);
    couple.EffectPos(m_scene.SceneCamera()->GetNode());
}

void SceneCouples::Clear() {
    for (RoomAllCPInfo& couple : cpPlayer) couple.Dispose();
    cpPlayer.clear();
}

}  // namespace Modules
