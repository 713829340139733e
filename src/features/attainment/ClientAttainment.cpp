/*
 * Builds records for achievements, counted events and categories from the config tables, then lets
 * server pushes and claim replies change them. The indexes by id, event and category share the
 * same objects, so a change made through one lookup is seen through the others. InitData has to
 * run before a push is handled, since the handlers update existing records and skip unknown ones.
 * Requests carry their arguments along to the reply handler, because the replies hold just a
 * result code; an accepted reply changes the state first and fires its event after. Achievement
 * dot counts are recomputed from the records, not adjusted step by step.
 */
#include "features/attainment/ClientAttainment.h"

#include <algorithm>

#include "commons/hud/HUDFunctions.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_attainment.h"
#include "data/tables/Config_t_attainment_reward.h"
#include "data/tables/Config_t_title.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/attainment/AttainmentMessages.h"
#include "net/NetworkModule.h"
#include "net/blocks/AttainmentBlock.h"
#include "scene/RoomSyncEvents.h"
#include "types/RedPointType.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointSystemBase.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowShownHook.h"

namespace Modules::Client {

using namespace Network;
using namespace Common;
using UI::UIMessageMgr;
using Utility::Text::Format;

CLIENT_SYSTEM(ClientAttainment, CAttainment, 18);

namespace {

const HUDEntry kEntry = HUDEntry::Of(HUDIconEnum::hud_menu_achievement,
                                     {.open = [] { UI::UIManager::ShowUISync(UI::UIFlag::ui_attainment); }});

/// Titles gained from the main screen's showing on are announced as new. The profile's achievement and title buttons
/// count their dots again each time it shows.
void OnWindowShown(UI::UIFlag window) {
    // The hook is a static object and does not depend on the client module, so this check has to
    // come before Clients() is used.
    if (!AppInterface::ClientModule) return;
    ClientAttainment& attainment = Clients().CAttainment();
    // Later showings set the flag again without effect. OnPushMsgSyncTitleUpdate reads it to tell
    // titles gained during play from those that were there at login.
    if (window == UI::UIFlag::ui_main) attainment.IsTipsNewTitle = true;
    if (window != UI::UIFlag::ui_player_info) return;
    attainment.SetAttainmentTagRedPoint();
    attainment.SetNewTitleRedPoint();
}

const WindowShownHook kMainShown = WindowShownHook::On(OnWindowShown);

// The dictionaries and the network messages key categories by uint8_t, so enum values from the
// tables go through here before a lookup.
uint8_t Key(EAttainmentType type) {
    return static_cast<uint8_t>(type);
}

uint8_t Key(EAttainmentEvent attEvent) {
    return static_cast<uint8_t>(attEvent);
}

// The count replaces the leaf's number and is not a difference. Callers pass 0 as well, which is
// how a dot goes out after a claim.
void SetDots(const std::string& key, uint32_t count) {
    Clients().CRedPoint().SetTargetNum(SystemType::AttainmentSystem, key, count);
}

}  // namespace

void ClientAttainment::Init() {
    PATCHABLE(ClientAttainment::Init);
    InitData();
    Clients().CRedPoint().RedPointCallBack(SystemType::AttainmentSystem, RedPointType::AttainmentSystem,
                                           Bind(this, &ClientAttainment::Func));
}

// One record is made per table row and shared between totalAttainmentDic and the DataList of its
// event's group. A claim that marks the record found by id therefore also lowers the group's
// UnclaimedCount.
void ClientAttainment::InitData() {
    PATCHABLE(ClientAttainment::InitData);
    // The loops below append to vectors, so without clearing, a second run would list each group
    // and reward twice. The new records start with no progress, which the next full sync has to
    // fill in.
    totalAttainmentDic.clear();
    attainmentGroupDic.clear();
    attainmentTypeDic.clear();
    attainmentPointDic.clear();
    for (const Item_t_attainment& row : Config_t_attainment::Instance()->Array()) {
        // The record points at the table's row instead of copying it, so the rows must stay in
        // place for as long as the records are in use.
        auto data = std::make_shared<ClientAttainmentData>(ClientAttainmentData{.Config = &row});
        totalAttainmentDic[row.f_AchieveID] = data;
        // The index operator inserts a null pointer for an event not met before, and the reference
        // lets the branch below fill that slot. With three rows of one event, the first makes the
        // group and enters it under its category; the other two just join its DataList.
        AttainmentGroupPtr& group = attainmentGroupDic[Key(row.f_AchieveEvent)];
        if (!group) {
            group = std::make_shared<ClientAttainmentGroup>();
            group->AttEvent = row.f_AchieveEvent;
            // The category comes from the event's first row. Later rows of the event join this
            // group without a check, so the rows of one event need to share one category.
            group->AttType = row.f_AchieveType;
            attainmentTypeDic[Key(row.f_AchieveType)].push_back(group);
        }
        group->DataList.push_back(std::move(data));
    }
    for (const Item_t_attainment_reward& row : Config_t_attainment_reward::Instance()->Array()) {
        // Same pattern as the groups above: the first reward row of a category creates its record.
        // A category without reward rows gets none, and GetAttPointData then gives null for it.
        AttainmentPointPtr& points = attainmentPointDic[Key(row.f_AchieveType)];
        if (!points) {
            points = std::make_shared<ClientAttainmentPoint>();
            points->Type = row.f_AchieveType;
        }
        points->PointList.push_back(
            std::make_shared<ClientAttainmentPointReward>(ClientAttainmentPointReward{.Config = &row}));
    }
    // GetNextTarget takes the first reward above the points, which is the nearest one only in
    // ascending order. Rows needing 300, 100 and 200 points end up as 100, 200, 300; rows with
    // equal points keep their table order.
    for (auto& [type, points] : attainmentPointDic) {
        std::ranges::stable_sort(points->PointList, {}, &ClientAttainmentPointReward::NeedPoint);
    }
}

void ClientAttainment::RegisterMessage() {
    PATCHABLE(ClientAttainment::RegisterMessage);
    Net().RegPushMsgSyncAttainmentInfo(Bind(this, &ClientAttainment::OnPushMsgSyncAttainmentInfo));
    Net().RegPushMsgSyncAttainmentUpdateStatistics(
        Bind(this, &ClientAttainment::OnPushMsgSyncAttainmentUpdateStatistics));
    Net().RegPushMsgSyncTitleUpdate(Bind(this, &ClientAttainment::OnPushMsgSyncTitleUpdate));
    Net().RegPushMsgSyncTitleRemove(Bind(this, &ClientAttainment::OnPushMsgSyncTitleRemove));
}

void ClientAttainment::Func(const RedPointInfo& node) {
    PATCHABLE(ClientAttainment::Func, node);
    // The tree's count is kept and copied to a leaf of the HUD tree, so the HUD icon follows the
    // achievement dots without knowing their categories.
    CurRedPointNum = node.CachePointNum;
    Clients().CRedPoint().SetTargetNum(SystemType::HUD, RedPointType::HUDSystemEX_Achivement, CurRedPointNum);
}

// ---- Pushes

void ClientAttainment::OnPushMsgSyncAttainmentInfo(const GameMsg_S2C_Attainment_SyncInfo& msg) {
    PATCHABLE(ClientAttainment::OnPushMsgSyncAttainmentInfo, msg);
    // The server's totals are taken as they are, not summed from the completed achievements.
    // Categories that are not in the message keep their values.
    for (const auto& [type, total] : msg.m_mapTotalPoint) {
        if (const AttainmentPointPtr points = GetAttPointData(type)) points->TotalPoint = total;
    }
    for (const auto& [type, gotPoint] : msg.m_mapGotPoint) {
        // One number per category stands for all the rewards taken: 200 marks the rewards at 100
        // and 200 points and leaves the one at 300 open.
        if (const AttainmentPointPtr points = GetAttPointData(type)) points->UpdateGotState(gotPoint);
    }
    for (const auto& [id, info] : msg.m_mapAttainment) {
        const AttainmentDataPtr data = GetAttData(id);
        if (!data) continue;
        // Both fields are overwritten, so this sync can also set an achievement back to unclaimed
        // or not reached. UpdateGotState, in contrast, only ever marks rewards as taken.
        data->IsGotReward = info.m_bGotReward;
        data->CompleteTime = info.m_nCompleteTime;
    }
    for (const auto& [attEvent, count] : msg.m_mapStatistics) {
        // The count is written directly, because completion times and totals arrive in this same
        // message. UpdateStatisticsCount could complete achievements at the client's time and earn
        // points that the totals do not expect.
        if (const AttainmentGroupPtr group = GetAttGroupData(attEvent)) group->statisticsCount = count;
    }
    // The recount waits for all four maps, since claimable rewards depend on the totals and the
    // taken marks together.
    RecountRedPoints();
}

void ClientAttainment::OnPushMsgSyncAttainmentUpdateStatistics(const GameMsg_S2C_Attainment_UpdateStatistics& msg) {
    PATCHABLE(ClientAttainment::OnPushMsgSyncAttainmentUpdateStatistics, msg);
    // The message brings no completion time, so the client's idea of server time stands in. It is
    // read once, which gives all achievements completed by one message the same time.
    const auto now = static_cast<uint32_t>(Clients().CPlayer().Clock().SavedServerTime());
    for (const auto& [attEvent, count] : msg.m_mapStatistics) {
        const AttainmentGroupPtr group = GetAttGroupData(attEvent);
        if (!group) continue;
        // The return value covers new completions alone. If a count passes two open targets worth
        // 10 and 20 points, earned is 30 and a total of 100 becomes 130; the same count sent again
        // earns 0, so nothing is added twice.
        const uint32_t earned = group->UpdateStatisticsCount(count, now);
        if (earned == 0) continue;
        if (const AttainmentPointPtr points = GetAttPointData(Key(group->AttType))) points->TotalPoint += earned;
    }
    RecountRedPoints();
}

// ---- Claims

void ClientAttainment::SendMsgGetReward(uint16_t id) {
    PATCHABLE(ClientAttainment::SendMsgGetReward, id);
    // Each reply is booked to its own request, so a claim sent while another waits cannot take the other's reward.
    Net().SendMsgAttainmentGetReward(Masked, id, WithContext(Bind(this, &ClientAttainment::OnGetRewardRes), id));
}

void ClientAttainment::OnGetRewardRes(const GameMsg_S2C_Attainment_GetRewardRes& msg, uint16_t id) {
    PATCHABLE(ClientAttainment::OnGetRewardRes, msg, id);
    // A refusal leaves the record as it was and fires no event.
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The mark is set before the event fires, so a handler that reads the record already finds the
    // reward taken.
    if (const AttainmentDataPtr data = GetAttData(id)) data->IsGotReward = true;
    Events().FireNow(this, Event::AttainmentGetRewardResEventArgs::Create(id));
}

void ClientAttainment::SendMsgGetPointReward(uint8_t type, uint32_t point) {
    PATCHABLE(ClientAttainment::SendMsgGetPointReward, type, point);
    Net().SendMsgAttainmentGetPointReward(Masked, type, point,
                                          WithContext(Bind(this, &ClientAttainment::OnGetPointRewardRes), type, point));
}

void ClientAttainment::OnGetPointRewardRes(const GameMsg_S2C_Attainment_GetPointRewardRes& msg, uint8_t type,
                                           uint32_t point) {
    PATCHABLE(ClientAttainment::OnGetPointRewardRes, msg, type, point);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // One claim can cover several rewards. A claim up to 300 points marks those at 100, 200 and
    // 300, just as a sync with 300 would.
    if (const AttainmentPointPtr points = GetAttPointData(type)) points->UpdateGotState(point);
    Events().FireNow(this, Event::AttainmentGetPointRewardResEventArgs::Create(type, point));
}

// ---- Lookups

AttainmentDataPtr ClientAttainment::GetAttData(uint16_t id) const {
    PATCHABLE(ClientAttainment::GetAttData, id);
    // A plain find keeps an unknown id from adding an empty entry. The caller gets null then, and
    // otherwise a pointer to the stored record itself, through which the handlers change its
    // state.
    const auto found = totalAttainmentDic.find(id);
    return found == totalAttainmentDic.end() ? nullptr : found->second;
}

AttainmentGroupPtr ClientAttainment::GetAttGroupData(uint8_t attEvent) const {
    PATCHABLE(ClientAttainment::GetAttGroupData, attEvent);
    const auto found = attainmentGroupDic.find(attEvent);
    return found == attainmentGroupDic.end() ? nullptr : found->second;
}

uint32_t ClientAttainment::GetTotalPoint(uint8_t type) const {
    PATCHABLE(ClientAttainment::GetTotalPoint, type);
    const AttainmentPointPtr points = GetAttPointData(type);
    return points ? points->TotalPoint : 0;
}

AttainmentPointPtr ClientAttainment::GetAttPointData(uint8_t type) const {
    PATCHABLE(ClientAttainment::GetAttPointData, type);
    const auto found = attainmentPointDic.find(type);
    return found == attainmentPointDic.end() ? nullptr : found->second;
}

// Gives the same shared record as GetAttPointData, with null for a category that has no point
// rewards.
AttainmentPointPtr ClientAttainment::GetPointData(uint8_t type) const {
    PATCHABLE(ClientAttainment::GetPointData, type);
    return GetAttPointData(type);
}

std::string ClientAttainment::GetAttainmentTypeName(uint8_t type) const {
    PATCHABLE(ClientAttainment::GetAttainmentTypeName, type);
    const std::vector<AttainmentGroupPtr> groups = GetGroupList(type);
    return groups.empty() ? std::string() : groups.front()->GetTypeName();
}

std::vector<AttainmentGroupPtr> ClientAttainment::GetGroupList(uint8_t type) const {
    PATCHABLE(ClientAttainment::GetGroupList, type);
    // The vector is a copy and the groups in it are shared: a caller may reorder its list freely,
    // but a change to a group is a change to the stored one.
    const auto found = attainmentTypeDic.find(type);
    return found == attainmentTypeDic.end() ? std::vector<AttainmentGroupPtr>() : found->second;
}

// ---- Red dots

void ClientAttainment::RecountRedPoints() {
    PATCHABLE(ClientAttainment::RecountRedPoints);
    for (const EAttainmentType type : Config_t_attainment::Instance()->AllAttainmentType()) {
        SetAttainmentRewardRedPoint(Key(type));
        SetCellAttainmentRedPoint(Key(type));
    }
    // This stays outside the loop because it walks all categories itself.
    SetAttainmentTagRedPoint();
}

void ClientAttainment::SetAttainmentRewardRedPoint(uint8_t type) {
    PATCHABLE(ClientAttainment::SetAttainmentRewardRedPoint, type);
    // One leaf serves every category; the book sets it again for the category that it shows.
    if (const AttainmentPointPtr points = GetAttPointData(type))
        SetDots(RedPointType::AttainmentSystem_Tag_Total, points->ClaimableCount());
    // The event fires even when the category has no point record and the leaf kept its former
    // number.
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientAttainment::SetCellAttainmentRedPoint(uint8_t type) {
    PATCHABLE(ClientAttainment::SetCellAttainmentRedPoint, type);
    for (const AttainmentGroupPtr& group : GetGroupList(type)) {
        // The key is built from the event number in the same way as in UI_Cell_Attainment::Show,
        // and the two must stay alike for the cell's dot to find its count. The int keeps the
        // uint8_t from being formatted as a character.
        SetDots(Format(RedPointType::AttainmentSystem_Tag_EventKey, int{Key(group->AttEvent)}),
                group->UnclaimedCount());
    }
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientAttainment::SetAttainmentTagRedPoint() {
    PATCHABLE(ClientAttainment::SetAttainmentTagRedPoint);
    for (const EAttainmentType type : Config_t_attainment::Instance()->AllAttainmentType()) {
        // A tab counts its open achievements and its open point rewards together: two groups with
        // 2 and 1 unclaimed and one claimable point reward give 4.
        uint32_t count = 0;
        for (const AttainmentGroupPtr& group : GetGroupList(Key(type))) count += group->UnclaimedCount();
        if (const AttainmentPointPtr points = GetAttPointData(Key(type))) count += points->ClaimableCount();
        SetDots(Format(RedPointType::AttainmentSystem_Tag_Key_, int{Key(type)}), count);
    }
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

// ---- Titles

void ClientAttainment::OnPushMsgSyncTitleUpdate(const GameMsg_S2C_Title_Update& msg) {
    PATCHABLE(ClientAttainment::OnPushMsgSyncTitleUpdate, msg);
    EquipTitle = msg.m_nEquipTitleID;
    for (const TitleInfo& title : msg.m_listUpdate) {
        // The check has to precede the store on the next line, after which every title would count
        // as owned. An owned title that is sent again, say with a new expiry, refreshes its record
        // and raises no dot.
        if (IsTipsNewTitle && !IsOwnedTitle(title.m_nTitleID)) AddNewTitle(title.m_nTitleID);
        ownedTitle[title.m_nTitleID] = title;
        AnalyticsManager::Instance().Send_GetTitle(title.m_nTitleID);
    }
    // AddNewTitle sets just the dot of the single title, so the overall number is brought up to
    // date once after the loop.
    SetNewTitleRedPoint();
}

void ClientAttainment::OnPushMsgSyncTitleRemove(const GameMsg_S2C_Title_Remove& msg) {
    PATCHABLE(ClientAttainment::OnPushMsgSyncTitleRemove, msg);
    for (const uint16_t titleId : msg.m_listRemove) {
        ownedTitle.erase(titleId);
        // RemoveNewTitle fires its refresh event even for a title it does not find; the check
        // avoids that for titles that were not new.
        if (std::ranges::count(newTitleList, titleId) != 0) RemoveNewTitle(titleId);
        if (titleId != EquipTitle) continue;
        // The worn title is cleared before the event fires, so handlers find 0 both in the event
        // and in EquipTitle.
        EquipTitle = 0;
        const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
        Events().FireNow(this, Event::SyncChangeEquipedTitleEventArgs::Create(self, uint16_t(0)));
    }
}

void ClientAttainment::SendMsgEquipTitle(uint16_t titleId) {
    PATCHABLE(ClientAttainment::SendMsgEquipTitle, titleId);
    Net().SendMsgTitleEquip(Masked, titleId, WithContext(Bind(this, &ClientAttainment::OnTitleEquipRes), titleId));
}

void ClientAttainment::OnTitleEquipRes(const GameMsg_S2C_Title_EquipRes& msg, uint16_t titleId) {
    PATCHABLE(ClientAttainment::OnTitleEquipRes, msg, titleId);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The event carries no title, so its handlers read EquipTitle, as the avatar's handler in the
    // scene does. It must hold the new value by then.
    EquipTitle = titleId;
    Events().FireNow(this, Event::EquipTitleResEventArgs::Create());
}

bool ClientAttainment::IsOwnedTitle(uint16_t titleId) const {
    PATCHABLE(ClientAttainment::IsOwnedTitle, titleId);
    return ownedTitle.contains(titleId);
}

uint32_t ClientAttainment::OwnedTitleCount() const {
    PATCHABLE(ClientAttainment::OwnedTitleCount);
    return uint32_t(ownedTitle.size());
}

// Gives a copy, which stays valid after a later push removes or replaces the title.
std::optional<TitleInfo> ClientAttainment::GetTitleInfoById(uint16_t titleId) const {
    PATCHABLE(ClientAttainment::GetTitleInfoById, titleId);
    const auto found = ownedTitle.find(titleId);
    if (found == ownedTitle.end()) return std::nullopt;
    return found->second;
}

void ClientAttainment::GetAllTitle(std::vector<TitleData>& list, bool owned, bool unowned) const {
    PATCHABLE(ClientAttainment::GetAllTitle, list, owned, unowned);
    // The caller's list is refilled, not extended, so one vector can serve repeated calls with
    // different filters.
    list.clear();
    for (const auto& row : Config_t_title::Instance()->Array()) {
        if (!IsOwnedTitle(row.f_TitleID)) {
            // NotGod is the status of a title that the player does not own.
            if (unowned) list.push_back({&row, ETitleStatus::NotGod});
            continue;
        }
        if (!owned) continue;
        const bool worn = row.f_TitleID == EquipTitle;
        list.push_back({&row, worn ? ETitleStatus::Equiped : ETitleStatus::UnEquiped});
    }
    // The groups follow the numeric order of ETitleStatus: Equiped, UnEquiped, NotGod. Reordering
    // that enum would reorder the list. Titles of equal status and weight stay in table order.
    std::ranges::stable_sort(list, [](const TitleData& a, const TitleData& b) {
        if (a.titleStatus != b.titleStatus) return a.titleStatus < b.titleStatus;
        return a.config->f_SortWeight < b.config->f_SortWeight;
    });
}

// Appends without looking for a duplicate; the push handler checks ownership first. The overall
// new-title number changes only with the next SetNewTitleRedPoint.
void ClientAttainment::AddNewTitle(uint16_t titleId) {
    PATCHABLE(ClientAttainment::AddNewTitle, titleId);
    newTitleList.push_back(titleId);
    Clients().CRedPoint().SetTargetNum(
        SystemType::AttainmentSystem, Utility::Text::Format(RedPointType::AttainmentSystem_Tag_Title_Cell, titleId), 1);
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientAttainment::RemoveNewTitle(uint16_t titleId) {
    PATCHABLE(ClientAttainment::RemoveNewTitle, titleId);
    const auto found = std::ranges::find(newTitleList, titleId);
    // A title that is not in the list leaves the list and its dot alone, so calling this twice
    // does no harm. As with AddNewTitle, the overall number waits for SetNewTitleRedPoint.
    if (found != newTitleList.end()) {
        newTitleList.erase(found);
        Clients().CRedPoint().SetTargetNum(
            SystemType::AttainmentSystem, Utility::Text::Format(RedPointType::AttainmentSystem_Tag_Title_Cell, titleId),
            0);
    }
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientAttainment::SetNewTitleRedPoint() {
    PATCHABLE(ClientAttainment::SetNewTitleRedPoint);
    // The number is the list's length, so it is right however many titles were added or removed
    // since the last call.
    Clients().CRedPoint().SetTargetNum(SystemType::AttainmentSystem, RedPointType::AttainmentSystem_Tag_Title,
                                       uint32_t(newTitleList.size()));
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

}  // namespace Modules::Client
