// The pyramid's gift packs, one cell a frame from the pool as the panel is made ready, each bought through the store of
// real money and told by the purchase that it bought it.
#include "features/activity/pyramid/ui/PyramidGiftPanel.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_pyramid_gift.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/pyramid/PyramidView.h"
#include "features/login/ClientLogin.h"
#include "features/vip/ClientVip.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr std::string_view kBackgroundFolder = "Activity/";

// Null for a cell without a gift, before the gifts are built, and for an id the current list
// lacks. Use the result at once and do not store it, as InitPyramidConfig replaces the dictionary
// it points into.
const PyramidGiftInfo* GiftOf(std::optional<uint32_t> id) {
    const auto* gifts = PyramidView::PyramidGiftInfoDic();
    if (!id || !gifts) return nullptr;
    const auto found = gifts->find(*id);
    return found == gifts->end() ? nullptr : &found->second;
}

}  // namespace

REFLECT(PyramidGiftCell);
REFLECT(PyramidGiftPanel);

// ---- A gift

void PyramidGiftCell::OnCreate() {
    PATCHABLE(PyramidGiftCell::OnCreate);
    // Bound to the cell and not to a gift: the handler reads mInfo at the click, so a reused cell
    // needs no new binding.
    WhenClicked(mBtnCharge, Bind(this, &PyramidGiftCell::OnClickCharge));
}

void PyramidGiftCell::SetRewardInfo(uint32_t giftId) {
    PATCHABLE(PyramidGiftCell::SetRewardInfo, giftId);
    // Set before the two calls below, which find the gift through it.
    mInfo = giftId;
    GetNode().SetName("gift" + std::to_string(giftId));
    SetStaticInfo();
    SetLimitBuyCount();
}

void PyramidGiftCell::SetStaticInfo() {
    PATCHABLE(PyramidGiftCell::SetStaticInfo);
    const PyramidGiftInfo* gift = GiftOf(mInfo);
    if (!gift) return;
    mTitle->SetText(gift->Config->f_Title());
    mDiscount->SetText(gift->Config->f_Discount);
    // A gift without a product shows an empty price instead of the one left by the cell's last
    // gift.
    mCostLab->SetText(gift->RechargeConfig ? gift->RechargeConfig->f_ShowPrice : std::string());
    if (!gift->RechargeConfig)
        Log::Error("pyramid gift {}: no product {}", gift->Config->f_ID, gift->Config->f_RechargeID);
    mTextureCtrl->Show("pyramid_gift_bg_" + std::to_string(gift->Config->f_GiftLevel), kBackgroundFolder);
    // A reused cell shows only this gift's contents.
    const std::vector<ItemInfo> rewards = gift->RewardInfoList();
    // With four icons and two rewards, icons 0 and 1 are filled and 2 and 3 switched off. Rewards
    // beyond the last icon are not shown.
    for (size_t i = 0; i < mRewardList.size(); ++i) {
        if (!mRewardList[i]) continue;
        const bool shown = i < rewards.size();
        mRewardList[i]->GetNode().SetActive(shown);
        if (shown) mRewardList[i]->Show(rewards[i], true, {}, EGoodItemIconType::Square);
    }
}

// A limit of 3 with 1 bought shows 2 left; an unlimited gift hides the label. The button's colour
// depends on the same count, so it is refreshed here too.
void PyramidGiftCell::SetLimitBuyCount() {
    PATCHABLE(PyramidGiftCell::SetLimitBuyCount);
    const PyramidGiftInfo* gift = GiftOf(mInfo);
    if (!gift) return;
    const bool limited = gift->GiftType() == EPramidGiftType::Limit;
    mLimitBuyCount->GetNode().SetActive(limited);
    if (limited)
        mLimitBuyCount->SetText(Utility::Text::FormatLocalized("剩余购买次数:[ff559d]{0}[-]", gift->LeftToBuy()));
    SetBuyBtn();
}

void PyramidGiftCell::SetBuyBtn() {
    PATCHABLE(PyramidGiftCell::SetBuyBtn);
    const PyramidGiftInfo* gift = GiftOf(mInfo);
    if (!gift) return;
    // The type has to be asked as well, since LeftToBuy is also 0 for a gift without a limit.
    // Black is a look only: the button still takes clicks.
    const bool soldOut = gift->GiftType() == EPramidGiftType::Limit && gift->LeftToBuy() == 0;
    mBtnCharge->SetColor(soldOut ? Color::kBlack : Color::kWhite);
}

void PyramidGiftCell::OnClickCharge() {
    PATCHABLE(PyramidGiftCell::OnClickCharge);
    // Every gift is sold here, sold out or not: the store's refusal says why.
    if (const PyramidGiftInfo* gift = GiftOf(mInfo))
        Clients().CVip().SendCheckCharge(gift->Config->f_RechargeID, Client::ClientLogin::DeviceID(), false);
}

