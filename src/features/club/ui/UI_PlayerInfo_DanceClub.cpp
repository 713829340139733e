/*
 * Fills the dance club tab of a player's page, for the own club from data the client holds and for
 * another player's from a server answer. Both tabs pass their figures to ShowClub and share the
 * background's loading and freeing. isInit makes a tab fill once an opening, and Hide must run
 * before it can fill again. For another player, ShowOf sends the search and hides the tab until a
 * matching answer reaches ShowInfo.
 */
#include "features/club/ui/UI_PlayerInfo_DanceClub.h"

#include "commons/player/ClientPlayerData.h"
#include "commons/ui/UI_DanceClubPhotoCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/DanceClubEvents.h"
#include "resources/loaders/ImageLoaders.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kBackgroundFolder = "UI_BG/";
constexpr const char* kBackground = "Decorate_BG";

}  // namespace

REFLECT(DanceClubTab);
REFLECT(UI_PlayerInfo_DanceClub);
REFLECT(UI_OtherPlayer_DanceClub);

// Both are defined here because the header only declares ImageAssetBundleItem, and a unique_ptr
// needs the complete type to destroy it.
DanceClubTab::DanceClubTab() = default;
DanceClubTab::~DanceClubTab() = default;

void DanceClubTab::LoadBackground() {
    PATCHABLE(DanceClubTab::LoadBackground);
    if (bgAsset) return;
    bgAsset = std::make_unique<ImageAssetBundleItem>(kBackgroundFolder, kBackground);
    // The load may end after FreeBackground has dropped the asset, so the callback looks at
    // bgAsset again before using its texture.
    bgAsset->Load(Bind(this, [this] {
        if (bgAsset) txBG->SetTexture(bgAsset->TexObject);
    }));
}

void DanceClubTab::FreeBackground() {
    PATCHABLE(DanceClubTab::FreeBackground);
    if (bgAsset) bgAsset->Destroy();
    bgAsset = nullptr;
    txBG->SetTexture(nullptr);
}

void DanceClubTab::ShowClub(const std::string& name, uint32_t id, uint32_t rank, uint32_t members, uint32_t level,
                            const std::string& chiefName, const std::string& anno, bool isCustomImg) {
    PATCHABLE(DanceClubTab::ShowClub, name, id, rank, members, level, chiefName, anno, isCustomImg);
    const Client::ClientDanceClub& clubs = Clients().CDanceClub();
    // What players wrote shows as written.
    labName->SetText(Literal(name));
    labId->SetText(Utility::Text::Format("ID : {0}", id));
    labRank->SetText(std::to_string(rank));
    // Members against the limit for the club's level: 40 members where the level allows 50 reads
    // 40/50.
    labPeople->SetText(Utility::Text::Format("{0}/{1}", members, clubs.GetMemberLimitByLevel(level)));
    labChiefName->SetText(Literal(chiefName));
    labAnno->SetText(Literal(anno));
    photoCtrl->ShowDanceClubPhoto(!isCustomImg, id);
}

bool UI_PlayerInfo_DanceClub::IsOffered() const {
    PATCHABLE(UI_PlayerInfo_DanceClub::IsOffered);
    return Clients().CDanceClub().IsJoinDanceClub();
}

void UI_PlayerInfo_DanceClub::Show() {
    PATCHABLE(UI_PlayerInfo_DanceClub::Show);
    // isInit is set even when there is no club info, so the labels are filled at the next opening,
    // after Hide has cleared it.
    if (std::exchange(isInit, true)) return;
    LoadBackground();
    const Client::ClientDanceClub& clubs = Clients().CDanceClub();
    if (!clubs.DanceClubInfo) return;
    const DanceTroupeInfo& club = *clubs.DanceClubInfo;
    const DanceTroupeMemberPtr leader = clubs.LeaderInfo();
    // With no leader found, the name stays empty instead of reading through a null pointer.
    ShowClub(club.m_strName, club.m_nID, club.m_nRank, clubs.CurrMemberCount(), club.m_nLevel,
             leader ? leader->m_strRoleName : std::string(), club.m_strAnno, club.m_bCustomImg);
}

void UI_PlayerInfo_DanceClub::Hide() {
    PATCHABLE(UI_PlayerInfo_DanceClub::Hide);
    photoCtrl->HideDanceClubPhoto();
    FreeBackground();
    isInit = false;
}

// A null player leaves the tab unmarked, so a later call can still ask. Listening starts before
// the search is sent, so the answer finds its handler in place.
void UI_OtherPlayer_DanceClub::ShowOf(const std::shared_ptr<Client::ClientPlayerData>& info) {
    PATCHABLE(UI_OtherPlayer_DanceClub::ShowOf, info);
    if (!info || isInit) return;
    isInit = true;
    clubId = info->DanceClubId();
    Listening(*this, m_asking.Begin()).Event(Bind(this, &UI_OtherPlayer_DanceClub::OnSearchDanceClubRes));
    Clients().CDanceClub().SendSearchDanceTroupe(clubId, Event::SearchClubType::OtherPlayer);
    LoadBackground();
    // Nothing shows until the club arrives; the tab's own node lies within the page that the tab bar shows.
    GetNode().SetActive(false);
}

uint32_t UI_OtherPlayer_DanceClub::ClubId() const {
    PATCHABLE(UI_OtherPlayer_DanceClub::ClubId);
    return isInit ? clubId : 0;
}

// The event may carry some other search's result, so its id must equal the one asked for. While
// the tab is closed, or for a player whose club id is 0, ClubId gives 0 and every answer is
// dropped.
void UI_OtherPlayer_DanceClub::OnSearchDanceClubRes(const ShowDanceClubInfoEventArgs& event) {
    PATCHABLE(UI_OtherPlayer_DanceClub::OnSearchDanceClubRes, event);
    // Only the club of the player on show.
    const uint32_t asked = ClubId();
    if (asked == 0 || !event.DanceClubInfo || event.DanceClubInfo->m_nDanceTroupeID != asked) return;
    ShowInfo(*event.DanceClubInfo);
}

void UI_OtherPlayer_DanceClub::ShowInfo(const DanceTroupeListInfo& info) {
    PATCHABLE(UI_OtherPlayer_DanceClub::ShowInfo, info);
    ShowClub(info.m_strName, info.m_nDanceTroupeID, info.m_nRank, info.m_nMemberCount, info.m_nLevel,
             info.m_aLeadPlayerBaseInfo.m_strRoleName, info.m_strAnnouncement, info.m_bCustomPhoto);
    GetNode().SetActive(true);
}

// Ends the listening first, so a late answer can't fill a closed tab.
void UI_OtherPlayer_DanceClub::Hide() {
    PATCHABLE(UI_OtherPlayer_DanceClub::Hide);
    m_asking.End();
    photoCtrl->HideDanceClubPhoto();
    isInit = false;
    clubId = 0;
    FreeBackground();
}

}  // namespace Modules::UI
