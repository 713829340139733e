#include "commons/items/ClientItem.h"
#include "commons/items/ItemEvents.h"
#include "commons/items/ItemMessages.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "net/NetworkModule.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

using UI::UIMessageMgr;

/// As long as the wait mask waits for other replies.
constexpr double kDecomposeTimeOutSeconds = 20;

}  // namespace

void ClientItem::SendUseItem(int64_t singleId, uint8_t count, uint8_t optional) {
    PATCHABLE(ClientItem::SendUseItem, singleId, count, optional);
    const ItemDataPtr stack = GetItemBySingleID(singleId);
    if (!stack) return;
    Net().SendMsgUseItem(Masked, singleId, count, optional,
                         WithContext(Bind(this, &ClientItem::UseItemResHandle), stack->ItemID(), count));
}

void ClientItem::UseItemResHandle(const GameMsg_S2C_Item_UseRes& msg, uint32_t itemId, uint8_t count) {
    PATCHABLE(ClientItem::UseItemResHandle, msg, itemId, count);
    if (msg.m_nMsgCode != 0) return UIMessageMgr::ShowMessageBoxOnlyOK(Localize(std::to_string(msg.m_nMsgCode)));
    Events().FireNow(this, UseItemResEventArgs::Create(itemId, count));
}

void ClientItem::PushMsgItemOpenGiftHandle(const GameMsg_S2C_Item_OpenGiftRes& msg) {
    PATCHABLE(ClientItem::PushMsgItemOpenGiftHandle, msg);
    Events().FireNow(this, OpenGiftResEventArgs::Create(msg.m_listItems));
}

void ClientItem::SendItemDecompose(const std::map<int64_t, uint8_t>& items) {
    PATCHABLE(ClientItem::SendItemDecompose, items);
    // No mask covers this request, and a second tap must not destroy twice as much.
    if (items.empty() || RefusesDecompose()) return;
    m_decomposeDeadline = Time::RealNow() + kDecomposeTimeOutSeconds;
    // Nothing of a request that was given up carries over to this one.
    m_stackYield.clear();
    Net().SendMsgItemDecompose(items, Bind(this, &ClientItem::ItemDecomposeRes));
}

bool ClientItem::RefusesDecompose() const {
    PATCHABLE(ClientItem::RefusesDecompose);
    if (Time::RealNow() >= m_decomposeDeadline) return false;
    UIMessageMgr::ShowMessageTips(Localize("上一次分解尚未完成"));
    return true;
}

void ClientItem::ItemDecomposeRes(const GameMsg_S2C_Item_DecomposeRes& msg) {
    PATCHABLE(ClientItem::ItemDecomposeRes, msg);
    m_decomposeDeadline = 0;
    // A refusal is told too, so that a window that waits for the answer stops waiting.
    std::vector<ItemInfo> stackYield = std::exchange(m_stackYield, {});
    if (msg.m_nMsgCode != 0) {
        UIMessageMgr::ShowMessageTips(Localize(std::to_string(msg.m_nMsgCode)));
        stackYield.clear();
    }
    Events().FireNow(this, ItemDecomposeResEventArgs::Create(msg.m_nMsgCode, std::move(stackYield)));
}

void ClientItem::SendMsgGetExpiredItems() {
    PATCHABLE(ClientItem::SendMsgGetExpiredItems);
    Net().SendMsgGetExpiredList(Bind(this, &ClientItem::GetExpiredItemsRes));
}

void ClientItem::GetExpiredItemsRes(const GameMsg_S2C_Item_GetExpiredListRes& msg) {
    PATCHABLE(ClientItem::GetExpiredItemsRes, msg);
    m_dicItemExpired = msg.m_mapExpiredItemList;
}

}  // namespace Modules::Client
