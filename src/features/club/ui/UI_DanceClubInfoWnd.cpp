/*
 * Opens a window on one club entry and fills it from that entry, except for the member limit,
 * which the club client gives by level. What OnShow loads as background and photo, OnHideWnd lets
 * go again.
 */
#include "features/club/ui/UI_DanceClubInfoWnd.h"

#include "commons/ui/UI_DanceClubPhotoCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "features/club/ClientDanceClub.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_DanceClubInfoWnd, ui_dance_club_info);

void UI_DanceClubInfoWnd::CreateWnd(const DanceTroupeListInfoPtr& shown) {
    PATCHABLE_STATIC(UI_DanceClubInfoWnd::CreateWnd, shown);
    if (shown) UIManager::Show<UI_DanceClubInfoWnd>(shown);
}

void UI_DanceClubInfoWnd::OnShow(const DanceTroupeListInfoPtr* shown) {
    PATCHABLE(UI_DanceClubInfoWnd::OnShow, shown);
    // A null pointer means no entry was passed; the pointer inside may be null as well, hence the
    // second test below.
    if (!shown) return;
    txBg->Show("Decorate_BG", UIDefined::Str_BGTxFolderName);
    info = *shown;
    if (!info) return;
    const uint32_t limit = Clients().CDanceClub().GetMemberLimitByLevel(info->m_nLevel);
    labDanceClubName->SetText(Literal(info->m_strName));
    labPeopleNum->SetText(Utility::Text::Format("{0}/{1}", info->m_nMemberCount, limit));
    labLevel->SetText(std::to_string(info->m_nLevel));
    labPetLevel->SetText(std::to_string(info->m_nGroupPet));
    labChiefName->SetText(Literal(info->m_aLeadPlayerBaseInfo.m_strRoleName));
    // Text from the entry goes through Literal, while the window's own sentence for an empty
    // announcement is localized.
    labAnnouncement->SetText(info->m_strAnnouncement.empty() ? Localize("舞团还没有公告")
                                                             : Literal(info->m_strAnnouncement));
    // The flag is inverted: the first argument is true when the club has no custom photo.
    photoCtrl->ShowDanceClubPhoto(!info->m_bCustomPhoto, info->m_nDanceTroupeID);
}

void UI_DanceClubInfoWnd::OnHideWnd() {
    PATCHABLE(UI_DanceClubInfoWnd::OnHideWnd);
    OpenedWith::OnHideWnd();
    txBg->Clear();
    photoCtrl->HideDanceClubPhoto();
}

}  // namespace Modules::UI
