/*
 * Drives a one-time gift window whose single button acts by the state held in m_state. SetConfirm
 * is the one place that sets m_state together with the button's text; it runs at each opening with
 * the state from ClientVip, and again with the state that a GetChargeInfoResEventArgs carries.
 * OnClickConfirm only reads that state: it leads to the charge page, sends the claim, or does
 * nothing. A sent claim changes nothing here by itself, since the button and the reward window
 * both follow from events. RewardConfig feeds both the cells of this window and the reward window.
 */
#include "features/vip/ui/UI_FirstRechargeWnd.h"

#include "commons/function/FunctionOpen.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_rechargefirst.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/Listener.h"
#include "features/vip/ClientVip.h"
#include "features/vip/VipEvents.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

WINDOW(UI_FirstRechargeWnd, ui_first_recharge);

namespace {

constexpr std::string_view kActivityPictures = "Activity/";

// The lambdas read ClientVip when they are called, so the entry follows the state: under
// NoRecharge it is open without a hint, under NoGetReward it is open with one, and under Close it
// is neither.
const HUDEntry kEntry =
    HUDEntry::Of(HUDIconEnum::hud_first_recharge,
                 {.open = [] { UI_FirstRechargeWnd::CreateUI(); },
                  .isActivityOpen = [] { return Clients().CVip().CurType() != FirstRechargeType::Close; },
                  .hint = [] { return Clients().CVip().CurType() == FirstRechargeType::NoGetReward; }});

}  // namespace

void UI_FirstRechargeWnd::CreateUI() {
    PATCHABLE_STATIC(UI_FirstRechargeWnd::CreateUI);
    UIManager::ShowUISync(FlagOf<UI_FirstRechargeWnd>());
}

void UI_FirstRechargeWnd::InitWndOnAwake() {
    PATCHABLE(UI_FirstRechargeWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    if (CloseBtn) WhenClicked(CloseBtn, Bind(this, &UI_FirstRechargeWnd::Close));
    WhenClicked(ConfirmBtn, Bind(this, &UI_FirstRechargeWnd::OnClickConfirm));
    // The layout fixes how many gifts can be shown, one for each child of the root. The cells
    // start hidden, and ShowItems turns on those it fills.
    for (int i = 0; i < ItemCellRoot->ChildCount(); ++i) {
        m_itemCells.push_back(GoodsItemCtrl::Create(ItemCellRoot->Child(i)));
        m_itemCells.back()->Hide();
    }
}

void UI_FirstRechargeWnd::Listen(Listening& on) {
    PATCHABLE(UI_FirstRechargeWnd::Listen, on);
    on.Event(Bind(this, &UI_FirstRechargeWnd::OnGetChargeInfo));
    // The handler takes no argument, so the event type has to be named here; the line above gets
    // it from its handler's parameter.
    on.Event<Event::GetFirstRechargeRewardEventArg>(Bind(this, &UI_FirstRechargeWnd::OnGetFirstRechargeReward));
}

std::string UI_FirstRechargeWnd::RewardConfig() {
    PATCHABLE_STATIC(UI_FirstRechargeWnd::RewardConfig);
    // Only the first row of the table counts, for the gift as for the picture in OnShowWnd.
    const auto& row = Config_t_rechargefirst::Instance()->First();
    switch (LocalSex()) {
        case SexType::Boy: return row.f_MaleRewardItem;
        case SexType::Girl: return row.f_FeMaleRewardItem;
        default: return {};
    }
}

void UI_FirstRechargeWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_FirstRechargeWnd::OnShowWnd, data);
    ShowItems();
    SetConfirm(Clients().CVip().CurType());
    const std::string& picture = Config_t_rechargefirst::Instance()->First().f_pic;
    if (!picture.empty()) mKV->Show(picture, kActivityPictures);
    UIPanelBase::OnShowWnd(data);
}

void UI_FirstRechargeWnd::ShowItems() {
    PATCHABLE(UI_FirstRechargeWnd::ShowItems);
    const std::string config = RewardConfig();
    if (config.empty()) return Log::Error("首充奖励配置消失");
    const std::vector<ItemInfo> items = Utility::ConvertExcel::ParseRewards(config);
    // The shorter list sets the limit: six gifts in four cells show the first four, and three
    // gifts leave the fourth cell hidden.
    for (size_t i = 0; i < std::min(items.size(), m_itemCells.size()); ++i) {
        m_itemCells[i]->GetNode().SetActive(true);
        m_itemCells[i]->Show(items[i], true, {}, EGoodItemIconType::Square);
    }
}

void UI_FirstRechargeWnd::SetConfirm(FirstRechargeType state) {
    PATCHABLE(UI_FirstRechargeWnd::SetConfirm, state);
    // This test comes before the assignment, so m_state keeps its old value when the button or its
    // label is absent.
    if (!ConfirmBtn || !ConfirmText) return Log::Error("领取按钮丢东西了");
    m_state = state;
    const auto tint = ConfirmBtn->GetComponent<Widget>();
    switch (state) {
        case FirstRechargeType::NoRecharge:
            ConfirmText->SetText(Localize("充值"));
            if (tint) tint->SetColor(Color::kWhite);
            break;
        case FirstRechargeType::NoGetReward:
            ConfirmText->SetText(Localize("领取奖励"));
            if (tint) tint->SetColor(Color::kWhite);
            break;
        case FirstRechargeType::Close:
            ConfirmText->SetText(Localize("已获得"));
            if (tint) tint->SetColor(Color::kBlack);
            break;
    }
}

void UI_FirstRechargeWnd::OnClickConfirm() {
    PATCHABLE(UI_FirstRechargeWnd::OnClickConfirm);
    switch (m_state) {
        case FirstRechargeType::NoRecharge:
            Log::Info("跳转充值");
            // The window closes first, so that the charge page does not open underneath it.
            Close();
            FunctionOpen::Instance().OpenFunction("hud_charge");
            break;
        // m_state stays NoGetReward until an event brings the new state, so the button's text does
        // not change on the click itself.
        case FirstRechargeType::NoGetReward: Clients().CVip().SendGetFirstChargeReward(); break;
        case FirstRechargeType::Close: break;
    }
}

// The gift is shown once it is taken; any other change of the state only redraws the button.
void UI_FirstRechargeWnd::OnGetChargeInfo(const Event::GetChargeInfoResEventArgs& event) {
    PATCHABLE(UI_FirstRechargeWnd::OnGetChargeInfo, event);
    SetConfirm(event.CurType);
}

void UI_FirstRechargeWnd::OnGetFirstRechargeReward() {
    PATCHABLE(UI_FirstRechargeWnd::OnGetFirstRechargeReward);
    // Parsed from the same text as the cells, but not cut to their number, so gifts beyond the
    // last cell are listed here too.
    UI_ItemRewardWnd::CreateWnd(Utility::ConvertExcel::ParseRewards(RewardConfig()));
}

void UI_FirstRechargeWnd::OnHideWnd() {
    PATCHABLE(UI_FirstRechargeWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // ShowItems only turns cells on. Without this, a later opening with fewer gifts, or with none,
    // would still show the old ones.
    for (const Handle<GoodsItemCtrl>& cell : m_itemCells) cell->Hide();
    mKV->Clear();
}

}  // namespace Modules::UI
