/*
 * Keeps which background, action card and note skin the player uses and which backgrounds and note
 * skins are owned, and builds the lists that offer them. A sync push replaces this state as a
 * whole; unlock pushes and accepted purchases add to it through UnlockBeautify. Requests change
 * nothing by themselves: the state moves only when the reply is accepted, and then an event is
 * fired. Ownership of action cards is not stored but counted in the bag whenever a list is built.
 */
#include "commons/player/ClientPlayerBeautify.h"

#include "commons/items/ItemsView.h"
#include "commons/mall/MallView.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/PlayerMessages.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_primp.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

// The id is formatted into the key, so each background has a dot of its own; a count of 1 sets it
// and 0 clears it.
void SetNewBackgroundDot(uint32_t id, uint32_t count) {
    const std::string key = Utility::Text::Format(RedPointType::PlayerInfoSystem_Primp_, id);
    Clients().CRedPoint().SetTargetNum(SystemType::PlayerInfoSystem, key, count);
}

// Use outweighs ownership: an entry in use shows as equipped even if the owned list lacks it.
EPrimpStatus StatusOf(bool inUse, bool owned) {
    if (inUse) return EPrimpStatus::Equiped;
    return owned ? EPrimpStatus::UnEquiped : EPrimpStatus::NotGod;
}

}  // namespace

REFLECT(ClientPlayerBeautify);

void ClientPlayerBeautify::OnPushMsgSyncBeautifyInfo(const GameMSG_S2C_SyncBeautifyInfo& msg) {
    PATCHABLE(ClientPlayerBeautify::OnPushMsgSyncBeautifyInfo, msg);
    // A copy, so that a type that the push lacks reads as 0 or empty.
    auto [inUse, owned] = msg.m_beautifyInfo;
    EquipedAnimCardId = inUse[EBeautifyType::ActionCard];
    EquipedBackGround = inUse[EBeautifyType::Background];
    DanceSkinID = inUse[EBeautifyType::NoteSkin];
    UnlockBackGround = owned[EBeautifyType::Background];
    OwnerNoteSkinID = owned[EBeautifyType::NoteSkin];
}

void ClientPlayerBeautify::OnPushMsgUnlockBeautify(const GameMsg_S2C_NotifyUnlockBeautify& msg) {
    PATCHABLE(ClientPlayerBeautify::OnPushMsgUnlockBeautify, msg);
    // Takes the same path as a purchase reply, so it does not matter which of the two arrives
    // first for one id.
    UnlockBeautify(msg.m_nType, msg.m_nID);
}

// Action cards are not kept here: they are items of the bag.
void ClientPlayerBeautify::UnlockBeautify(EBeautifyType type, uint32_t id) {
    PATCHABLE(ClientPlayerBeautify::UnlockBeautify, type, id);
    if (type == EBeautifyType::NoteSkin && std::ranges::count(OwnerNoteSkinID, id) == 0) OwnerNoteSkinID.push_back(id);
    // The check for a known id keeps a repeated unlock from adding a second entry, setting the dot
    // again or sending the analytics twice.
    if (type == EBeautifyType::Background && std::ranges::count(UnlockBackGround, id) == 0) {
        UnlockBackGround.push_back(id);
        AddNewPrimp(id);
        AnalyticsManager::Instance().Send_GetBTBG(id);
    }
}

void ClientPlayerBeautify::SendBeautifySetting(uint32_t id, EBeautifyType type) {
    PATCHABLE(ClientPlayerBeautify::SendBeautifySetting, id, type);
    Net().SendMsgBeautifySetting(Masked, type, id, Bind(this, &ClientPlayerBeautify::OnBeautifySettingRes));
}

void ClientPlayerBeautify::OnBeautifySettingRes(const GameMsg_S2C_BeautifySettingRes& msg) {
    PATCHABLE(ClientPlayerBeautify::OnBeautifySettingRes, msg);
    // A refused reply ends here: the old choice stays in use and no event is fired.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Other types change no field here, but the event below is still fired for them.
    if (msg.m_nBeautifyType == EBeautifyType::NoteSkin) DanceSkinID = msg.m_nBeautifyID;
    if (msg.m_nBeautifyType == EBeautifyType::Background) EquipedBackGround = msg.m_nBeautifyID;
    Events().FireNow(this, BeautifySettingResEventArgs::Create());
}

