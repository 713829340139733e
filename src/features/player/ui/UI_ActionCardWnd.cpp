/*
 * Runs a window with three recycled lists, of actions, mounts and show-love cards, aimed at one
 * role. OnShow stores the target and loads cell templates not yet prepared; OnTagChoose then sizes
 * the chosen list, whose callbacks bind pooled cells to table rows. A cell keeps pointers to its
 * row and to the window as its handler, and reports clicks there. The window uses cards through
 * the scene or the room and buys them through the mall, then refreshes the counts. The chosen ids
 * live in the window, so a cell that scrolls to another row can still mark the right card.
 */
#include "features/player/ui/UI_ActionCardWnd.h"

#include "commons/hud/HUDFunctions.h"
#include "commons/items/ItemsView.h"
#include "commons/mall/MallView.h"
#include "commons/player/ActionCardDefine.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "scene/SceneBase.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// Taps this soon after opening are the tail of the tap that opened the window.
constexpr double kCloseGuardSeconds = 0.5;

// An item without a row gives an empty name, which ShowIcon treats as no icon.
std::string IconOf(uint32_t itemId) {
    const auto item = Config_t_item::Instance()->GetConfig(itemId);
    return item ? item->f_IconName : std::string();
}

}  // namespace

REFLECT(UI_Cell_AnimationCard);
REFLECT(UI_Cell_ActionCard);
REFLECT(UI_Cell_ActionCardMount);
REFLECT(UI_Cell_ShowLove);
WINDOW(UI_ActionCardWnd, ui_action_card);

namespace {

const HUDEntry kEntry =
    HUDEntry::Of(HUDIconEnum::interactive_interactive, {.open = Client::ForMenuTarget<UI_ActionCardWnd::CreateWnd>});

}  // namespace

// ---- Either kind of card

void UI_Cell_AnimationCard::OnDestroy() {
    PATCHABLE(UI_Cell_AnimationCard::OnDestroy);
    ClearIcon();
}

/// Replaces the icon when it changed, or when none is shown.
void UI_Cell_AnimationCard::ShowIcon(uint32_t itemId) {
    PATCHABLE(UI_Cell_AnimationCard::ShowIcon, itemId);
    const std::string name = IconOf(itemId);
    if (!iconName.empty() && name == iconName) return;
    // Clearing comes before the test of the name, so an item without an icon does not keep the
    // picture of the card shown here before.
    txIcon->Clear();
    iconName = name;
    if (!name.empty()) txIcon->Show(name, UIDefined::Str_ItemIconFolderName);
}

// Dropping the row is what makes a hidden cell inert: the click handlers and the refresh methods
// return when cardConfig is null.
void UI_Cell_AnimationCard::Hide() {
    PATCHABLE(UI_Cell_AnimationCard::Hide);
    GetNode().SetActive(false);
    ClearIcon();
    cardConfig = nullptr;
}

void UI_Cell_AnimationCard::ClearIcon() {
    PATCHABLE(UI_Cell_AnimationCard::ClearIcon);
    if (txIcon) txIcon->Clear();
    // Emptied together with the picture; otherwise ShowIcon would take the same name for one still
    // on display and load nothing.
    iconName.clear();
}

// ---- An action card

void UI_Cell_ActionCard::OnCreate() {
    PATCHABLE(UI_Cell_ActionCard::OnCreate);
    // Bound once for the cell's life. The row is looked up at the click, because the cell shows
    // other cards as the list scrolls.
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (handler && cardConfig) handler->ChooseAction(cardConfig->f_id);
                }));
    WhenClicked(btnUse, Bind(this, &UI_Cell_ActionCard::OnClickUse));
}

void UI_Cell_ActionCard::OnClickUse() {
    PATCHABLE(UI_Cell_ActionCard::OnClickUse);
    if (!handler || !cardConfig) return;
    // The one button serves both purposes, and Show decides which by setting isBuy.
    if (isBuy) return handler->OnClickQuickBuy(*cardConfig);
    handler->OnClickUseCard(*cardConfig);
}

