#include "ui/billboard/PlayerRankBillboard.h"

#include "core/script/Patchable.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "types/ModelShowInfo.h"
#include "types/RankingType.h"

namespace Modules::UI {

REFLECT(PlayerRankBillboard);

void PlayerRankBillboard::Show(const ModelShowInfo& info, const Node& model, Handle<Node> lookAt, ERankingType type) {
    PATCHABLE(PlayerRankBillboard::Show, info, model, lookAt, type);
    labDanceClub->SetText(Literal(info.m_strDanceTroupeName));
    labName->SetText(Literal(info.m_strRoleName));
    labType->SetText(Utility::LocalizationText::GetRankTypeText(type));
    GetNode().SetActive(true);
    Follow(model.FindDescendant("Bip001"), lookAt);
    m_model = model;
}

std::optional<Rect> PlayerRankBillboard::AvatarRect(const View& view) const {
    PATCHABLE(PlayerRankBillboard::AvatarRect, view);
    if (!m_model || !m_model->IsActiveInWorld()) return std::nullopt;
    // Gathered in the world first, so that only the corners of the whole are brought onto the screen.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    m_model->ForEachComponentInTree<SkinnedMeshRenderer>(Node::Inactive::Skip, [&](const SkinnedMeshRenderer& skin) {
        if (!skin.IsEnabled() || !skin.mesh) return;
        const std::vector<std::optional<BoundingSphere>>& bounds = skin.mesh->BoneBounds();
        for (size_t index = 0; index < bounds.size() && index < skin.bones.size(); ++index) {
            const Node* bone = skin.bones[index].Get();
            if (!bounds[index] || !bone) continue;
            const BoundingSphere placed = bounds[index]->Transformed(bone->WorldMatrix() * skin.mesh->bindPoses[index]);
            low = glm::min(low, placed.center - Vec3(placed.radius));
            high = glm::max(high, placed.center + Vec3(placed.radius));
        }
    });
    if (!(low.x <= high.x)) return std::nullopt;
    Vec2 lowest(std::numeric_limits<float>::max());
    Vec2 highest = -lowest;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const Vec4 clip = view.toClip * Vec4(at, 1);
        if (clip.w <= 0) continue;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixels;
        lowest = glm::min(lowest, pixel);
        highest = glm::max(highest, pixel);
    }
    if (!(lowest.x < highest.x && lowest.y < highest.y)) return std::nullopt;
    return Rect::FromCorners(lowest, highest);
}

void PlayerRankBillboard::Hide() {
    PATCHABLE(PlayerRankBillboard::Hide);
    GetNode().Destroy();
}

}  // namespace Modules::UI
