#include "ui/billboard/PlayerRankBillboard.h"

#include "core/script/Patchable.h"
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
}

void PlayerRankBillboard::Hide() {
    PATCHABLE(PlayerRankBillboard::Hide);
    GetNode().Destroy();
}

}  // namespace Modules::UI