// Binds the cell to a card and settles its button in three cases: a held card can be used, a
// missing one with a mall price can be bought, and a missing one without a price has no button.
void UI_Cell_ActionCard::Show(const Item_t_animation_card& card, bool isSelf, uint32_t chooseId, IHandler& owner) {
    PATCHABLE(UI_Cell_ActionCard::Show, card, isSelf, chooseId, owner);
    // Set before ShowCount and RefreshChoose run, since both work on the stored row and ShowCount
    // does not test it for null.
    cardConfig = &card;
    handler = &owner;
    // Both flags are reset because a recycled cell still carries those of its former card.
    isBuy = false;
    isShowBtn = true;
    GetNode().SetActive(true);
    spriteInfoTag->SetActive(card.f_ShowInRoleInfo == 1);
    lblName->SetText(card.f_name());
    const uint32_t count = ItemsView::CountOf(card.f_item);
    ShowCount(count);
    ShowIcon(card.f_item);
    if (count != 0) {
        spriteCurrency->GetNode().SetActive(false);
        lblBtn->SetText(Localize("使用"));
    } else if (const auto price = MallView::PriceOf(card.f_item)) {
        isBuy = true;
        // A card with f_cost 0 is offered as an unlock, any other as a purchase.
        lblBtn->SetText(Localize(card.f_cost != 0 ? "购买" : "解锁"));
        spriteCurrency->GetNode().SetActive(true);
        spriteCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(price->currency));
        labPrice->SetText(std::to_string(price->amount));
    } else {
        isShowBtn = false;
        spriteCurrency->GetNode().SetActive(false);
    }
    // Comes last, as it combines the choice with the isShowBtn settled above.
    RefreshChoose(chooseId);
}

// Cards with f_cost 0 count as unlocked rather than in pieces: holding one hides the number and
// shows spriteCount instead. Three of another kind read "x3". With none held, both kinds show "x0"
// and the lock.
void UI_Cell_ActionCard::ShowCount(uint32_t count) {
    PATCHABLE(UI_Cell_ActionCard::ShowCount, count);
    const bool unlocks = cardConfig->f_cost == 0;
    lblCount->SetText(Utility::Text::Format("x{0}", count));
    lblCount->GetNode().SetActive(!unlocks || count == 0);
    spriteCount->SetActive(unlocks && count != 0);
    spriteLock->SetActive(count == 0);
}

void UI_Cell_ActionCard::RefreshChoose(uint32_t chooseId) {
    PATCHABLE(UI_Cell_ActionCard::RefreshChoose, chooseId);
    if (!cardConfig) return;
    const bool chosen = chooseId == cardConfig->f_id;
    // Being chosen is not enough: a card that can be neither used nor bought gets the mark but no
    // button.
    btnUse->SetActive(chosen && isShowBtn);
    chooseObj->SetActive(chosen);
}

// Updates a cell after a purchase without binding it anew. Cells that are hidden, show another
// item or hold a card of another type return untouched.
void UI_Cell_ActionCard::RefreshCount(uint32_t itemId) {
    PATCHABLE(UI_Cell_ActionCard::RefreshCount, itemId);
    if (!cardConfig || cardConfig->f_item != itemId || cardConfig->f_type != ActionCardType::Action) return;
    isBuy = false;
    const uint32_t count = ItemsView::CountOf(itemId);
    ShowCount(count);
    if (count == 0) return;
    lblBtn->SetText(Localize("使用"));
    spriteCurrency->GetNode().SetActive(false);
}

// ---- A mount

void UI_Cell_ActionCardMount::OnCreate() {
    PATCHABLE(UI_Cell_ActionCardMount::OnCreate);
    // Both buttons share one path and differ in the flag alone.
    WhenClicked(btnRideOn, Bind(this, [this] { OnRide(true); }));
    WhenClicked(btnRideDown, Bind(this, [this] { OnRide(false); }));
}

void UI_Cell_ActionCardMount::OnRide(bool isPutOn) {
    PATCHABLE(UI_Cell_ActionCardMount::OnRide, isPutOn);
    if (handler && cardConfig) handler->OnChangeRideState(isPutOn, *cardConfig);
}

// Exactly one of the three states shows: not held, held and worn, or held and not worn. Whether it
// is worn is asked only for a mount that is held.
void UI_Cell_ActionCardMount::Show(const Item_t_animation_card& card, IHandler& owner) {
    PATCHABLE(UI_Cell_ActionCardMount::Show, card, owner);
    cardConfig = &card;
    handler = &owner;
    GetNode().SetActive(true);
    spDoubleTag->SetActive(card.f_player_count == ActionCardNumber::Double);
    lblName->SetText(card.f_name());
    ShowIcon(card.f_item);
    const bool held = ItemsView::CountOf(card.f_item) != 0;
    const bool worn = held && ItemsView::IsWorn(card.f_item);
    btnNotGet->SetActive(!held);
    btnRideDown->SetActive(worn);
    btnRideOn->SetActive(held && !worn);
}

