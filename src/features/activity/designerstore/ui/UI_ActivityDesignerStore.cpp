// The designer store's window: a tab per pool, and for the pool chosen its pictures, its special rewards with a tick on
// those won, the draws left before the guarantee, the owned price item and gems, and the single and ten-draw buttons.
// A draw plays a card coloured by its best reward, then the reward window; the gift packages open over the page.

#include "features/activity/designerstore/ui/UI_ActivityDesignerStore.h"

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_designerstore_gift.h"
#include "data/tables/Config_t_help.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/designerstore/ClientActivityDesignerStore.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "features/activity/designerstore/DesignerStoreView.h"
#include "features/activity/designerstore/ui/UI_ActivityDesignerToggleGroup.h"
#include "features/activity/designerstore/ui/UI_GiftStore.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "resources/DecodingAhead.h"
#include "resources/loaders/ImageLoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Client;
using namespace Event;
using PoolData = ClientActivityDesignerStore::PoolData;

namespace {

// Indexed by group: the first card is for a single reward, the second for any other number.
constexpr std::array<std::string_view, 2> kBuyResultGroup = {"Xz/choujiangka_1", "Xz/choujiangka_2"};
// Indexed by the value that ResultColor returns, so the order here and the numbers there must
// change together. Each is appended to a group's path, as in "Xz/choujiangka_2/Dummy001/Jin".
constexpr std::array<std::string_view, 3> kBuyResultColor = {"/Dummy001/bai", "/Dummy001/Zi", "/Dummy001/Jin"};
constexpr std::string_view kResultEffect = "MoFaShu_choujiang";
constexpr std::string_view kResultEffectFolder = "LuckyClub_UI/";
constexpr std::string_view kGiftEffect = "LiBao_AnJian";
constexpr std::string_view kGiftEffectFolder = "Icon_UI/";
constexpr float kSpecialItemScale = 0.8f;
/// The card stays this long after its animation before the reward window comes.
constexpr float kAfterAnimation = 0.5f;
constexpr std::string_view kRoleFolder = "Activity/";
// A tab's picture is named after its pool's role picture with this ending, and lies in the same
// folder.
constexpr std::string_view kTabSuffix = "_tab";

}  // namespace

WINDOW(UI_ActivityDesignerStore, ui_activity_designerstore);

// ---- A special reward

REFLECT(UI_ActivityDesignerStoreSpecialItem);

void UI_ActivityDesignerStoreSpecialItem::InitItem(const ItemInfo& item) {
    PATCHABLE(UI_ActivityDesignerStoreSpecialItem::InitItem, item);
    m_Item->GetNode().SetActive(true);
    m_Item->Show(item, true, {}, EGoodItemIconType::Square);
    // Cells are reused from the pool, so a tick left from an earlier reward has to be taken off;
    // OnRefreshGotHook sets the right ones afterwards.
    EnableHook(false);
}

void UI_ActivityDesignerStoreSpecialItem::EnableHook(bool isEnable) {
    PATCHABLE(UI_ActivityDesignerStoreSpecialItem::EnableHook, isEnable);
    m_objHook->SetActive(isEnable);
}

// Hides what InitItem showed; ReleaseSpecialItems calls it on each cell before the cells go back
// to the pool.
void UI_ActivityDesignerStoreSpecialItem::ReleaseItem() {
    PATCHABLE(UI_ActivityDesignerStoreSpecialItem::ReleaseItem);
    m_Item->Hide();
}

// ---- The window

void UI_ActivityDesignerStore::CreateWnd() {
    PATCHABLE_STATIC(UI_ActivityDesignerStore::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_ActivityDesignerStore>());
}

