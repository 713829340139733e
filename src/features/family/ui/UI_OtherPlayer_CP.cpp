/*
 * Draws the couple tab on another player's page in two steps. ShowOf draws the player at once,
 * starts listening and asks for the couple; the answer, if it concerns that player, fills in the
 * partner, the anniversary and the declaration, and hands the partner's look to the page. isInit,
 * selfInfo and the m_asking lifespan together mark an open question, and Hide clears all three so
 * that the next ShowOf can ask again.
 */
#include "features/family/ui/UI_OtherPlayer_CP.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerData.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/DateTime.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Format.h"
#include "core/utility/Text.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "ui/UIModule.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Uses the number behind the enum: a value of 1 gives "s_sex1".
std::string SexSprite(SexType sex) {
    return Utility::Text::Format("s_sex{0}", static_cast<int>(sex));
}

}  // namespace

REFLECT(UI_OtherPlayer_CP);

void UI_OtherPlayer_CP::ShowOf(const std::shared_ptr<Client::ClientPlayerData>& info) {
    PATCHABLE(UI_OtherPlayer_CP::ShowOf, info);
    // Until Hide runs, a further call changes nothing, even when it brings a different player.
    if (!info || isInit) return;
    selfInfo = info;
    isInit = true;
    // Listening starts before the request is sent, so the handler is in place whenever the answer
    // comes.
    Listening(*this, m_asking.Begin()).Event(Bind(this, &UI_OtherPlayer_CP::OnGetCPDataRes));
    Clients().CFamily().SendGetCPData(info->RoleID());
    selfIcon->ShowIcon(info->RoleID(), info->HeadIcon(), info->HeadFrame());
    labSelfName->SetText(Literal(info->Name()));
    spriteSelfSex->SetSpriteName(SexSprite(info->Sex()));
}

uint32_t UI_OtherPlayer_CP::ShownRoleId() const {
    PATCHABLE(UI_OtherPlayer_CP::ShownRoleId);
    return isInit && selfInfo ? selfInfo->RoleID() : 0;
}

void UI_OtherPlayer_CP::OnGetCPDataRes(const GetCPDataResEventArgs& event) {
    PATCHABLE(UI_OtherPlayer_CP::OnGetCPDataRes, event);
    // Only the couple of the player on show.
    const uint32_t shown = ShownRoleId();
    const FamilyCPData& couple = event.CPData;
    // The player may stand on either side of the couple: with 7 on show, a couple of 3 and 7
    // passes and one of 3 and 9 is dropped.
    if (shown == 0 || (couple.m_nRoleIDA != shown && couple.m_nRoleIDB != shown)) return;
    ShowCpInfo(event.ModelInfo, couple);
    if (ThePage()) ThePage()->ShowPair(event.ModelInfo);
}

void UI_OtherPlayer_CP::ShowCpInfo(const ModelShowInfo& partner, const FamilyCPData& couple) {
    PATCHABLE(UI_OtherPlayer_CP::ShowCpInfo, partner, couple);
    cpInfo = partner;
    cpIcon->ShowIcon(partner.m_nRoleID, partner.m_nHeadPhoto, partner.m_nHeadFrame,
                     Bind(this, &UI_OtherPlayer_CP::OnOpenPlayerInfo));
    labCpName->SetText(Literal(partner.m_strRoleName));
    spriteCpSex->SetSpriteName(SexSprite(partner.m_nSex));
    const DateTime since = Utility::ConvertTime::ConvertIntDateTime(couple.m_nTime);
    labTime->SetText(Utility::Text::FormatLocalized("交往纪念日:{0}", since.ToString("yyyy.MM.dd")));
    // What the couple wrote shows as written.
    labCpDec->SetText(Literal(couple.m_strLoveDeclaration));
}

void UI_OtherPlayer_CP::OnOpenPlayerInfo(uint32_t roleId) {
    PATCHABLE(UI_OtherPlayer_CP::OnOpenPlayerInfo, roleId);
    // The id is read before the page is hidden, because Hide clears selfInfo.
    if (selfInfo) Client::ClientPlayerOthers::ShowPlayerInfoQueue().push_back(selfInfo->RoleID());
    UIManager::HideUIWnd(UIFlag::ui_other_player_info);
    // The partner of the player on show can be the local player, whose page is then opened as
    // their own.
    const bool isSelf = roleId == Clients().CPlayer().RoleInfo()->RoleID;
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, isSelf);
}

void UI_OtherPlayer_CP::Hide() {
    PATCHABLE(UI_OtherPlayer_CP::Hide);
    m_asking.End();
    isInit = false;
    selfInfo = nullptr;
    cpInfo.reset();
}

}  // namespace Modules::UI
