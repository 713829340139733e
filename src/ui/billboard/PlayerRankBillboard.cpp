#include "ui/billboard/PlayerRankBillboard.h"

#include "character/Player.h"
#include "core/script/Patchable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "types/ModelShowInfo.h"
#include "types/RankingType.h"

namespace Modules::UI {

namespace {

/// The pixels round a sphere as a view draws it, from its middle and its radius at that depth.
std::optional<Rect> SphereOnScreen(const BoundingSphere& sphere, const Billboard::View& view) {
    const Vec4 middle = view.toClip * Vec4(sphere.center, 1);
    if (middle.w <= 0) return std::nullopt;
    const Vec2 at = (Vec2(middle) / middle.w * 0.5f + 0.5f) * view.pixels;
    const Vec2 radius = Vec2(view.toClip[0][0], view.toClip[1][1]) * sphere.radius / middle.w * 0.5f * view.pixels;
    return Rect::FromCorners(at - glm::abs(radius), at + glm::abs(radius));
}

}  // namespace

REFLECT(PlayerRankBillboard);

void PlayerRankBillboard::Show(const ModelShowInfo& info, const Node& model, Handle<Node> lookAt, ERankingType type) {
    PATCHABLE(PlayerRankBillboard::Show, info, model, lookAt, type);
    labDanceClub->SetText(Literal(info.m_strDanceTroupeName));
    labName->SetText(Literal(info.m_strRoleName));
    labType->SetText(Utility::LocalizationText::GetRankTypeText(type));
    GetNode().SetActive(true);
    Follow(model.FindDescendant(Player::BipName), lookAt);
    m_model = model;
    m_head = model.FindDescendant(Player::BipHeadName);
    // Another leader's avatar, or the same one dressed anew, sways in bounds of its own.
    m_clips = model.GetComponentInTree<ClipPlayer>();
    m_swayOf = nullptr;
    m_sway = {};
}

std::optional<PlayerRankBillboard::AvatarRects> PlayerRankBillboard::AvatarRect(const View& view) {
    PATCHABLE(PlayerRankBillboard::AvatarRect, view);
    if (!m_model || !m_model->IsActiveInWorld()) return std::nullopt;
    TakeTheSway();
    // Gathered in the model's space, so that only the corners of the whole are brought onto the screen.
    const Mat4& toWorld = m_model->WorldMatrix();
    const std::optional<Rect> drawn =
        OnScreen(m_sway.avatar, {view.toClip * toWorld, view.pixels}, CornersBehind::LeftOut);
    if (!drawn) return std::nullopt;
    // The face is told apart from what lies round it as the spheres are drawn, not as a box round them: a box's
    // corners stand well outside the head. The head's middle sways a little, and the face is drawn round each corner
    // of where it has been.
    std::optional<Rect> face;
    for (int corner = 0; HasAny(m_sway.faceMiddles) && corner < 8; ++corner) {
        const BoundingSphere head{Corner(m_sway.faceMiddles, corner), m_sway.faceRadius};
        if (const std::optional<Rect> one = SphereOnScreen(head.Transformed(toWorld), view))
            face = face ? Rect::FromCorners(glm::min(face->Min(), one->Min()), glm::max(face->Max(), one->Max())) : one;
    }
    return AvatarRects{*drawn, face};
}

void PlayerRankBillboard::TakeTheSway() {
    PATCHABLE(PlayerRankBillboard::TakeTheSway);
    // A clip fading in takes the nodes from a pose of another, which the leader no longer sways through.
    const ClipState* const playing = m_clips ? m_clips->Latest() : nullptr;
    if (playing != std::exchange(m_swayOf, playing) || (m_clips && m_clips->IsFading())) m_sway = {};
    const Mat4 toModel = glm::inverse(m_model->WorldMatrix());
    m_model->ForEachComponentInTree<SkinnedMeshRenderer>(Node::Inactive::Skip, [&](const SkinnedMeshRenderer& skin) {
        if (!skin.IsEnabled() || !skin.mesh) return;
        const std::vector<std::optional<BoundingSphere>>& bounds = skin.mesh->BoneBounds();
        for (size_t index = 0; index < bounds.size() && index < skin.bones.size(); ++index) {
            const Node* bone = skin.bones[index].Get();
            if (!bounds[index] || !bone) continue;
            const BoundingSphere placed =
                bounds[index]->Transformed(toModel * bone->WorldMatrix() * skin.mesh->bindPoses[index]);
            Enclose(m_sway.avatar, placed);
            if (bone != m_head.Get()) continue;
            Enclose(m_sway.faceMiddles, {placed.center, 0});
            m_sway.faceRadius = std::max(m_sway.faceRadius, placed.radius);
        }
    });
}

void PlayerRankBillboard::Hide() {
    PATCHABLE(PlayerRankBillboard::Hide);
    GetNode().Destroy();
}

}  // namespace Modules::UI