// The best label among the rewards, as an index into kBuyResultColor. Labels 0, 1, 0 give 1; a 2
// anywhere ends the search at once; other labels and an empty list leave 0. A reward without an
// item row is logged and does not count.
int32_t UI_ActivityDesignerStore::ResultColor(const std::vector<ItemInfo>& rewards) {
    PATCHABLE_STATIC(UI_ActivityDesignerStore::ResultColor, rewards);
    int32_t color = 0;
    for (const ItemInfo& reward : rewards) {
        const auto item = Common::Config_t_item::Instance()->GetConfig(reward.m_nItemID);
        if (!item) {
            Log::Error("UI_ActivityDesignerStore ItorShowResult, Item_t_item can not be null. ID: {}",
                       reward.m_nItemID);
            continue;
        }
        if (item->f_LabelType == 2) return 2;
        if (item->f_LabelType == 1) color = 1;
    }
    return color;
}

void UI_ActivityDesignerStore::InitWndOnAwake() {
    PATCHABLE(UI_ActivityDesignerStore::InitWndOnAwake);
    WhenClicked(m_objClose, Bind(this, &UI_ActivityDesignerStore::Close));
    WhenClicked(m_objBuyDiamond, Bind(this, &UI_ActivityDesignerStore::OnClickBuyDiamond));
    WhenClicked(m_objShowRewardList, Bind(this, &UI_ActivityDesignerStore::OnClickRewardList));
    WhenClicked(m_objBuyGiftPackage, Bind(this, &UI_ActivityDesignerStore::OnClickBuyGiftPackage));
    WhenClicked(m_objClickOne, Bind(this, &UI_ActivityDesignerStore::OnClickOne));
    WhenClicked(m_objClickTen, Bind(this, &UI_ActivityDesignerStore::OnClickTen));
    WhenClicked(m_btnHelper, Bind(this, &UI_ActivityDesignerStore::OnClickHelper));
    // Cells are made from m_preSpecialItem under the grid's node, so the grid can lay them out.
    m_poolSpecialReward =
        MonoPool<UI_ActivityDesignerStoreSpecialItem>(Handle<UI_ActivityDesignerStoreSpecialItem>(m_preSpecialItem),
                                                      Handle<Node>(m_gridSpecialReward->GetNode()), &GetNode());
    // The model itself stays out of sight; otherwise it would stand in the grid as one reward too
    // many.
    m_preSpecialItem->GetNode().SetActive(false);
}

void UI_ActivityDesignerStore::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityDesignerStore::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The backdrop may still be on from last time: hiding the window stops ItorShowResult before
    // it reaches its own switch-off.
    m_objBuyResultBG->SetActive(false);
    m_GiftStore->Hide();
    DecodePicturesAhead();
}

// The tabs' pictures and the first page's decode side by side while the window waits for them, and its showing loads
// them in the call from what was decoded.
void UI_ActivityDesignerStore::DecodePicturesAhead() {
    PATCHABLE(UI_ActivityDesignerStore::DecodePicturesAhead);
    // Work left from an earlier showing is dropped before new work starts.
    m_picturesAhead.clear();
    std::vector<std::pair<std::string_view, std::string>> pictures;
    for (const uint8_t id : Clients().CDesignerStore().ListSort()) {
        const PoolData* pool = Clients().CDesignerStore().GetPoolData(id);
        if (!pool) continue;
        // True for the first pool found alone, so the large page pictures are decoded for one pool
        // and the tab pictures for all of them.
        if (pictures.empty()) {
            pictures.emplace_back(UIDefined::Str_BGTxFolderName, pool->StrBGUI);
            pictures.emplace_back(kRoleFolder, pool->StrBGRole);
        }
        pictures.emplace_back(kRoleFolder, pool->StrBGRole + std::string(kTabSuffix));
    }
    std::vector<std::string> paths;
    for (const auto& [folder, name] : pictures) {
        if (name.empty()) continue;
        const ImageAssetBundleItem picture(folder, name);
        std::string path = picture.FullPath();
        // Pools may share a picture; each path is decoded once.
        if (std::ranges::find(paths, path) != paths.end()) continue;
        // The entries have to stay alive until OnReadShow has set up the tabs, which is where they
        // are let go; OnHideWnd drops them if the window closes sooner.
        m_picturesAhead.push_back(std::make_unique<DecodingAhead>(path, typeid(Texture), name));
        paths.push_back(std::move(path));
    }
}

