/*
 * Runs the couple tab on the player's own page. PageShown subscribes to the couple's events for as
 * long as the page is up, while Show draws the tab from the family system's data and asks for the
 * partner's look, which arrives later as an event. Edits and break-ups are only sent from here;
 * what the tab displays afterwards follows from the events that answer them. cpRoleId ties a look
 * to the partner it was asked for, and Hide resets it together with the subscriptions.
 */
#include "features/family/ui/UI_PlayerInfo_CP.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/PlayerEvents.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/DateTime.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Format.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/vip/ClientVip.h"
#include "types/ModelShowInfo.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr uint32_t kSecondsPerDay = 86400, kSecondsPerHour = 3600, kSecondsPerMinute = 60;

std::string SexSprite(SexType sex) {
    return Utility::Text::Format("s_sex{0}", static_cast<int>(sex));
}

}  // namespace

REFLECT(UI_PlayerInfo_CP);

bool UI_PlayerInfo_CP::IsOffered() const {
    PATCHABLE(UI_PlayerInfo_CP::IsOffered);
    return Clients().CFamily().IsHasCp();
}

void UI_PlayerInfo_CP::PageShown() {
    PATCHABLE(UI_PlayerInfo_CP::PageShown);
    // The subscriptions belong to the page, not to the drawing of this tab, so a handler can run
    // before Show has. No look is accepted in that state, since cpRoleId is still 0.
    Listening on(*this, m_pageShowing.Begin());
    on.Event(Bind(this, &UI_PlayerInfo_CP::OnGetPlayerShowInfoRes));
    on.Event(Bind(this, &UI_PlayerInfo_CP::OnCPBreakUpRes));
    on.Event(Bind(this, &UI_PlayerInfo_CP::OnNotifyCPBreakUp));
    on.Event(Bind(this, &UI_PlayerInfo_CP::OnChangeLoveDeclarationRes));
    on.Event(Bind(this, &UI_PlayerInfo_CP::OnSyncLoveDeclaration));
    on.Event(Bind(this, &UI_PlayerInfo_CP::OnSyncCPData));
    Clients().CFamily().SetCPRedPoint();
}

void UI_PlayerInfo_CP::OnGetPlayerShowInfoRes(const GetPlayerShowInfoResEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_CP::OnGetPlayerShowInfoRes, event);
    // Show sends this same flag with its request, so looks that were asked for on behalf of other
    // windows are skipped.
    if (event.CurrUIFlag != UIFlag::ui_player_info) return;
    const ModelShowInfo& partner = event.PlayerModelShowInfo;
    // A look that arrives after the partner changed is of no use.
    if (partner.m_nRoleID == 0 || partner.m_nRoleID != cpRoleId) return;
    ShowCpData(partner);
    if (ThePage()) ThePage()->ShowPair(partner);
}

// Common end of both break-up events, the answer to the player's own request and the notification,
// so that the page reacts alike to either.
void UI_PlayerInfo_CP::OnCPBreakUp() {
    PATCHABLE(UI_PlayerInfo_CP::OnCPBreakUp);
    Clients().CFamily().SetCPRedPoint();
    if (ThePage()) ThePage()->OnTabWithdrawn();
}

void UI_PlayerInfo_CP::OnCPBreakUpRes(const CPBreakUpResEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_CP::OnCPBreakUpRes, event);
    OnCPBreakUp();
}

void UI_PlayerInfo_CP::OnNotifyCPBreakUp(const NotifyCPBreakUpEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_CP::OnNotifyCPBreakUp, event);
    OnCPBreakUp();
}

void UI_PlayerInfo_CP::OnSyncCPData(const SyncCPDataEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_CP::OnSyncCPData, event);
    Clients().CFamily().SetCPRedPoint();
    // Synced data can give the player a partner or take one away, which changes what IsOffered
    // returns, so the page is told to look again.
    if (ThePage()) ThePage()->OnTabOfferChanged();
}

void UI_PlayerInfo_CP::OnChangeLoveDeclarationRes(const ChangeLoveDeclarationResEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_CP::OnChangeLoveDeclarationRes, event);
    if (event.MsgCode == 0) UIMessageMgr::ShowMessageTips(Localize("修改情侣宣言成功!"));
    // Runs whatever the code was: the field goes back to the declaration held in the family data,
    // so text that was not accepted does not stay in it.
    ShowLoveDec();
}

void UI_PlayerInfo_CP::OnSyncLoveDeclaration(const SyncLoveDeclarationEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_CP::OnSyncLoveDeclaration, event);
    ShowLoveDec();
}

void UI_PlayerInfo_CP::Show() {
    PATCHABLE(UI_PlayerInfo_CP::Show);
    // std::exchange returns the old value, so this block runs on the first Show only. Hide leaves
    // isInit set on purpose of that rule: adding the handlers again would make one submit or click
    // act twice.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnBreakUp, Bind(this, &UI_PlayerInfo_CP::OnBreakUpClick));
        inputContent->submitsOnLeave = false;
        inputContent->onSubmit.Add(Bind(this, &UI_PlayerInfo_CP::OnContentSubmit));
        contentLen = Config_t_popular_config::Instance()->First().f_LoveDeclaretionLength;
        inputContent->limit = int(contentLen);
        tsCD = Config_t_family_const::Instance()->First().f_CD;
        // Shown when there is no declaration, and never sent as one.
        inputContent->SetPlaceholder(Localize("点击编辑情侣宣言"));
    }
    const Client::ClientFamily& family = Clients().CFamily();
    const Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    const uint32_t partner = family.SelfCpRoleId();
    // Drawing the tab again with the same partner sends no second request. The id is stored before
    // sending, because the answer is accepted only if it matches cpRoleId.
    if (partner != cpRoleId) {
        cpRoleId = partner;
        if (partner != 0) Clients().CPlayer().Others().SendMsgGetPlayerShowInfo(partner, UIFlag::ui_player_info);
    }
    selfIcon->ShowIcon(role.RoleID, role.HeadIcon, role.HeadFrame);
    Utility::SetVipRoleNameColor(*labSelfName, Clients().CVip().NameColor, role.RoleName);
    spriteSelfSex->SetSpriteName(SexSprite(role.RoleSex));
    if (family.CPData) {
        const DateTime since = Utility::ConvertTime::ConvertIntDateTime(family.CPData->m_nTime);
        labTime->SetText(Utility::Text::FormatLocalized("交往纪念日:{0}", since.ToString("yyyy.MM.dd")));
    }
    ShowLoveDec();
}