void ClientPlayerBeautify::SendBeautifyBuy(uint32_t id, EBeautifyType type) {
    PATCHABLE(ClientPlayerBeautify::SendBeautifyBuy, id, type);
    Net().SendMsgBeautifyBuy(Masked, type, id, Bind(this, &ClientPlayerBeautify::OnBeautifyBuyRes));
}

void ClientPlayerBeautify::OnBeautifyBuyRes(const GameMsg_S2C_BeautifyBuyRes& msg) {
    PATCHABLE(ClientPlayerBeautify::OnBeautifyBuyRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The purchase only unlocks the item. Putting it to use takes a separate SendBeautifySetting.
    UnlockBeautify(msg.m_nBeautifyType, msg.m_nBeautifyID);
    Events().FireNow(this, BeautifyBuyResEventArgs::Create());
}

// The requested id travels with the callback, and the handler takes the equipped card from there,
// not from the reply. Each request thus carries its own id, even when a second one is sent before
// the first is answered.
void ClientPlayerBeautify::SendEquipAnimCard(uint32_t cardItemID) {
    PATCHABLE(ClientPlayerBeautify::SendEquipAnimCard, cardItemID);
    Net().SendMsgEquipAnimCard(Masked, cardItemID,
                               WithContext(Bind(this, &ClientPlayerBeautify::OnEquipAnimCardRes), cardItemID));
}

void ClientPlayerBeautify::OnEquipAnimCardRes(const GameMsg_S2C_EquipAnimCardRes& msg, uint32_t cardItemID) {
    PATCHABLE(ClientPlayerBeautify::OnEquipAnimCardRes, msg, cardItemID);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    EquipedAnimCardId = cardItemID;
    Events().FireNow(this, EquipAnimCardResEventArgs::Create());
}

bool ClientPlayerBeautify::OwnNoteSkin(uint32_t id) const {
    PATCHABLE(ClientPlayerBeautify::OwnNoteSkin, id);
    // Id 0 counts as owned even while the list is empty, so it needs no unlock.
    return id == 0 || std::ranges::count(OwnerNoteSkinID, id) != 0;
}

void ClientPlayerBeautify::AddNewPrimp(uint32_t id) {
    PATCHABLE(ClientPlayerBeautify::AddNewPrimp, id);
    newPrimpList.push_back(static_cast<uint8_t>(id));
    SetNewBackgroundDot(id, 1);
}

void ClientPlayerBeautify::RemoveNewPrimp(uint32_t id) {
    PATCHABLE(ClientPlayerBeautify::RemoveNewPrimp, id);
    // The dot is touched only when an entry was really erased, so a second call for the same id
    // does nothing.
    if (std::erase(newPrimpList, static_cast<uint8_t>(id)) != 0) SetNewBackgroundDot(id, 0);
}

// Starts from an empty list, which is also the result for a type other than the two handled. Each
// entry points to its table row and does not own it; backgrounds fill primpConfig and cards fill
// cardConfig, so read the one that matches primpType.
void ClientPlayerBeautify::GetAllPrimpByType(std::vector<PrimpData>& list, EPrimpType type) const {
    PATCHABLE(ClientPlayerBeautify::GetAllPrimpByType, list, type);
    list.clear();
    if (type == EPrimpType::Background) {
        for (const auto& row : Config_t_primp::Instance()->Array()) {
            const bool owned = std::ranges::count(UnlockBackGround, row.f_Index) != 0;
            list.push_back({.isCanBuy = row.IsCanBuy(),
                            .primpStatus = StatusOf(row.f_Index == EquipedBackGround, owned),
                            .primpType = type,
                            .primpConfig = &row});
        }
    } else if (type == EPrimpType::AnimCard) {
        for (const auto& row : Config_t_animation_card::Instance()->Array()) {
            // Only rows marked 1 are meant for the player's page; the others are left out even
            // when the bag holds the card.
            if (row.f_ShowInRoleInfo != 1) continue;
            const bool owned = ItemsView::CountOf(row.f_item) > 0;
            // Whether a card can be bought is asked of the mall by item id, while a background's
            // own row answers that. Until the mall has given its source, no card shows as for
            // sale.
            list.push_back({.isCanBuy = MallView::Sells(row.f_item),
                            .primpStatus = StatusOf(row.f_item == EquipedAnimCardId, owned),
                            .primpType = type,
                            .cardConfig = &row});
        }
    }
    // The order follows the numeric values of EPrimpStatus, so reordering that enum reorders the
    // list. Entries of equal status keep their table order because the sort is stable.
    std::ranges::stable_sort(list, {}, &PrimpData::primpStatus);
}

}  // namespace Modules::Client