Routine UI_ActivityDesignerStore::OnShowWndCoroutine() {
    PATCHABLE_ROUTINE(UI_ActivityDesignerStore::OnShowWndCoroutine);
    co_await UIPanelBase::OnShowWndCoroutine();
    // With nothing to decode the list is empty, all_of is true and the window does not wait.
    co_await Until([this] { return std::ranges::all_of(m_picturesAhead, &DecodingAhead::IsDone); });
}

void UI_ActivityDesignerStore::OnReadShow() {
    PATCHABLE(UI_ActivityDesignerStore::OnReadShow);
    UIPanelBase::OnReadShow();
    mGiftBtnEffectRoot->Show(std::string(kGiftEffect), kGiftEffectFolder, false, true);
    std::vector<UI_ActivityDesignerToggleGroup::OneInfo> tabs;
    for (const uint8_t id : Clients().CDesignerStore().ListSort()) {
        const PoolData* pool = Clients().CDesignerStore().GetPoolData(id);
        if (!pool) continue;
        // The picture name is put together as in DecodePicturesAhead; if the two differed, the tab
        // would load a picture that was not decoded ahead.
        tabs.push_back({id, pool->StrTitle, pool->StrBGRole + std::string(kTabSuffix)});
    }
    m_tabGroup->Init(tabs, Bind(this, &UI_ActivityDesignerStore::OnSelectPool));
    // Released after the tabs are set up, not before, so that their pictures can still be taken
    // from the decoded ones.
    m_picturesAhead.clear();
}

void UI_ActivityDesignerStore::Listen(Listening& on) {
    PATCHABLE(UI_ActivityDesignerStore::Listen, on);
    on.Event<RefreshGemEventArgs>(Bind(this, &UI_ActivityDesignerStore::OnRefreshGem));
    // The event type comes from the handler's parameter here; the other two handlers take no
    // argument, so their types are spelled out.
    on.Event(Bind(this, &UI_ActivityDesignerStore::OnMsg_BuyCallBack));
    on.Event<RefreshDesignerStoreResEventArgs>(Bind(this, &UI_ActivityDesignerStore::OnRefreshResCount));
}

void UI_ActivityDesignerStore::OnHideWnd() {
    PATCHABLE(UI_ActivityDesignerStore::OnHideWnd);
    // Stopped first, since the routine works on the effect and nodes that are let go below.
    m_itorShowResult.Stop();
    // The stopped routine can no longer see this flag, so it is reset by hand.
    m_isWaitingResult = false;
    m_effBuyResult->Clear();
    // The empty handle makes the next draw load the effect again and look up its nodes afresh; the
    // handles below point into the cleared effect and go with it.
    m_objBuyResultEff = {};
    m_aniBuyResult = {};
    m_aniBuyResultNode = {};
    m_objBuyResultEffColor = {};
    m_picBG1->Clear();
    m_picBG2->Clear();
    ReleaseSpecialItems();
    m_GiftStore->Hide();
    mGiftBtnEffectRoot->Clear();
    m_tabGroup->Release();
    // From here OnePool gives null, and the refreshes and clicks that rely on it do nothing.
    m_onePoolId.reset();
    m_picturesAhead.clear();
    UIPanelBase::OnHideWnd();
}

// Looked up by id at each use, since the store rebuilds its pools and a kept pointer would then
// dangle.
const PoolData* UI_ActivityDesignerStore::OnePool() const {
    PATCHABLE(UI_ActivityDesignerStore::OnePool);
    return m_onePoolId ? Clients().CDesignerStore().GetPoolData(*m_onePoolId) : nullptr;
}

void UI_ActivityDesignerStore::OnSelectPool(uint8_t poolId) {
    PATCHABLE(UI_ActivityDesignerStore::OnSelectPool, poolId);
    // Set before the refresh, which finds its pool through this id.
    m_onePoolId = poolId;
    RefreshPage();
}