void PyramidGiftCell::RefRewardInfo() {
    PATCHABLE(PyramidGiftCell::RefRewardInfo);
    if (!mInfo) return;
    SetStaticInfo();
    SetLimitBuyCount();
}

// Counts nothing itself. The number left comes from the activity's record, so the purchase has to
// be booked there before this is called. Another gift's recharge leaves the cell as it is.
bool PyramidGiftCell::SetLimitCount(uint32_t rechargeId) {
    PATCHABLE(PyramidGiftCell::SetLimitCount, rechargeId);
    const PyramidGiftInfo* gift = GiftOf(mInfo);
    if (!gift || gift->Config->f_RechargeID != rechargeId) return false;
    SetLimitBuyCount();
    UI_ItemRewardWnd::CreateWnd(gift->RewardInfoList());
    return true;
}

void PyramidGiftCell::Clear() {
    PATCHABLE(PyramidGiftCell::Clear);
    for (const Handle<GoodsItemCtrl>& icon : mRewardList) {
        if (icon) icon->GetNode().SetActive(false);
    }
    mTextureCtrl->Clear();
    // From here on GiftOf finds nothing for this cell, so a late click or refresh does nothing.
    mInfo.reset();
}

// ---- The panel

void PyramidGiftPanel::OnAwake() {
    PATCHABLE(PyramidGiftPanel::OnAwake);
    WhenClicked(mBtnClose, Bind(this, [this] { ShowPanel(false); }));
    // The pool leaves the cells' activity to the panel, which switches each on once it is filled.
    m_poolCell =
        MonoPool<PyramidGiftCell>(Handle<PyramidGiftCell>(mDemoCell), Handle<Node>(mCellList->GetNode()), {}, false);
    // The demo cell is the pattern for the pool's cells and is not shown itself.
    mDemoCell->GetNode().SetActive(false);
}

// Switches the group's root and nothing more; filling the cells goes on while the panel is hidden.
void PyramidGiftPanel::ShowPanel(bool show) {
    PATCHABLE(PyramidGiftPanel::ShowPanel, show);
    mGroupRoot->SetActive(show);
}

// Filling starts with the panel still hidden, ahead of the player opening it.
void PyramidGiftPanel::InitPanel() {
    PATCHABLE(PyramidGiftPanel::InitPanel);
    ShowPanel(false);
    InitCellList();
}

void PyramidGiftPanel::InitCellList() {
    PATCHABLE(PyramidGiftPanel::InitCellList);
    if (!mDemoCell) return;
    // Two fills running side by side would each take a cell for the same gift. Cells already
    // handed out stay so; Clear is what gives them back.
    m_filling.Stop();
    m_filling = StartRoutine(FillCells());
}

Routine PyramidGiftPanel::FillCells() {
    PATCHABLE_ROUTINE(PyramidGiftPanel::FillCells);
    const auto* gifts = PyramidView::PyramidGiftInfoDic();
    if (!gifts) co_return;
    std::vector<uint32_t> ids;
    // The ids are copied because the loop below waits between gifts, and the dictionary may be
    // rebuilt meanwhile, which would invalidate an iterator into it.
    for (const auto& [id, gift] : *gifts) ids.push_back(id);
    for (const uint32_t id : ids) {
        PyramidGiftCell& cell = m_poolCell.GetOne();
        cell.SetRewardInfo(id);
        // The cell is filled while inactive and appears after the end of the frame, so six gifts
        // are spread over six frames.
        co_await EndOfFrame();
        cell.GetNode().SetActive(true);
    }
    // Laid out once, when the last cell is active.
    mCellList->Reposition();
}

void PyramidGiftPanel::Clear() {
    PATCHABLE(PyramidGiftPanel::Clear);
    // Stopped first, or the routine would go on taking cells from the pool after they are freed
    // below.
    m_filling.Stop();
    for (const Handle<PyramidGiftCell>& cell : m_poolCell.ListData()) {
        if (!cell) continue;
        cell->Clear();
        cell->GetNode().SetActive(false);
    }
    m_poolCell.FreeAll();
    ShowPanel(false);
}

// Each cell compares the recharge with its own gift, so no search is needed here; a match also
// opens the window with its contents.
void PyramidGiftPanel::RefList(uint32_t rechargeId) {
    PATCHABLE(PyramidGiftPanel::RefList, rechargeId);
    for (const Handle<PyramidGiftCell>& cell : m_poolCell.ListData()) {
        if (cell) cell->SetLimitCount(rechargeId);
    }
}

// Renews the cells that exist, by their ids; it adds none for gifts that are new in the list.
void PyramidGiftPanel::RefAllCell() {
    PATCHABLE(PyramidGiftPanel::RefAllCell);
    for (const Handle<PyramidGiftCell>& cell : m_poolCell.ListData()) {
        if (cell) cell->RefRewardInfo();
    }
}

}  // namespace Modules::UI
