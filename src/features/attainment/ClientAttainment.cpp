#include "features/attainment/ClientAttainment.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_title.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/hud/HUDFunctions.h"
#include "features/player/ClientPlayer.h"
#include "features/reddot/MoreButtonRedPoint.h"
#include "features/room/RoomEvents.h"
#include "net/NetworkModule.h"
#include "net/blocks/AttainmentBlock.h"
#include "types/RedPointType.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

CLIENT_SYSTEM(ClientAttainment, CAttainment, 18);

namespace {

const HUDEntry kEntry = HUDEntry::Of(HUDIconEnum::hud_menu_achievement,
                                     {.open = [] { UI::UIManager::ShowUISync(UI::UIFlag::ui_attainment); }});

}  // namespace

void ClientAttainment::RegisterMessage() {
    PATCHABLE(ClientAttainment::RegisterMessage);
    Net().RegPushMsgSyncTitleUpdate(Bind(this, &ClientAttainment::OnPushMsgSyncTitleUpdate));
    Net().RegPushMsgSyncTitleRemove(Bind(this, &ClientAttainment::OnPushMsgSyncTitleRemove));
}

void ClientAttainment::OnPushMsgSyncTitleUpdate(const GameMsg_S2C_Title_Update& msg) {
    PATCHABLE(ClientAttainment::OnPushMsgSyncTitleUpdate, msg);
    EquipTitle = msg.m_nEquipTitleID;
    for (const TitleInfo& title : msg.m_listUpdate) {
        if (IsTipsNewTitle && !IsOwnedTitle(title.m_nTitleID)) AddNewTitle(title.m_nTitleID);
        ownedTitle[title.m_nTitleID] = title;
        AnalyticsManager::Instance().Send_GetTitle(title.m_nTitleID);
    }
    SetNewTitleRedPoint();
}

void ClientAttainment::OnPushMsgSyncTitleRemove(const GameMsg_S2C_Title_Remove& msg) {
    PATCHABLE(ClientAttainment::OnPushMsgSyncTitleRemove, msg);
    for (const uint16_t titleId : msg.m_listRemove) {
        ownedTitle.erase(titleId);
        if (std::ranges::count(newTitleList, titleId) != 0) RemoveNewTitle(titleId);
        if (titleId != EquipTitle) continue;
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

std::optional<TitleInfo> ClientAttainment::GetTitleInfoById(uint16_t titleId) const {
    PATCHABLE(ClientAttainment::GetTitleInfoById, titleId);
    const auto found = ownedTitle.find(titleId);
    if (found == ownedTitle.end()) return std::nullopt;
    return found->second;
}

void ClientAttainment::GetAllTitle(std::vector<TitleData>& list, bool owned, bool unowned) const {
    PATCHABLE(ClientAttainment::GetAllTitle, list, owned, unowned);
    list.clear();
    for (const auto& row : Config_t_title::Instance()->Array()) {
        if (!IsOwnedTitle(row.f_TitleID)) {
            if (unowned) list.push_back({&row, ETitleStatus::NotGod});
            continue;
        }
        if (!owned) continue;
        const bool worn = row.f_TitleID == EquipTitle;
        list.push_back({&row, worn ? ETitleStatus::Equiped : ETitleStatus::UnEquiped});
    }
    std::ranges::stable_sort(list, [](const TitleData& a, const TitleData& b) {
        if (a.titleStatus != b.titleStatus) return a.titleStatus < b.titleStatus;
        return a.config->f_SortWeight < b.config->f_SortWeight;
    });
}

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
    Clients().CRedPoint().SetTargetNum(SystemType::AttainmentSystem, RedPointType::AttainmentSystem_Tag_Title,
                                       uint32_t(newTitleList.size()));
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

}  // namespace Modules::Client