void UI_ActivityDesignerStore::RefreshPage() {
    PATCHABLE(UI_ActivityDesignerStore::RefreshPage);
    const PoolData* pool = OnePool();
    // The 0 merely fills the log line when no pool is chosen.
    if (!pool) return Log::Error("UI_ActivityDesignerStore RefreshPage, no pool {}", m_onePoolId.value_or(0));
    const std::string oneIcon = Utility::Text::GetCurrencyIconNameByCommonAtlas(pool->ItemOnePrice.m_nItemID);
    m_iconResCount->SetSpriteName(oneIcon);
    m_picIconOne->SetSpriteName(oneIcon);
    // Each draw button shows the item that it is paid in.
    m_picIconTen->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(pool->ItemTenPrice.m_nItemID));
    m_txtPayValueOne->SetText("x" + std::to_string(pool->ItemOnePrice.m_nCount));
    m_txtPayValueTen->SetText("x" + std::to_string(pool->ItemTenPrice.m_nCount));
    m_picBG1->Show(pool->StrBGUI, UIDefined::Str_BGTxFolderName);
    m_picBG2->Show(pool->StrBGRole, kRoleFolder);

    // The previous pool's cells go back first; otherwise its rewards would stay in the grid and
    // shift the places that the ticks rely on.
    ReleaseSpecialItems();
    // Cells are taken in the list's order, so cell i shows special reward i. The won places count
    // on this.
    for (size_t i = 0; i < pool->ListUltimateRewards.size(); ++i) {
        UI_ActivityDesignerStoreSpecialItem& cell = m_poolSpecialReward.GetOne();
        cell.GetNode().SetLocalScale(Vec3(kSpecialItemScale));
        cell.InitItem(pool->ListUltimateRewards[i]);
        cell.GetNode().SetName(std::to_string(i));
    }
    // Needs the cells just made: it ticks them by their place.
    OnRefreshGotHook();
    // Laid out once all cells are filled and scaled.
    m_gridSpecialReward->Reposition();
    OnRefreshResCount();
    OnRefreshGem();
    OnRefreshWaitCount();
}

void UI_ActivityDesignerStore::ReleaseSpecialItems() {
    PATCHABLE(UI_ActivityDesignerStore::ReleaseSpecialItems);
    for (const Handle<UI_ActivityDesignerStoreSpecialItem>& cell : m_poolSpecialReward.ListData()) {
        // Each item is hidden while the pool still lists its cell; FreeAll comes after the loop.
        if (cell) cell->ReleaseItem();
    }
    m_poolSpecialReward.FreeAll();
}

void UI_ActivityDesignerStore::OnRefreshGotHook() {
    PATCHABLE(UI_ActivityDesignerStore::OnRefreshGotHook);
    const PoolData* pool = OnePool();
    if (!pool) return;
    const auto& cells = m_poolSpecialReward.ListData();
    // All ticks are cleared before the won ones are set, so the method can run again after each
    // draw. With three cells and won places 0 and 2, the first and third end up ticked.
    for (const Handle<UI_ActivityDesignerStoreSpecialItem>& cell : cells) {
        if (cell) cell->EnableHook(false);
    }
    for (const uint8_t index : pool->ListGotRewardIndex) {
        // The places come from the server and the cells from the tables, so a place beyond the
        // list is logged instead of read.
        if (index < cells.size() && cells[index]) {
            cells[index]->EnableHook(true);
        } else {
            Log::Error("UI_ActivityDesignerStore OnRefreshGotHook, out of range : {}", index);
        }
    }
}

void UI_ActivityDesignerStore::OnRefreshResCount() {
    PATCHABLE(UI_ActivityDesignerStore::OnRefreshResCount);
    // Shows the single draw's item only, even when the ten draw is paid in another. The call after
    // it runs whether or not a pool is chosen.
    if (const PoolData* pool = OnePool())
        m_txtResCount->SetText(std::to_string(Clients().CItem().GetItemAllCount(pool->ItemOnePrice.m_nItemID)));
    Clients().CActivity().RefDesignerRP();
}

