/// The events of clubs. All are fired at once, inside the reply or push that causes them.
#pragma once

#include <string>
#include <vector>

#include "commons/player/ClubEvents.h"
#include "core/event/GameEventArgs.h"
#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "features/club/DanceClubRecords.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// Where a search for a club came from, so that only the window that asked shows the club found.
NAMED_ENUM(SearchClubType, uint8_t, None, ClubList, OtherPlayer, ClubBase);

/// What the club list window shows now.
NAMED_ENUM(RefreshDanceClubListType, uint8_t, None, GetList, SelfApply, Search, Max);

// ---- Joining, leaving and finding clubs

struct CreateDanceClubResEventArgs : EventOf<CreateDanceClubResEventArgs> {};
struct RefreshDanceClubListEventArgs : EventOf<RefreshDanceClubListEventArgs> {
    RefreshDanceClubListType RefreshType = RefreshDanceClubListType::None;
    FIELDS(RefreshType)
};
/// A club was found by its id, for whoever asked with that search type.
struct ShowDanceClubInfoEventArgs : EventOf<ShowDanceClubInfoEventArgs> {
    Common::DanceTroupeListInfoPtr DanceClubInfo;
    SearchClubType SearchType = SearchClubType::None;
    FIELDS(DanceClubInfo, SearchType)
};
struct ApplyDanceClubEventArgs : EventOf<ApplyDanceClubEventArgs> {
    uint32_t DanceClubID = 0;
    FIELDS(DanceClubID)
};
struct CancelApplyDanceClubEventArgs : EventOf<CancelApplyDanceClubEventArgs> {
    uint32_t DanceClubID = 0;
    FIELDS(DanceClubID)
};

// ---- The own club changed

/// The applications to the club changed.
struct RefreshDanceClubApplyListEventArgs : EventOf<RefreshDanceClubApplyListEventArgs> {};
/// The club's members, leader, facilities or the player's daily operations changed.
struct PushMsgDanceClubBaseInfoEventArgs : EventOf<PushMsgDanceClubBaseInfoEventArgs> {};
struct NotifyResetContributeEventArgs : EventOf<NotifyResetContributeEventArgs> {};
struct NotifyRenameEventArgs : EventOf<NotifyRenameEventArgs> {
    std::string NewName;
    FIELDS(NewName)
};
struct NotifyUpdateAnnoEventArgs : EventOf<NotifyUpdateAnnoEventArgs> {
    std::string StrAnno;
    FIELDS(StrAnno)
};
/// A post was added, changed, deleted or given to a member.
struct NotifyUpdatePostEventArgs : EventOf<NotifyUpdatePostEventArgs> {};
struct NotifyUpdateFacilityEventArgs : EventOf<NotifyUpdateFacilityEventArgs> {
    Common::EDanceTroupeFacilityType FacilityType = Common::EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa;
    FIELDS(FacilityType)
};

// ---- Replies to the player's own requests

struct RenameResEventArgs : EventOf<RenameResEventArgs> {};
struct ChangeAnnoResEventArgs : EventOf<ChangeAnnoResEventArgs> {};
struct AddPostResEventArgs : EventOf<AddPostResEventArgs> {};
struct ChangePostResEventArgs : EventOf<ChangePostResEventArgs> {};
struct AssignPostResEventArgs : EventOf<AssignPostResEventArgs> {
    uint32_t RoleId = 0;
    uint32_t PostId = 0;
    FIELDS(RoleId, PostId)
};
struct ChangeLeaderResEventArgs : EventOf<ChangeLeaderResEventArgs> {};
struct SendDanceClubMailResEventArgs : EventOf<SendDanceClubMailResEventArgs> {};
struct DismissResEventArgs : EventOf<DismissResEventArgs> {};
struct KickMemberResEventArgs : EventOf<KickMemberResEventArgs> {
    std::string KickMemberName;
    FIELDS(KickMemberName)
};
struct GetApplySettingResEventArgs : EventOf<GetApplySettingResEventArgs> {
    uint16_t ApplyLevel = 0;
    FIELDS(ApplyLevel)
};
struct ChangeApplySettingResEventArgs : EventOf<ChangeApplySettingResEventArgs> {
    uint16_t ApplyLevel = 0;
    FIELDS(ApplyLevel)
};
/// The event record is ready, newly asked for or kept from a moment ago.
struct GetRecordResEventArgs : EventOf<GetRecordResEventArgs> {};
struct BuildFacilityResEventArgs : EventOf<BuildFacilityResEventArgs> {
    Common::EDanceTroupeFacilityType FacilityType = Common::EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa;
    uint8_t BuildLevel = 0;
    FIELDS(FacilityType, BuildLevel)
};
struct LuckDrawResEventArgs : EventOf<LuckDrawResEventArgs> {
    std::vector<ItemInfo> RewardList;
    /// The grade of the result; 3 is the large prize.
    uint8_t RollType = 0;
    FIELDS(RewardList, RollType)
};
struct GetVoteListResEventArgs : EventOf<GetVoteListResEventArgs> {
    /// When the vote opened; 0 while none is open.
    uint32_t OpenTime = 0;
    FIELDS(OpenTime)
};
struct VoteResEventArgs : EventOf<VoteResEventArgs> {
    uint32_t VoteRoleId = 0;
    FIELDS(VoteRoleId)
};
struct DanceClubCheckInEventArgs : EventOf<DanceClubCheckInEventArgs> {};

/// The nearest fishing point within reach has changed.
struct NearbyFishingPointEventArgs : EventOf<NearbyFishingPointEventArgs> {
    bool IsIn = false;
    /// In the world; zero when there is none.
    Vec3 Point{0};
    /// 0 when there is none.
    uint16_t PointIndex = 0;
    FIELDS(IsIn, Point, PointIndex)
};

}  // namespace Modules::Event