// ---- A show-love card

void UI_Cell_ShowLove::OnCreate() {
    PATCHABLE(UI_Cell_ShowLove::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    // The choice goes by f_ShowID here, not by the item.
                    if (handler && cardConfig) handler->ChooseShowLove(cardConfig->f_ShowID);
                }));
    WhenClicked(btnUse, Bind(this, &UI_Cell_ShowLove::OnClickUse));
}

void UI_Cell_ShowLove::OnDestroy() {
    PATCHABLE(UI_Cell_ShowLove::OnDestroy);
    // The icon may be unset by the time the cell is destroyed, hence the test.
    if (txIcon) txIcon->Clear();
}

void UI_Cell_ShowLove::OnClickUse() {
    PATCHABLE(UI_Cell_ShowLove::OnClickUse);
    if (!handler || !cardConfig) return;
    if (isBuy) return handler->OnClickQuickBuyShowLove(*cardConfig);
    handler->OnClickUseCard(*cardConfig);
}

// Follows the same three cases as an action card, but the number stays visible whatever is held,
// and the missing card is offered as a purchase whatever its cost.
void UI_Cell_ShowLove::Show(const Item_t_showlove& card, uint32_t showLoveId, IHandler& owner) {
    PATCHABLE(UI_Cell_ShowLove::Show, card, showLoveId, owner);
    handler = &owner;
    cardConfig = &card;
    isBuy = false;
    GetNode().SetActive(true);
    isShowBtn = true;
    // Cleared before the lookup, so that a card whose item has no row shows no icon left from
    // another card.
    txIcon->Clear();
    if (const auto item = Config_t_item::Instance()->GetConfig(card.f_ItemType)) {
        lblName->SetText(item->f_Name());
        txIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
    }
    const uint32_t count = ItemsView::CountOf(card.f_ItemType);
    spriteLock->SetActive(count == 0);
    lblCount->SetText(Utility::Text::Format("x{0}", count));
    if (count > 0) {
        spriteCurrency->GetNode().SetActive(false);
        lblBtn->SetText(Localize("使用"));
    } else if (const auto price = MallView::PriceOf(card.f_ItemType)) {
        isBuy = true;
        lblBtn->SetText(Localize("购买"));
        spriteCurrency->GetNode().SetActive(true);
        spriteCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(price->currency));
        labPrice->SetText(std::to_string(price->amount));
    } else {
        isShowBtn = false;
        spriteCurrency->GetNode().SetActive(false);
    }
    // Needs the final isShowBtn, so it must stay after the cases above.
    RefreshChoose(showLoveId);
}

void UI_Cell_ShowLove::RefreshChoose(uint32_t showLoveId) {
    PATCHABLE(UI_Cell_ShowLove::RefreshChoose, showLoveId);
    if (!cardConfig) return;
    // The id is cut to a byte before the comparison, as the window stores it in that width; 257
    // would match 1.
    const bool chosen = uint8_t(showLoveId) == cardConfig->f_ShowID;
    chooseObj->SetActive(chosen);
    btnUse->SetActive(chosen && isShowBtn);
}

// Finds its cell by show id, where the action cell goes by item id.
void UI_Cell_ShowLove::RefreshCount(uint32_t showLoveId) {
    PATCHABLE(UI_Cell_ShowLove::RefreshCount, showLoveId);
    if (!cardConfig || cardConfig->f_ShowID != uint8_t(showLoveId)) return;
    isBuy = false;
    const uint32_t count = ItemsView::CountOf(cardConfig->f_ItemType);
    spriteLock->SetActive(count == 0);
    lblCount->SetText(Utility::Text::Format("x{0}", count));
    if (count == 0) return;
    // The card is now held, so the button is allowed; RefreshChoose then applies it. The id passed
    // is this cell's own, which leaves the cell marked as chosen.
    isShowBtn = true;
    RefreshChoose(showLoveId);
    lblBtn->SetText(Localize("使用"));
    spriteCurrency->GetNode().SetActive(false);
}