uint32_t UI_PlayerInfo_CP::CpRoleId() const {
    SCRIPT_CALLABLE(UI_PlayerInfo_CP::CpRoleId);
    return cpRoleId;
}

void UI_PlayerInfo_CP::ShowLoveDec() {
    PATCHABLE(UI_PlayerInfo_CP::ShowLoveDec);
    const Client::ClientFamily& family = Clients().CFamily();
    // Without a couple the field is set to an empty text, which lets the placeholder appear.
    inputContent->SetText(family.CPData ? family.CPData->m_strLoveDeclaration : std::string());
}

void UI_PlayerInfo_CP::ShowCpData(const ModelShowInfo& info) {
    PATCHABLE(UI_PlayerInfo_CP::ShowCpData, info);
    // Kept for the break-up question, which names the partner long after this event is gone.
    cpName = info.m_strRoleName;
    cpIcon->ShowIcon(info.m_nRoleID, info.m_nHeadPhoto, info.m_nHeadFrame, Bind(this, &UI_PlayerInfo_CP::OnOpenCpData));
    Utility::SetVipRoleNameColor(*labCpName, info);
    spriteCpSex->SetSpriteName(SexSprite(info.m_nSex));
}

void UI_PlayerInfo_CP::OnOpenCpData(uint32_t roleId) {
    PATCHABLE(UI_PlayerInfo_CP::OnOpenCpData, roleId);
    UIManager::HideUIWnd(UIFlag::ui_player_info);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
    // The tab on another player's page puts the id of the player being left into this queue;
    // leaving the own page puts 0 there.
    Client::ClientPlayerOthers::ShowPlayerInfoQueue().push_back(0);
}

void UI_PlayerInfo_CP::OnContentSubmit() {
    PATCHABLE(UI_PlayerInfo_CP::OnContentSubmit);
    // Markup goes first, so that the word check, the length and the comparison below all work on
    // the plain text.
    std::string text = StripMarkup(inputContent->Text());
    std::string word;
    Config_t_sensitive::Instance()->IsContainSensitiveWords(text, word);
    // Written back before the length check, so the field shows exactly the string that is judged,
    // also when it is then refused.
    inputContent->SetText(text);
    // The size counts bytes, and a common Chinese character takes three in UTF-8: a limit of 60
    // admits 20 of them, and a text of exactly 60 bytes still passes.
    if (text.size() > contentLen) return UIMessageMgr::ShowMessageTips(Localize("输入内容过长"));
    const Client::ClientFamily& family = Clients().CFamily();
    // IsHasCp has to be tested first, since the comparison reads CPData. An unchanged declaration
    // is not sent.
    if (!family.IsHasCp() || text == family.CPData->m_strLoveDeclaration) return;
    Clients().CFamily().SendChangeLoveDeclaration(family.CPData->m_nCPID, text);
}

void UI_PlayerInfo_CP::OnBreakUpClick() {
    PATCHABLE(UI_PlayerInfo_CP::OnBreakUpClick);
    if (!Clients().CFamily().IsHasCp()) return;
    // Each remainder is taken before the division by the next smaller unit. For 93784 seconds:
    // 93784 / 86400 is 1 day, the remaining 7384 / 3600 gives 2 hours, 93784 % 3600 is 184 and
    // gives 3 minutes, and 93784 % 60 leaves 4 seconds.
    const std::string coolDown =
        Utility::Text::FormatTime(int(tsCD / kSecondsPerDay), int(tsCD % kSecondsPerDay / kSecondsPerHour),
                                  int(tsCD % kSecondsPerHour / kSecondsPerMinute), int(tsCD % kSecondsPerMinute));
    const std::string question = Utility::Text::FormatLocalized("您确定要跟{0}分手吗?\n(分手后{1}内无法接受情书和表白)",
                                                                Literal(cpName), coolDown);
    UIMessageMgr::ShowFunctionMessageBox_OKCancel(
        question,
        Bind(this,
             [] {
                 // The couple is looked up anew when OK is pressed, because it may have ended or
                 // changed while the box was open.
                 const Client::ClientFamily& family = Clients().CFamily();
                 if (family.IsHasCp()) Clients().CFamily().SendCPBreakUp(family.CPData->m_nCPID);
             }),
        {});
}

void UI_PlayerInfo_CP::Hide() {
    PATCHABLE(UI_PlayerInfo_CP::Hide);
    // Ending the lifespan stops the events; the handlers set up in the first Show stay on their
    // controls.
    m_pageShowing.End();
    cpRoleId = 0;
}

}  // namespace Modules::UI
