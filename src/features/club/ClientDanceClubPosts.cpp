// The rights that posts carry, the club's complete post list, its members, and what its lucky draw can give.
#include <algorithm>
#include <set>

#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_dance_troupe_pet.h"
#include "data/tables/Config_t_dance_troupe_post.h"
#include "data/tables/Config_t_drop.h"
#include "features/club/ClientDanceClub.h"

namespace Modules::Client {
namespace {

// Exclusive upper bound for right numbers that may become a bit of a rights mask.
constexpr int32_t kRightCount = int32_t(eJurisdiction::Max);

/// Posts 1 to 3 take their rights from the table, whatever the club's record of them says.
bool IsTablePost(uint32_t postId) {
    // The range test relies on the ids of the leader, vice leader and member posts being
    // consecutive.
    return postId >= uint32_t(EDanceTroupePostID::EDanceTroupePostID_Leader) &&
           postId <= uint32_t(EDanceTroupePostID::EDanceTroupePostID_Member);
}

/// The right numbers of a table row, "|" between them; a part that is no number counts for nothing.
std::vector<int32_t> RightsOfRow(const Item_t_dance_troupe_post& row) {
    // Order and repeats are kept and no range is checked here: HasRight compares the numbers as
    // they stand, while GetRightFromArrayDecimalism drops those outside the rights.
    std::vector<int32_t> rights;
    for (const std::string_view part : SplitNonEmpty(row.f_PositionRight, '|')) {
        if (const auto right = TryParse<int32_t>(part)) rights.push_back(*right);
    }
    return rights;
}

}  // namespace

// Goes from role to member record to post id, then takes one of two sources: the table's number
// list for posts 1 to 3, or the bit mask in the club's record for other posts. No club, no such
// member, no table row or no post record means no right.
bool ClientDanceClub::HasRight(uint32_t roleId, eJurisdiction right) const {
    PATCHABLE(ClientDanceClub::HasRight, roleId, right);
    if (!DanceClubInfo) return false;
    const DanceTroupeMemberPtr member = DanceClubInfo->GetMember(roleId);
    if (!member) return false;
    const uint32_t postId = member->m_nPostID;
    if (IsTablePost(postId)) {
        const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(postId);
        if (!row) return false;
        return std::ranges::count(RightsOfRow(*row), int32_t(right)) != 0;
    }
    const DanceTroupePostPtr post = DanceClubInfo->GetPostById(postId);
    // None is turned away before the shift, which would otherwise reduce its number to some bit
    // and test that.
    if (!post || right == eJurisdiction::None) return false;
    // Right n is bit n. With a mask of 36 (bits 2 and 5), right 5 gives 36 >> 5 = 1 and is held,
    // while right 3 gives 36 >> 3 = 4, whose lowest bit is 0. The remainder keeps the shift count
    // below 32, as a shift by the full width is undefined.
    return (post->m_nRights >> (uint32_t(right) % 32)) & 1;
}

// Rights 0, 2 and 5 give 1 + 4 + 32 = 37. A repeated number sets the same bit again and changes
// nothing.
int32_t ClientDanceClub::GetRightFromArrayDecimalism(const std::vector<int32_t>& rights) {
    PATCHABLE_STATIC(ClientDanceClub::GetRightFromArrayDecimalism, rights);
    int32_t mask = 0;
    for (const int32_t right : rights) {
        if (right >= 0 && right < kRightCount) mask |= 1 << right;
    }
    return mask;
}

void ClientDanceClub::RefreshPostList() {
    PATCHABLE(ClientDanceClub::RefreshPostList);
    // Returns before the clearing below, so outside a club a list built earlier is left as it was.
    if (!DanceClubInfo) return;
    const auto fromTable = [this](const Item_t_dance_troupe_post& row, bool withRights) {
        auto post = std::make_shared<DanceTroupePost>();
        post->m_nID = row.f_PositionType;
        post->m_nLevel = static_cast<uint8_t>(row.f_PositionLevel);
        post->m_nIcon = static_cast<uint8_t>(row.f_PositionIcon);
        // The table knows no holders, so they are counted from the club's present members.
        post->m_nCount = static_cast<uint16_t>(GetPostMemberListByPostId(row.f_PositionType).size());
        post->m_nRights = withRights ? uint32_t(GetRightFromArrayDecimalism(RightsOfRow(row))) : 0;
        post->m_strName = row.f_PositionName();
        return post;
    };
    AllDanceClubPost.clear();
    // Post ids in the order first met, without repeats; that order settles ties in the sort below.
    std::vector<uint32_t> noted;
    const auto note = [&noted](uint32_t postId) {
        if (std::ranges::count(noted, postId) == 0) noted.push_back(postId);
    };
    // The club's own records go in first, so the table does not add a second post for their ids.
    for (const DanceTroupePostPtr& post : DanceClubInfo->m_listPost) {
        if (!post) continue;
        note(post->m_nID);
        AllDanceClubPost.push_back(post->Create());
    }
    for (const DanceTroupeMemberPtr& member : DanceClubInfo->m_listMember) {
        if (member) note(member->m_nPostID);
    }
    for (const auto fixed :
         {EDanceTroupePostID::EDanceTroupePostID_Leader, EDanceTroupePostID::EDanceTroupePostID_ViceLeader,
          EDanceTroupePostID::EDanceTroupePostID_Member})
        note(uint32_t(fixed));
    // If the club lists posts 3 and 7 and its members hold 1, 3 and 9, the ids noted are 3, 7, 1,
    // 9, 2. Posts 3 and 7 are already in the list, and 1, 9 and 2 are looked up in the table.
    for (const uint32_t postId : noted) {
        if (std::ranges::any_of(AllDanceClubPost,
                                [postId](const DanceTroupePostPtr& post) { return post->m_nID == postId; }))
            continue;
        // A member may still hold a post that the club no longer lists; it has no row and adds nothing.
        if (const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(postId))
            AllDanceClubPost.push_back(fromTable(*row, true));
    }
    // Lowest level first; being stable, the sort leaves the club's records ahead of table posts of
    // equal level.
    std::ranges::stable_sort(AllDanceClubPost, {}, &DanceTroupePost::m_nLevel);
    // The place of the add-post cell: a copy of post 2 with no rights, after the real one so lookups find that first.
    const auto viceLeader = uint32_t(EDanceTroupePostID::EDanceTroupePostID_ViceLeader);
    // Added after the sort, since its level would otherwise move it up beside the real post 2.
    if (const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(viceLeader))
        AllDanceClubPost.push_back(fromTable(*row, false));
}

std::vector<RedefineDanceTroupePostPtr> ClientDanceClub::GetPostList() {
    PATCHABLE(ClientDanceClub::GetPostList);
    std::vector<RedefineDanceTroupePostPtr> list;
    if (!DanceClubInfo) return list;
    // The rebuild replaces the contents of the shared list, so posts taken from it before this
    // call are no longer the ones it holds.
    RefreshPostList();
    for (const DanceTroupePostPtr& post : AllDanceClubPost) {
        auto entry = std::make_shared<RedefineDanceTroupePost>();
        entry->postInfo = post;
        list.push_back(entry);
    }
    // This is the add-post place as long as the table has a row for post 2; the mark goes by
    // position alone.
    if (!list.empty()) list.back()->isLastItem = true;
    return list;
}

// Does not rebuild the list, so a post added to the club is found here only after RefreshPostList
// or GetPostList has run.
DanceTroupePostPtr ClientDanceClub::GetPostInfoFromAllPostById(uint32_t postId) const {
    PATCHABLE(ClientDanceClub::GetPostInfoFromAllPostById, postId);
    const auto found = std::ranges::find_if(AllDanceClubPost,
                                            [postId](const DanceTroupePostPtr& post) { return post->m_nID == postId; });
    return found == AllDanceClubPost.end() ? nullptr : *found;
}

DanceTroupePostPtr ClientDanceClub::GetPostInfoById(uint32_t postId) const {
    PATCHABLE(ClientDanceClub::GetPostInfoById, postId);
    return DanceClubInfo ? DanceClubInfo->GetPostById(postId) : nullptr;
}

// Keeps the club's member order. RefreshPostList takes the holder count of table posts from the
// size of this result.
std::vector<DanceTroupeMemberPtr> ClientDanceClub::GetPostMemberListByPostId(uint32_t postId) const {
    PATCHABLE(ClientDanceClub::GetPostMemberListByPostId, postId);
    std::vector<DanceTroupeMemberPtr> holders;
    if (!DanceClubInfo) return holders;
    std::ranges::copy_if(
        DanceClubInfo->m_listMember, std::back_inserter(holders),
        [postId](const DanceTroupeMemberPtr& member) { return member && member->m_nPostID == postId; });
    return holders;
}

DanceTroupeMemberPtr ClientDanceClub::GetMemberById(uint32_t roleId) const {
    PATCHABLE(ClientDanceClub::GetMemberById, roleId);
    if (!DanceClubInfo || roleId == 0) return nullptr;
    return DanceClubInfo->GetMember(roleId);
}

std::vector<RedefineDanceTroupeMemberPtr> ClientDanceClub::GetMemberList(bool isContainMine) const {
    PATCHABLE(ClientDanceClub::GetMemberList, isContainMine);
    std::vector<RedefineDanceTroupeMemberPtr> list;
    if (!DanceClubInfo) return list;
    for (const DanceTroupeMemberPtr& member : DanceClubInfo->m_listMember) {
        if (!member || (!isContainMine && LocalRole::IsSelf(member->m_nRoleID))) continue;
        auto entry = std::make_shared<RedefineDanceTroupeMember>();
        entry->memberInfo = member;
        list.push_back(entry);
    }
    return list;
}

// ---- The lucky draw

namespace {

/// A reward of the draw and where it comes from: the same drop's entry met twice is one reward, equal items of two
/// drops are two.
struct DrawReward {
    // Together with the position, this is the key by which AllLuckDrawRewardList recognises a
    // repeat.
    uint32_t dropId = 0;
    size_t position = 0;
    ItemInfo item;
};

// Follows the pet level's row to the drop ids for the local sex, and each id to its drop row. A
// level without a row gives an empty list.
std::vector<DrawReward> DrawRewardsOfPetLevel(uint32_t level) {
    std::vector<DrawReward> rewards;
    const auto pet = Config_t_dance_troupe_pet::Instance()->GetConfig(static_cast<uint16_t>(level));
    if (!pet) return rewards;
    const std::vector<int32_t> drops =
        Utility::ConvertExcel::ParseIntArray(ForLocalSex(pet->f_DivinationDropM, pet->f_DivinationDropF));
    // Only the drops are reversed, not the rewards inside them: drops 11 and 12 with two rewards
    // each come out as 12/0, 12/1, 11/0, 11/1.
    for (auto drop = drops.rbegin(); drop != drops.rend(); ++drop) {
        const auto dropId = static_cast<uint32_t>(*drop);
        const auto row = Config_t_drop::Instance()->GetConfig(dropId);
        // A drop id without a row is skipped and the remaining drops still count.
        if (!row) continue;
        for (size_t position = 0; position < row->m_DropData.size(); ++position)
            rewards.push_back({dropId, position, row->m_DropData[position]});
    }
    return rewards;
}

}  // namespace

std::vector<ItemInfo> ClientDanceClub::GetRewardListByPetLevel(uint32_t level) const {
    PATCHABLE(ClientDanceClub::GetRewardListByPetLevel, level);
    std::vector<ItemInfo> rewards;
    for (const DrawReward& reward : DrawRewardsOfPetLevel(level)) rewards.push_back(reward.item);
    return rewards;
}

std::vector<ItemInfo> ClientDanceClub::AllLuckDrawRewardList() const {
    PATCHABLE(ClientDanceClub::AllLuckDrawRewardList);
    std::vector<ItemInfo> rewards;
    // Drop and position pairs already taken; the item id would not do, as equal items of two drops
    // must both stay.
    std::set<std::pair<uint32_t, size_t>> held;
    const auto add = [&](uint32_t level) {
        for (const DrawReward& reward : DrawRewardsOfPetLevel(level)) {
            if (held.emplace(reward.dropId, reward.position).second) rewards.push_back(reward.item);
        }
    };
    // The current level goes first, so its rewards lead the list. If level 2 has drop 5 and level
    // 3 has drops 5 and 6, a pet at level 2 yields the rewards of 5, then those of 6.
    const uint16_t current = PetLevel();
    add(current);
    // Higher levels follow in table order; lower ones are left out, so a reward found only there
    // does not appear. Outside a club the level is 0 and every row above 0 is added.
    for (const Item_t_dance_troupe_pet& pet : Config_t_dance_troupe_pet::Instance()->Array()) {
        if (pet.f_PetLevel > current) add(pet.f_PetLevel);
    }
    return rewards;
}

RewardPreviewParam ClientDanceClub::LuckDrawPreview() const {
    PATCHABLE(ClientDanceClub::LuckDrawPreview);
    RewardPreviewParam preview{.previewType = eRewardPreviewType::DanceClub, .rewardList = AllLuckDrawRewardList()};
    for (const ItemInfo& prize : preview.rewardList) {
        const uint16_t unlock = GetLuckDrawUnlockById(prize.m_nItemID);
        // With the pet at level 3, a prize first given at level 5 is noted with 5, and one first
        // given at level 2 gets no entry. The key is the item id, so two rewards of the same item
        // share one entry.
        if (PetLevel() < unlock) preview.lockedUntilPetLevel[prize.m_nItemID] = unlock;
    }
    return preview;
}

// Searches upwards and stops at the first hit, counting levels from 1 to the number of table rows,
// so it relies on the rows being numbered that way without gaps.
uint16_t ClientDanceClub::GetLuckDrawUnlockById(uint32_t itemId) const {
    PATCHABLE(ClientDanceClub::GetLuckDrawUnlockById, itemId);
    const auto levels = static_cast<uint16_t>(Config_t_dance_troupe_pet::Instance()->Array().size());
    for (uint16_t level = 1; level <= levels; ++level) {
        const std::vector<ItemInfo> rewards = GetRewardListByPetLevel(level);
        if (std::ranges::any_of(rewards, [itemId](const ItemInfo& reward) { return reward.m_nItemID == itemId; }))
            return level;
    }
    // An item found nowhere gets the same answer as one first given at the top level, so the
    // preview shows it locked until then. An empty table gives 0.
    return levels;
}

}  // namespace Modules::Client