void UI_Cell_ShowLove::Hide() {
    PATCHABLE(UI_Cell_ShowLove::Hide);
    GetNode().SetActive(false);
    txIcon->Clear();
    // Without a row, later clicks and refreshes pass this cell by.
    cardConfig = nullptr;
}

// ---- The window

void UI_ActionCardWnd::CreateWnd(uint32_t roleID) {
    PATCHABLE_STATIC(UI_ActionCardWnd::CreateWnd, roleID);
    UIManager::Show<UI_ActionCardWnd>(roleID);
}

void UI_ActionCardWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActionCardWnd::InitWndOnAwake);
    WhenClicked(closeObj, Bind(this, &UI_ActionCardWnd::OnClickClose));
    mainTag->onChooseHandle.Add(Bind(this, &UI_ActionCardWnd::OnTagChoose));
    // The three callbacks must be in place before OnShow fills a list, as they are what binds
    // cells to rows.
    warpContent->onInitItem = Bind(this, &UI_ActionCardWnd::OnInitActionItem);
    mountWarpContent->onInitItem = Bind(this, &UI_ActionCardWnd::OnInitMountItem);
    showLoveWarpContent->onInitItem = Bind(this, &UI_ActionCardWnd::OnInitShowLoveItem);
    // Pointers to the table's rows, gathered once; they stay usable only as long as the table
    // keeps its rows in place.
    for (const auto& row : Config_t_showlove::Instance()->Array()) showLoveList.push_back(&row);
}

void UI_ActionCardWnd::OnDestroy() {
    PATCHABLE(UI_ActionCardWnd::OnDestroy);
    cellAsset.Destroy();
    mountCellAsset.Destroy();
    showLoveCellAsset.Destroy();
    UIPanelBase::OnDestroy();
}

// The order matters: target and isSelf are set first, because filling the action list depends on
// isSelf. The templates load on the first show, and later shows reuse the prepared cells.
void UI_ActionCardWnd::OnShow(const uint32_t* target) {
    PATCHABLE(UI_ActionCardWnd::OnShow, target);
    // Without a target the role is 0.
    roleID = target ? *target : 0;
    isSelf = roleID == Clients().CPlayer().RoleInfo()->RoleID;
    // The start of the time during which OnClickClose ignores taps.
    showTime = Time::Now();
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_ActionCardWnd::OnCellLoaded));
    if (!mountWarpContent->WasInitPrefab()) mountCellAsset.Load(Bind(this, &UI_ActionCardWnd::OnMountCellLoaded));
    if (!showLoveWarpContent->WasInitPrefab())
        showLoveCellAsset.Load(Bind(this, &UI_ActionCardWnd::OnShowLoveCellLoaded));
    OnTagChoose(kActions);
    mainTag->SetSelectedIndex(kActions);
    // Mounts go with the own player and show-love cards with somebody else, so one of these two
    // tabs is enabled at a time.
    mainTag->SetTagStatus(kMounts, isSelf);
    mainTag->SetTagStatus(kShowLove, !isSelf);
}