void UI_ActivityDesignerStore::OnRefreshGem() {
    PATCHABLE(UI_ActivityDesignerStore::OnRefreshGem);
    const auto role = Clients().CPlayer().RoleInfo();
    // Shows 0 while there is no role info.
    m_txtDiamondCount->SetText(std::to_string(role ? role->GemCount : 0));
}

void UI_ActivityDesignerStore::OnRefreshWaitCount() {
    PATCHABLE(UI_ActivityDesignerStore::OnRefreshWaitCount);
    const PoolData* pool = OnePool();
    if (!pool) return;
    // The test for empty keeps a pool without special rewards from claiming that all are won, as 0
    // >= 0 would hold. With three rewards, two won still shows the draws left, and three won shows
    // the text for all.
    if (!pool->ListGotRewardIndex.empty() && pool->ListGotRewardIndex.size() >= pool->ListUltimateRewards.size())
        return m_txtWaitSpecialRewardCount->SetTextKey("您已获得以下全部道具");
    m_txtWaitSpecialRewardCount->SetText(
        Utility::Text::FormatLocalized("[00F7F9]{0}[-]次后必出以下物品", pool->nCurProtectTimes));
}

void UI_ActivityDesignerStore::OnClickOne() {
    PATCHABLE(UI_ActivityDesignerStore::OnClickOne);
    if (const PoolData* pool = OnePool()) OnClickBuy(pool->ItemOnePrice);
}

void UI_ActivityDesignerStore::OnClickTen() {
    PATCHABLE(UI_ActivityDesignerStore::OnClickTen);
    if (const PoolData* pool = OnePool()) OnClickBuy(pool->ItemTenPrice);
}

void UI_ActivityDesignerStore::OnClickBuy(const ItemInfo& price) {
    PATCHABLE(UI_ActivityDesignerStore::OnClickBuy, price);
    if (!m_onePoolId) return;
    // Copied because another tab may be chosen while the purchase window is open, and the draw
    // must go to the pool that was pressed.
    const uint8_t poolId = *m_onePoolId;
    // The count sent is the price's count: the server tells the draws apart by it.
    if (Clients().CItem().CheckItemEnough(price)) return Clients().CDesignerStore().SendBuy(poolId, price.m_nCount);
    // The purchase asks for the shortfall: a price of 10 with 4 owned asks for 6. The subtraction
    // is unsigned and relies on the failed check above meaning that fewer are owned than needed.
    const uint32_t owned = Clients().CItem().GetItemAllCount(price.m_nItemID);
    // The draw that follows the purchase is the one pressed, in its pool, if that pool is still on sale.
    UI_QuickBuyWnd::CreateWnd(price.m_nItemID, price.m_nCount - owned,
                              Bind(this,
                                   [poolId, count = price.m_nCount] {
                                       if (Clients().CDesignerStore().GetPoolData(poolId))
                                           Clients().CDesignerStore().SendBuy(poolId, count);
                                   }),
                              true);
}

void UI_ActivityDesignerStore::OnClickRewardList() {
    PATCHABLE(UI_ActivityDesignerStore::OnClickRewardList);
    const PoolData* pool = OnePool();
    if (!pool) return;
    RewardPreviewParam param;
    // The preview gets its own copy, so a rebuild of the pools does not reach it.
    param.rewardList = pool->ListRewardItems;
    UI_RewardPreviewWnd::CreateWnd(param);
}

