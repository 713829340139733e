/*
 * Announces that the relation with a kinfolk has reached a new level, in a window that closes by
 * itself. OnShow fills in both players, the badge and the tip, then plays the tsBg tween; its end
 * starts a timer of m_ShowDuration, and the timer closes the window. The close button cuts this
 * short. m_ShowTimer is set only while a timer is pending, and each of the two ways of closing
 * empties it first.
 */
#include "features/family/ui/UI_RelationLevelUpWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/DanceRound.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/family/ui/KinfolkFaces.h"
#include "features/vip/ClientVip.h"
#include "ui/widgets/UI_Kinfolk_Icon.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_RelationLevelUpWnd, ui_relation_level_up);

void UI_RelationLevelUpWnd::CreateWnd(Client::KinfolkInfoPtr info) {
    PATCHABLE_STATIC(UI_RelationLevelUpWnd::CreateWnd, info);
    // A level-up that comes while this window is showing or during a dance is dropped, not queued.
    if (!info || UIManager::ContainsShowing(FlagOf<UI_RelationLevelUpWnd>()) || IsInDance()) return;
    UIManager::Show<UI_RelationLevelUpWnd>(std::move(info));
}

void UI_RelationLevelUpWnd::InitWndOnAwake() {
    PATCHABLE(UI_RelationLevelUpWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_RelationLevelUpWnd::OnCloseClick));
    // Added once here, while OnShow only rewinds and replays the tween; adding it at each showing
    // would call the handler several times per run.
    tsBg->onFinish.Add(Bind(this, &UI_RelationLevelUpWnd::OnShowFinish));
}

void UI_RelationLevelUpWnd::OnShow(const Client::KinfolkInfoPtr* data) {
    PATCHABLE(UI_RelationLevelUpWnd::OnShow, data);
    if (data && *data) {
        info = *data;
        const Client::RoleInfoData& self = *Clients().CPlayer().RoleInfo();
        selfAvatarIcon->ShowIcon(self.RoleID, self.HeadIcon, self.HeadFrame);
        Utility::SetVipRoleNameColor(*labSelfName, Clients().CVip().NameColor, self.RoleName);
        spriteSelfSex->SetSpriteName(SexSpriteOf(self.RoleSex));
        // A member who is no longer a friend keeps only the badge and the tip.
        const std::optional<PlayerBaseInfo> member = FriendFaceOf(info->roleId);
        // The nodes are switched in both directions, so a showing for a friend brings back what an
        // earlier one without a friend had hidden.
        otherAvatarIcon->GetNode().SetActive(member.has_value());
        labOtherName->GetNode().SetActive(member.has_value());
        spriteOtherSex->GetNode().SetActive(member.has_value());
        if (member) {
            otherAvatarIcon->ShowIcon(member->m_nRoleID, member->m_nHeadPhoto, member->m_nHeadFrame);
            Utility::SetVipRoleNameColor(*labOtherName, member->m_nNameColor, member->m_strRoleName);
            spriteOtherSex->SetSpriteName(SexSpriteOf(member->m_nSex));
        }
        // The badge is created once and updated afterwards; creating it each time would pile up
        // badges under kinfolkIconRoot.
        if (kinfolkIcon) {
            kinfolkIcon->ShowKinfoIcon(info->roleId, info->m_nRelationType, info->m_nLevel);
        } else {
            kinfolkIcon =
                UI_Kinfolk_Icon::Create(info->roleId, info->m_nRelationType, info->m_nLevel, *kinfolkIconRoot);
        }
        // A relation type without a row in the table leaves the tip as it was.
        if (const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(info->m_nRelationType)) {
            labTips->SetText(Utility::Text::FormatLocalized(
                "[A7D9FF]你们的[-][FFFFFF]{0}[-][A7D9FF]关系提升到[-][39FDFF]{1}[-][A7D9FF]级!",
                relation->f_RelationName(), info->m_nLevel));
        }
    }
    // Outside the check for a record, because the tween's end is what starts the closing timer: a
    // window opened without data also goes away by itself. The rewind lets the tween run in full
    // again.
    tsBg->ResetToBeginning();
    tsBg->PlayForward();
}

void UI_RelationLevelUpWnd::OnShowFinish() {
    PATCHABLE(UI_RelationLevelUpWnd::OnShowFinish);
    // If the tween ends again while a timer is pending, the old one is removed, so only one
    // closing is due and its time counts from the latest end.
    if (m_ShowTimer) TimerManager::Remove(m_ShowTimer);
    m_ShowTimer = TimerManager::AddTimerReturn(m_ShowDuration, Bind(this, &UI_RelationLevelUpWnd::HideHandle));
}

void UI_RelationLevelUpWnd::HideHandle() {
    PATCHABLE(UI_RelationLevelUpWnd::HideHandle);
    // This timer has fired, so its handle is forgotten before closing and is not removed later as
    // if still pending.
    m_ShowTimer = {};
    Close();
}

void UI_RelationLevelUpWnd::OnCloseClick() {
    PATCHABLE(UI_RelationLevelUpWnd::OnCloseClick);
    // Takes the handle out of the field and removes the timer in one step, so HideHandle does not
    // run after a manual close.
    if (m_ShowTimer) TimerManager::Remove(std::exchange(m_ShowTimer, {}));
    Close();
}

void UI_RelationLevelUpWnd::OnHideWnd() {
    PATCHABLE(UI_RelationLevelUpWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    selfAvatarIcon->HideIcon();
    // Also done when the member was no friend and this icon was never filled for the current
    // showing.
    otherAvatarIcon->HideIcon();
}

}  // namespace Modules::UI