void UI_ActionCardWnd::OnReadShow() {
    PATCHABLE(UI_ActionCardWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    grid->SetActive(true);
    // The layout runs after the grid has been activated.
    if (const auto layout = grid->GetComponent<Grid>()) layout->Reposition();
}

// Fills cellList in the order that PrepareCell returns, since OnInitActionItem uses the list's
// wrap index as a position in it. If the template failed to load, cellList stays empty and that
// callback returns at once.
void UI_ActionCardWnd::OnCellLoaded() {
    PATCHABLE(UI_ActionCardWnd::OnCellLoaded);
    if (!cellAsset.Template) return;
    for (const Handle<Node>& cell : warpContent->PrepareCell(cellAsset.Template->Root())) {
        cell->SetName(std::to_string(cellList.size()));
        cellList.push_back(cell->GetComponent<UI_Cell_ActionCard>());
    }
}

// Mount cells have their own pool, kept in the same index order.
void UI_ActionCardWnd::OnMountCellLoaded() {
    PATCHABLE(UI_ActionCardWnd::OnMountCellLoaded);
    if (!mountCellAsset.Template) return;
    for (const Handle<Node>& cell : mountWarpContent->PrepareCell(mountCellAsset.Template->Root())) {
        cell->SetName(std::to_string(mountCellList.size()));
        mountCellList.push_back(cell->GetComponent<UI_Cell_ActionCardMount>());
    }
}

// As for the other two pools; the size before the push gives the names "0", "1", "2" and so on.
void UI_ActionCardWnd::OnShowLoveCellLoaded() {
    PATCHABLE(UI_ActionCardWnd::OnShowLoveCellLoaded);
    if (!showLoveCellAsset.Template) return;
    for (const Handle<Node>& cell : showLoveWarpContent->PrepareCell(showLoveCellAsset.Template->Root())) {
        cell->SetName(std::to_string(showLoveCellList.size()));
        showLoveCellList.push_back(cell->GetComponent<UI_Cell_ShowLove>());
    }
}

// Actions and mounts share cardList, which is refilled whenever one of their tabs is chosen. It
// therefore matches only the tab chosen last, and the fill must come before the list updates its
// items.
void UI_ActionCardWnd::OnTagChoose(int index) {
    PATCHABLE(UI_ActionCardWnd::OnTagChoose, index);
    using Client::ActionCardDefine;
    switch (index) {
        case kActions:
            // The second argument depends on the target: 1 for the own player, 2 for another.
            ActionCardDefine::GetActionCardListByType(ActionCardType::Action, isSelf ? 1 : 2, cardList);
            warpContent->SetItemRange(int(cardList.size()), true);
            warpContent->UpdateAllItem();
            warpContent->ResetChildPositions();
            return;
        case kMounts:
            ActionCardDefine::GetActionCardListByType(ActionCardType::Vehicle, 0, cardList);
            mountWarpContent->SetItemRange(int(cardList.size()), true);
            mountWarpContent->UpdateAllItem();
            mountWarpContent->ResetChildPositions();
            return;
        case kShowLove:
            // Nothing is gathered here, as showLoveList was built on awake and does not depend on
            // the target.
            showLoveWarpContent->SetItemRange(int(showLoveList.size()));
            showLoveWarpContent->ResetPanelAndClildPos();
            return;
        default: return;
    }
}

// wrapIndex picks the pooled cell and first the card. With 12 cells and 30 cards, a wrapIndex of 3
// and a first of 15 show the sixteenth card in the fourth cell.
void UI_ActionCardWnd::OnInitActionItem(Node& cell, int wrapIndex, int first, int last) {
    PATCHABLE(UI_ActionCardWnd::OnInitActionItem, cell, wrapIndex, first, last);
    // A negative index becomes a huge size_t and is turned away here too.
    if (size_t(wrapIndex) >= cellList.size()) return;
    // Rows before the start or past the end hide their cell instead of leaving an old card in it.
    if (first < 0 || size_t(first) >= cardList.size()) return cellList[wrapIndex]->Hide();
    cellList[wrapIndex]->Show(*cardList[first], isSelf, chooseId, *this);
}

// Reads the shared cardList, which holds mounts while their tab is the one chosen last.
void UI_ActionCardWnd::OnInitMountItem(Node& cell, int wrapIndex, int first, int last) {
    PATCHABLE(UI_ActionCardWnd::OnInitMountItem, cell, wrapIndex, first, last);
    if (size_t(wrapIndex) >= mountCellList.size()) return;
    if (first < 0 || size_t(first) >= cardList.size()) return mountCellList[wrapIndex]->Hide();
    mountCellList[wrapIndex]->Show(*cardList[first], *this);
}

// Same scheme over the fixed show-love list; the chosen id is passed in so that a recycled cell
// gets its mark back.
void UI_ActionCardWnd::OnInitShowLoveItem(Node& cell, int wrapIndex, int first, int last) {
    PATCHABLE(UI_ActionCardWnd::OnInitShowLoveItem, cell, wrapIndex, first, last);
    if (size_t(wrapIndex) >= showLoveCellList.size()) return;
    if (first < 0 || size_t(first) >= showLoveList.size()) return showLoveCellList[wrapIndex]->Hide();
    showLoveCellList[wrapIndex]->Show(*showLoveList[first], showLoveId, *this);
}

void UI_ActionCardWnd::OnClickClose() {
    PATCHABLE(UI_ActionCardWnd::OnClickClose);
    // Opened at 10.0, the window ignores a tap at 10.5 and closes on one at 10.6.
    if (Time::Now() - showTime <= kCloseGuardSeconds) return;
    Close();
}

void UI_ActionCardWnd::ChooseAction(uint32_t cardId) {
    PATCHABLE(UI_ActionCardWnd::ChooseAction, cardId);
    if (cardId == chooseId) return;
    chooseId = cardId;
    // All cells are told, so that the one chosen before loses its mark and button.
    for (const auto& cell : cellList) cell->RefreshChoose(chooseId);
}

// The scene judges whether and how the card is used on the target. The window closes in any case,
// even when there is no current scene and nothing was used.
void UI_ActionCardWnd::UseCard(const Item_t_animation_card& card) {
    PATCHABLE(UI_ActionCardWnd::UseCard, card);
    if (const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene()) scene->JudgeUseCard(card, roleID);
    Close();
}

void UI_ActionCardWnd::OnClickUseCard(const Item_t_animation_card& card) {
    PATCHABLE(UI_ActionCardWnd::OnClickUseCard, card);
    UseCard(card);
}

void UI_ActionCardWnd::OnChangeRideState(bool isPutOn, const Item_t_animation_card& card) {
    PATCHABLE(UI_ActionCardWnd::OnChangeRideState, isPutOn, card);
    // The scene puts the mount on or takes it off by what is worn.
    UseCard(card);
}

void UI_ActionCardWnd::OnClickQuickBuy(const Item_t_animation_card& card) {
    PATCHABLE(UI_ActionCardWnd::OnClickQuickBuy, card);
    // Remembered because the mall's callback brings no card with it.
    clickCard = &card;
    MallView::QuickBuy(card.f_item, 1, Bind(this, &UI_ActionCardWnd::OnBuyCardFinished), card.f_cost == 1);
}

// The cells are refreshed before the question, so the new count shows whatever the player answers.
// Without a confirmation the window stays open.
void UI_ActionCardWnd::OnBuyCardFinished() {
    PATCHABLE(UI_ActionCardWnd::OnBuyCardFinished);
    if (!clickCard) return;
    for (const auto& cell : cellList) cell->RefreshCount(clickCard->f_item);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("已购买，是否直接使用？"), Bind(this, [this] {
                                             // Reads the member at the confirmation, so it uses
                                             // the card whose purchase was started last.
                                             if (clickCard) UseCard(*clickCard);
                                         }));
}

