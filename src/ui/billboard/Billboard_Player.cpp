/*
 * Fills a player's plate with title, name and club line, hangs it over a bone, and each frame lets
 * the name and the family relation fade into each other. The Show taking room info stores it
 * first, and the steps after it read it from there; the one taking model info leaves the relation
 * off, so its name stays put. HeadRect and KeepUnder serve the layout: one finds the pixels round
 * the head, the other pushes the plate down on the screen. HeadRect keeps what it found between
 * calls, by the followed node and by the skins' change count.
 */
#include "ui/billboard/Billboard_Player.h"

#include "character/Player.h"
#include "core/effects/FollowPosition.h"
#include "core/module/DanceRound.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "data/tables/Config_t_title.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/RoomPlayerInfo.h"
#include "types/ModelShowInfo.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/UI_Kinfolk_Icon.h"

namespace Modules::UI {
namespace {

constexpr Vec3 kAboveBone{0, 0.42f, 0};
/// How far the plate's top reaches over its title's (or name's) middle, in pixels of a screen 720 high.
constexpr float kTopOverMiddle = 24;
// Scales the margin to the real screen: at 1080 pixels high, 24 becomes 24 * 1080 / 720 = 36.
constexpr float kReferenceHeight = 720;
constexpr int kLoweringSteps = 4;
// Lowers a hair too far, so that rounding does not leave the top just over the line and cost
// another step.
constexpr float kSlackMetres = 0.001f;

}  // namespace

REFLECT(Billboard_Player);

// Needs a non-null info. ClearKinfolk goes before PrepareKinfolk, which returns early when there
// is no relation to show and then relies on the cleared state.
void Billboard_Player::Show(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> target, Handle<Node> lookAt) {
    PATCHABLE(Billboard_Player::Show, info, target, lookAt);
    playerInfo = info;
    RoleID = info->m_nRoleID;
    ClearKinfolk();
    PrepareKinfolk();
    GetNode().SetActive(true);
    ShowTitle();
    BeginTurn(true);

    const std::string& club = info->m_strDanceClubName;
    labDanceClubName->SetText(club.empty() ? "" : Utility::Text::Format("<{0}>", Literal(club)));
    StandOverClubLine(!club.empty());
    Follow(target, lookAt);
    // Puts back the usual height, which ChangeTarget may have replaced on an earlier showing.
    FollowPos().offsetPos = kAboveBone;
}

std::optional<Rect> Billboard_Player::HeadRect(const View& view) {
    PATCHABLE(Billboard_Player::HeadRect, view);
    const Handle<Node> target = FollowPos().targetTrans;
    if (!target || !target->IsActiveInWorld()) return std::nullopt;
    // It hangs over the head bone, or a bone under which the head lies; the skins lie beside the skeleton, in the
    // nearest node above that holds any.
    if (m_headOf.Get() != target.Get()) {
        m_headOf = target;
        m_head = target->Name() == Player::BipHeadName ? Handle<const Node>(target)
                                                       : target->FindDescendant(Player::BipHeadName);
        // Forgets the former target's model, or the loop below would stop at once and keep it.
        m_model = nullptr;
        for (Handle<Node> above = target->Parent(); above && !m_model; above = above->Parent()) {
            if (above->GetComponentInTree<SkinnedMeshRenderer>()) m_model = above;
        }
        // The change count may be the same as before although the model is another, so the list is
        // dropped to force a new search.
        m_skinsFoundAt.reset();
    }
    if (!m_head || !m_model) return std::nullopt;
    // The skins drawn on the model, found anew only once any skin has started or stopped being drawn, or moved: a
    // crowd's outfits mostly stay as they are, and the walk over the model's tree cost more than the bones' bounds.
    if (m_skinsFoundAt != SkinnedMeshRenderer::Changes() || !m_model->IsActiveInWorld()) {
        m_skins.clear();
        m_model->ForEachComponentInTree<SkinnedMeshRenderer>(Node::Inactive::Skip, [&](const SkinnedMeshRenderer& skin) {
            if (skin.IsEnabled()) m_skins.emplace_back(&skin);
        });
        // While the model is switched off no count is kept, so the next call searches again.
        m_skinsFoundAt = m_model->IsActiveInWorld() ? std::optional(SkinnedMeshRenderer::Changes()) : std::nullopt;
    }
    // Round what each skin that the head bone moves bounds by it: the head, and what it carries.
    SpheresBox head;
    for (const Handle<const SkinnedMeshRenderer>& drawn : m_skins) {
        const SkinnedMeshRenderer* skin = drawn.Get();
        // A listed skin may have gone or been disabled since the search, so each is checked again
        // at use.
        if (!skin || !skin->IsEnabled() || !skin->mesh) continue;
        const std::vector<std::optional<BoundingSphere>>& bounds = skin->mesh->BoneBounds();
        // Bounds and bones run in parallel, one entry per bone; the shorter list ends the walk.
        for (size_t index = 0; index < bounds.size() && index < skin->bones.size(); ++index) {
            // The bind pose takes the sphere from the mesh's space to the bone's, and the bone's
            // world matrix takes it on to where the head is now.
            if (bounds[index] && skin->bones[index].Get() == m_head.Get())
                Enclose(head, bounds[index]->Transformed(m_head->WorldMatrix() * skin->mesh->bindPoses[index]));
        }
    }
    return OnScreen(head, view, CornersBehind::LeftOut);
}

// With the relation cleared, OnUpdate does not reach BeginTurn, which would read playerInfo; this
// overload does not set it.
void Billboard_Player::Show(const ModelShowInfo& info, Handle<Node> target, Handle<Node> lookAt) {
    PATCHABLE(Billboard_Player::Show, info, target, lookAt);
    RoleID = info.m_nRoleID;
    ClearKinfolk();
    GetNode().SetActive(true);
    lbl_Name->SetText(Literal(info.m_strRoleName));
    lbl_Name->SetAlpha(1);
    labDanceClubName->SetText(Literal(info.m_strDanceTroupeName));
    StandOverClubLine(!info.m_strDanceTroupeName.empty());
    Follow(target, lookAt);
}

// HeadRect notices the new bone by itself and looks for head and model again.
void Billboard_Player::ChangeTarget(Handle<Node> bone, const Vec3& offset) {
    PATCHABLE(Billboard_Player::ChangeTarget, bone, offset);
    FollowPos().targetTrans = bone;
    FollowPos().offsetPos = offset;
}

void Billboard_Player::Hide() {
    PATCHABLE(Billboard_Player::Hide);
    Billboard::Hide();
    ClearKinfolk();
}

void Billboard_Player::KeepUnder(const Camera& camera, float ceiling) {
    PATCHABLE(Billboard_Player::KeepUnder, camera, ceiling);
    if (!GetNode().IsActiveSelf()) return;
    const Node& top = hasTitle ? obj_Title->GetNode() : lbl_Name->GetNode();
    const float screenHeight = camera.PixelSize().y;
    const float highest = ceiling - kTopOverMiddle * screenHeight / kReferenceHeight;
    const Vec3 onScreen = camera.WorldToScreen(top.Position());
    if (onScreen.z <= 0 || onScreen.y > screenHeight || onScreen.y <= highest) return;
    // Lowered straight down, by the pixels that a metre down spans there; perspective bends that, so a few steps.
    for (int step = 0; step < kLoweringSteps; ++step) {
        const float y = camera.WorldToScreen(top.Position()).y;
        // Zero or less means that going down in the world does not go down on the screen; the
        // division would then fail or lift the plate.
        const float pixelsPerMetre = y - camera.WorldToScreen(top.Position() - Vec3(0, 1, 0)).y;
        if (y <= highest || pixelsPerMetre <= 0) return;
        // With the top at 1000, the limit at 964 and 180 pixels to a metre, it sinks 36 / 180 +
        // 0.001 = 0.201 metres.
        GetNode().SetPosition(GetNode().Position() - Vec3(0, (y - highest) / pixelsPerMetre + kSlackMetres, 0));
    }
}

// The turn's clock stands still during a dance. With showTime 10 and changeSpeed 2, a text stays
// whole for 10 seconds and fades over 2 more.
void Billboard_Player::OnUpdate() {
    PATCHABLE(Billboard_Player::OnUpdate);
    if (IsInDance()) return;
    if (!isSetKinfolk) return lbl_Name->SetAlpha(1);
    time += Time::Delta();
    if (time < static_cast<float>(showTime)) return;

    // A changeSpeed of zero switches texts at once instead of dividing by zero.
    const float alpha = changeSpeed > 0 ? lbl_Name->Alpha() - Time::Delta() / static_cast<float>(changeSpeed) : 0;
    lbl_Name->SetAlpha(alpha);
    // The icon belongs to the relation's turn, so it fades along with that text alone.
    if (!isShowName && kinfolkIcon) kinfolkIcon->SetAlpha(alpha);
    if (alpha <= 0) BeginTurn(!isShowName);
}

// Keeps kinfolkIcon itself, which PrepareKinfolk fills anew for the next relation.
void Billboard_Player::ClearKinfolk() {
    PATCHABLE(Billboard_Player::ClearKinfolk);
    isSetKinfolk = false;
    isShowName = true;
    kinfolkStr.clear();
    kinfolkRoot->SetActive(false);
}

void Billboard_Player::PrepareKinfolk() {
    PATCHABLE(Billboard_Player::PrepareKinfolk);
    const KinfolkDisplayInfo& kinfolk = playerInfo->m_kinfolkDisplayInfo;
    if (kinfolk.m_strKinfolkName.empty()) return;
    const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(kinfolk.m_nRelationType);
    if (!relation) return Log::Error("Billboard_Player Show, there is no relation {}", kinfolk.m_nRelationType);

    isSetKinfolk = true;
    const std::string call = kinfolk.m_bKinfolkSender ? relation->f_ReceiverCall() : relation->f_SenderCall();
    kinfolkStr = Utility::Text::FormatLocalized("{0}的{1}", kinfolk.m_strKinfolkName, call);
    if (kinfolkIcon) return kinfolkIcon->ShowKinfoIcon(RoleID, kinfolk.m_nRelationType, kinfolk.m_nKinfolkLevel);
    kinfolkIcon = UI_Kinfolk_Icon::Create(RoleID, kinfolk.m_nRelationType, kinfolk.m_nKinfolkLevel, *kinfolkRoot);
}

void Billboard_Player::ShowTitle() {
    PATCHABLE(Billboard_Player::ShowTitle);
    // Cleared before the early returns, so that a reused plate does not keep the last player's
    // title.
    obj_Title->Clear();
    hasTitle = playerInfo->m_nTitleID != 0;
    if (!hasTitle) return;
    const auto title = Config_t_title::Instance()->GetConfig(playerInfo->m_nTitleID);
    if (!title) return;
    const Handle<Node> titleObj =
        obj_Title->Show(title->f_Effect, EffectAssetBundleHelp::Subfolder_UI_Title, false, false);
    if (titleObj) titleObj->SetLayerOfTree(UiRoot::kSceneLayer);
}

void Billboard_Player::StandOverClubLine(bool hasClub) {
    PATCHABLE(Billboard_Player::StandOverClubLine, hasClub);
    // The plate's lines stand on one bottom: a plate without a club's line has its name there.
    const float rise =
        lines->ToLocal(lbl_Name->GetNode().Position()).y - lines->ToLocal(labDanceClubName->GetNode().Position()).y;
    lines->SetLocalPosition({0, hasClub ? rise : 0, 0});
}

void Billboard_Player::BeginTurn(bool showName) {
    PATCHABLE(Billboard_Player::BeginTurn, showName);
    isShowName = showName;
    // Restarts the clock, so each text gets its full showTime.
    time = 0;
    Utility::SetVipRoleNameColor(*lbl_Name, playerInfo->m_nNameColor,
                                 showName ? playerInfo->m_strRoleName : kinfolkStr);
    lbl_Name->SetAlpha(1);
    kinfolkRoot->SetActive(!showName);
    if (kinfolkIcon) kinfolkIcon->SetAlpha(1);
}

}  // namespace Modules::UI