void UI_ActivityDesignerStore::OnClickBuyGiftPackage() {
    PATCHABLE(UI_ActivityDesignerStore::OnClickBuyGiftPackage);
    const auto* packages = Common::DesignerStoreView::DesignerStoreGiftDic();
    // Null while the store's tables are not built; the gift page then stays closed.
    if (!packages) return;
    std::vector<GiftStoreItemInfo> infos;
    for (const auto& [rechargeId, row] : *packages) {
        GiftStoreItemInfo info{.m_strTitle = row->f_Title(), .m_strDiscount = row->f_Discount};
        // A package without a recharge row is still listed, with an empty price, and logged.
        if (const auto product = Common::Config_t_recharge::Instance()->GetConfig(row->f_RechargeID)) {
            info.m_strShowPrice = product->f_ShowPrice;
        } else {
            Log::Error(
                "UI_ActivityDesignerStore OnClickBuyGiftPackage, Item_t_recharge can not be null. "
                "f_RechargeID : {}",
                row->f_RechargeID);
        }
        info.m_listRewardItems =
            Common::Utility::ConvertExcel::ParseRewards(Common::ForLocalSex(row->f_RewardM, row->f_RewardF));
        info.m_nMaxTime = row->f_PurchaseTimes;
        // Read when the page is opened; a purchase made later shows once the list is built again.
        info.m_nCurTime = Clients().CDesignerStore().GetPackageCurTimes(row->f_RechargeID);
        info.m_strBackGroundFolder = "Activity/";
        // The level picks the picture: level 2 gives "t_gift_bg_2".
        info.m_strBackGroundName = "t_gift_bg_" + std::to_string(row->f_GiftLevel);
        info.m_nRechargeID = row->f_RechargeID;
        infos.push_back(std::move(info));
    }
    m_GiftStore->Show(infos);
}

void UI_ActivityDesignerStore::OnClickBuyDiamond() {
    PATCHABLE(UI_ActivityDesignerStore::OnClickBuyDiamond);
    AppInterface::FunctionOpen->OpenFunction("hud_charge");
}

void UI_ActivityDesignerStore::OnClickHelper() {
    PATCHABLE(UI_ActivityDesignerStore::OnClickHelper);
    UI_HelpWnd::CreateWnd(HelpType::DesignerStore);
}

void UI_ActivityDesignerStore::OnMsg_BuyCallBack(const ActivityDesignerStoreCallResEventArgs& event) {
    PATCHABLE(UI_ActivityDesignerStore::OnMsg_BuyCallBack, event);
    // A new result replaces one still playing, so two routines do not drive the same card.
    m_itorShowResult.Stop();
    // The routine takes the rewards by value, since it runs on over later frames when the event
    // may be gone.
    m_itorShowResult = StartRoutine(ItorShowResult(event.m_listRewards));
}

// Run once for each loading of the effect. A node or animation that is not found is logged and
// left null, and ItorShowResult checks each handle before use.
void UI_ActivityDesignerStore::FindResultNodes() {
    PATCHABLE(UI_ActivityDesignerStore::FindResultNodes);
    for (size_t g = 0; g < kGroups; ++g) {
        for (size_t c = 0; c < kColors; ++c) {
            const std::string path = std::string(kBuyResultGroup[g]) + std::string(kBuyResultColor[c]);
            m_objBuyResultEffColor[g][c] = m_objBuyResultEff->Find(path);
            if (!m_objBuyResultEffColor[g][c])
                Log::Error("UI_ActivityDesignerStore ItorShowResult, can not find color node by path : {}", path);
        }
        const Handle<Node> group = m_objBuyResultEff->Find(kBuyResultGroup[g]);
        m_aniBuyResultNode[g] = group;
        // The card's animation sits on the group's node itself, so without that node there is
        // none.
        m_aniBuyResult[g] = group ? group->GetComponent<Tweener>() : Handle<Tweener>();
        if (!m_aniBuyResult[g])
            Log::Error("UI_ActivityDesignerStore ItorShowResult, can not find animation by path : {}",
                       kBuyResultGroup[g]);
    }
}