void UI_ActionCardWnd::ChooseShowLove(uint32_t id) {
    PATCHABLE(UI_ActionCardWnd::ChooseShowLove, id);
    // Compared in the byte width in which the id is kept, so a wider value cannot count as a
    // change on each tap.
    if (uint8_t(id) == showLoveId) return;
    showLoveId = uint8_t(id);
    for (const auto& cell : showLoveCellList) cell->RefreshChoose(showLoveId);
}

// A show-love card goes to the room instead of the scene. With the own player as the target
// nothing is sent and the window stays open.
void UI_ActionCardWnd::OnClickUseCard(const Item_t_showlove& card) {
    PATCHABLE(UI_ActionCardWnd::OnClickUseCard, card);
    if (isSelf) return;
    CurrentRoom().SendLaunchShowLove(roleID, card.f_ShowID);
    Close();
}

void UI_ActionCardWnd::OnClickQuickBuyShowLove(const Item_t_showlove& card) {
    PATCHABLE(UI_ActionCardWnd::OnClickQuickBuyShowLove, card);
    // Kept apart from clickCard, because the two kinds of card have different row types and
    // callbacks.
    currShowLoveCard = &card;
    // The last argument is fixed here, whereas the action cards derive it from f_cost.
    MallView::QuickBuy(card.f_ItemType, 1, Bind(this, &UI_ActionCardWnd::OnBuyShowLoveFinished), true);
}

// Matches cells by show id, then offers to use the card at once through the same method as the
// button, so its check for the own player holds here too.
void UI_ActionCardWnd::OnBuyShowLoveFinished() {
    PATCHABLE(UI_ActionCardWnd::OnBuyShowLoveFinished);
    if (!currShowLoveCard) return;
    for (const auto& cell : showLoveCellList) cell->RefreshCount(currShowLoveCard->f_ShowID);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("已购买，是否直接使用？"), Bind(this, [this] {
                                             if (currShowLoveCard) OnClickUseCard(*currShowLoveCard);
                                         }));
}

}  // namespace Modules::UI
