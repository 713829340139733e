/*
 * Shows a list of purchasable packages as pooled cells and keeps the remaining purchases of each
 * current while the panel is open. `Show` gives each package a cell, which copies its data and
 * draws itself from that copy. A tap on a cell only sends a charge check; the count moves when the
 * charge event arrives, is matched to a cell by recharge id and raises the number in the cell's
 * own copy. `Hide` undoes `Show`, and `Show` calls it first when the panel is already filled.
 */
#include "features/activity/designerstore/ui/UI_GiftStore.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ClientLogin.h"
#include "features/vip/ClientVip.h"
#include "features/vip/VipEvents.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {

using namespace Event;

int32_t GiftStoreItemInfo::LeftTimes() const {
    PATCHABLE(GiftStoreItemInfo::LeftTimes);
    // Widened to signed 64 bits before subtracting: with 3 allowed and 5 made, the unsigned
    // difference would wrap to a huge number, while this gives -2 and so 0.
    const int64_t left = int64_t{m_nMaxTime} - int64_t{m_nCurTime};
    return left > 0 ? static_cast<int32_t>(left) : 0;
}

// ---- One package

REFLECT(UI_GiftStoreItem);

void UI_GiftStoreItem::OnCreate() {
    PATCHABLE(UI_GiftStoreItem::OnCreate);
    WhenClicked(m_btnCharge, Bind(this, &UI_GiftStoreItem::OnClickCharge));
}

void UI_GiftStoreItem::InitItem(const GiftStoreItemInfo& info) {
    PATCHABLE(UI_GiftStoreItem::InitItem, info);
    DataInfo = info;
    GetNode().SetName("gift" + std::to_string(info.m_nRechargeID));
    RefreshInfo();
}

void UI_GiftStoreItem::RefreshInfo() {
    PATCHABLE(UI_GiftStoreItem::RefreshInfo);
    m_txtTitle->SetText(DataInfo.m_strTitle);
    m_txtDiscount->SetText(DataInfo.m_strDiscount);
    m_txtPayValue->SetText(DataInfo.m_strShowPrice);
    m_picBackGround->Show(DataInfo.m_strBackGroundName, DataInfo.m_strBackGroundFolder);
    RefreshLimitCount();
    RefreshRewardItems();
}

void UI_GiftStoreItem::RefreshLimitCount() {
    PATCHABLE(UI_GiftStoreItem::RefreshLimitCount);
    const int32_t left = DataInfo.LeftTimes();
    // A reused cell takes its whole look from this package.
    mLimitBuyCount->GetNode().SetActive(left > 0);
    m_btnCharge->SetColor(left > 0 ? Color::kWhite : Color::kBlack);
    if (left > 0) mLimitBuyCount->SetText(Utility::Text::FormatLocalized("剩余购买次数:[ff559d]{0}[-]", left));
}

void UI_GiftStoreItem::RefreshRewardItems() {
    PATCHABLE(UI_GiftStoreItem::RefreshRewardItems);
    if (m_arrItems.empty()) return;
    // All slots go off first, so a reused cell that held four rewards and now gets two does not
    // keep the last two.
    for (const Handle<GoodsItemCtrl>& slot : m_arrItems) {
        if (slot) slot->GetNode().SetActive(false);
    }
    const std::vector<ItemInfo>& rewards = DataInfo.m_listRewardItems;
    const size_t shown = std::min(rewards.size(), m_arrItems.size());
    for (size_t i = 0; i < shown; ++i) {
        if (!m_arrItems[i]) continue;
        m_arrItems[i]->GetNode().SetActive(true);
        m_arrItems[i]->Show(rewards[i], true, {}, EGoodItemIconType::Square);
    }
    if (rewards.size() <= m_arrItems.size()) m_Grid->Reposition();
}

// Hides the reward items only; the texts and the background stay until the next `InitItem`
// overwrites them.
void UI_GiftStoreItem::Clear() {
    PATCHABLE(UI_GiftStoreItem::Clear);
    for (const Handle<GoodsItemCtrl>& slot : m_arrItems) {
        if (slot) slot->Hide();
    }
}

void UI_GiftStoreItem::OnClickCharge() {
    PATCHABLE(UI_GiftStoreItem::OnClickCharge);
    // Also with nothing left: the store's refusal tells the player.
    Clients().CVip().SendCheckCharge(DataInfo.m_nRechargeID, Client::ClientLogin::DeviceID(), false);
}

// ---- The panel

REFLECT(UI_GiftStore);

void UI_GiftStore::OnCreate() {
    PATCHABLE(UI_GiftStore::OnCreate);
    m_poolCell =
        MonoPool<UI_GiftStoreItem>(Handle<UI_GiftStoreItem>(m_preItem), Handle<Node>(m_Grid->GetNode()), &GetNode());
    m_preItem->GetNode().SetActive(false);
    WhenClicked(m_btnClose, Bind(this, &UI_GiftStore::Hide));
    WhenClicked(m_btnMaskClose, Bind(this, &UI_GiftStore::Hide));
}

void UI_GiftStore::Show(const std::vector<GiftStoreItemInfo>& infos) {
    PATCHABLE(UI_GiftStore::Show, infos);
    // A filled panel is emptied first, so that each subscription below is paired with one
    // unsubscription and the old cells go back to the pool.
    if (m_hasInit) Hide();
    Events().Subscribe(Bind(this, &UI_GiftStore::OnEventRefreshCell));
    for (const GiftStoreItemInfo& info : infos) {
        UI_GiftStoreItem& cell = m_poolCell.GetOne();
        cell.InitItem(info);
        m_dicInfos.insert_or_assign(info.m_nRechargeID, info);
        // When two packages share a recharge id both get a cell, but the maps keep the later one,
        // so a purchase updates only that cell.
        m_dicItems.insert_or_assign(info.m_nRechargeID, Handle<UI_GiftStoreItem>(cell));
    }
    m_Grid->Reposition();
    m_hasInit = true;
    GetNode().SetActive(true);
}

void UI_GiftStore::Hide() {
    PATCHABLE(UI_GiftStore::Hide);
    GetNode().SetActive(false);
    if (!m_hasInit) return;
    // Lowered here so that a second `Hide` stops at the check above.
    m_hasInit = false;
    Events().Unsubscribe(Bind(this, &UI_GiftStore::OnEventRefreshCell));
    m_dicInfos.clear();
    m_dicItems.clear();
    // The cells are cleared while the pool still lists them, before `FreeAll` takes them back.
    for (const Handle<UI_GiftStoreItem>& cell : m_poolCell.ListData()) {
        if (cell) cell->Clear();
    }
    m_poolCell.FreeAll();
}

void UI_GiftStore::OnEventRefreshCell(const ChargeCallBackDesignerstoreArgs& event) {
    PATCHABLE(UI_GiftStore::OnEventRefreshCell, event);
    const auto cell = m_dicItems.find(event.m_nRechargeID);
    if (cell == m_dicItems.end() || !cell->second) return;
    // A reference into the cell, so the increment reaches the copy that `RefreshLimitCount` draws
    // from: with 3 allowed, going from 1 made to 2 leaves the label at 1.
    GiftStoreItemInfo& info = cell->second->DataInfo;
    ++info.m_nCurTime;
    m_dicInfos.insert_or_assign(event.m_nRechargeID, info);
    cell->second->RefreshLimitCount();
    UI_ItemRewardWnd::CreateWnd(info.m_listRewardItems);
}

}  // namespace Modules::UI