// Plays the card, then opens the reward window, then waits for it to close. Each failure on the
// way is logged and skips only the card, so the player still sees the rewards.
Routine UI_ActivityDesignerStore::ItorShowResult(std::vector<ItemInfo> rewards) {
    PATCHABLE_ROUTINE(UI_ActivityDesignerStore::ItorShowResult, rewards);
    // Raised before the first wait; OnResultClosed lowers it, and the wait at the end depends on
    // it.
    m_isWaitingResult = true;
    // Loaded on the first draw and kept for later ones until the window hides.
    if (!m_objBuyResultEff) {
        m_objBuyResultEff = m_effBuyResult->Show(std::string(kResultEffect), kResultEffectFolder, false, true);
        if (m_objBuyResultEff) {
            // Kept dark until the group and colour are set below, or the card would appear with
            // the wrong ones.
            m_objBuyResultEff->SetActive(false);
            FindResultNodes();
        }
    }
    if (!m_objBuyResultEff) Log::Error("UI_ActivityDesignerStore ItorShowResult, m_objBuyResultEff can not be null");
    co_await NextFrame();

    if (m_objBuyResultEff) {
        const int32_t color = ResultColor(rewards);
        // One reward gives group 0, ten give group 1.
        const size_t group = rewards.size() == 1 ? 0 : 1;
        for (size_t g = 0; g < kGroups; ++g) {
            if (m_aniBuyResultNode[g]) m_aniBuyResultNode[g]->SetActive(g == group);
        }
        // Only the shown group's colours need setting, as the other group is switched off. Exactly
        // one index matches, so one colour is lit.
        for (size_t c = 0; c < kColors; ++c) {
            const Handle<Node>& node = m_objBuyResultEffColor[group][c];
            if (!node) {
                Log::Error(
                    "UI_ActivityDesignerStore ItorShowResult, m_objBuyResultEffColor's element can not be null. "
                    "ID: {}",
                    c);
                continue;
            }
            node->SetActive(static_cast<int32_t>(c) == color);
        }
        m_objBuyResultBG->SetActive(true);
        m_objBuyResultEff->SetActive(true);
        if (const Handle<Tweener> animation = m_aniBuyResult[group]) {
            // The effect is reused between draws, so its animation has to be wound back before it
            // plays again.
            animation->ResetToBeginning();
            animation->PlayForward();
            // The wait is counted here from the animation's own times. With a delay of 0.2 and a
            // duration of 1, the loop runs until more than 1.7 seconds have passed, half a second
            // of it after the card has finished.
            const float length = animation->delay + animation->duration;
            for (float passed = 0; passed <= length + kAfterAnimation; passed += Time::Delta()) co_await NextFrame();
            co_await NextFrame();
        } else {
            Log::Error("UI_ActivityDesignerStore ItorShowResult, Animation can not be null, group id : {}", group);
            co_await NextFrame();
        }
    } else {
        Log::Error("UI_ActivityDesignerStore ItorShowResult, m_objBuyResultEff can not be null.");
        co_await NextFrame();
    }

    // The store has held the new state since before the event, but the page shows it only now, so
    // the ticks and the count do not give the result away during the card.
    OnRefreshGotHook();
    OnRefreshWaitCount();
    UI_ItemRewardWnd::CreateWnd(rewards, Bind(this, &UI_ActivityDesignerStore::OnResultClosed));
    // Holds the backdrop up behind the reward window. If the page is hidden meanwhile, OnHideWnd
    // stops the routine here.
    co_await Until([this] { return !m_isWaitingResult; });
    m_objBuyResultBG->SetActive(false);
}

// Called when the reward window is done. It puts the card away and lowers the flag, which lets
// ItorShowResult go on and remove the backdrop.
void UI_ActivityDesignerStore::OnResultClosed() {
    PATCHABLE(UI_ActivityDesignerStore::OnResultClosed);
    // The effect may be missing, as the rewards are shown even when it failed to load.
    if (m_objBuyResultEff) m_objBuyResultEff->SetActive(false);
    m_isWaitingResult = false;
}

}  // namespace Modules::UI
