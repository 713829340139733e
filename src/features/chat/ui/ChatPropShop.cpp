/*
 * Fills the emoji, bubble and text-colour panels and carries a purchase from click to request. A
 * panel's InitPanel has to run before its Show: it collects the row components and hooks
 * onInitItem, through which the list later asks for a row to be filled. Show takes the props from
 * ClientChat and sets the list's range; OnInitializeItem then passes the range to a row, and the
 * row gives one prop to each cell or hides the cell. Buying goes through AskToBuyChatProp, whose
 * message box gets the callback that leads to BuyChatProp, while applying an owned prop sends its
 * request at once.
 */
#include "features/chat/ui/ChatPropShop.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ui/UI_ChatProp.h"
#include "ui/message/MessageEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {

namespace {

/// The rows that a prop panel's list fills, made from its template.
std::vector<Handle<UI_CellPropRow>> PreparePropRows(UIWrapContentHelper& list, Node& rowTemplate) {
    // Rows are looked up by their base type UI_CellPropRow, so bubble and colour rows both come
    // through here. An empty handle is left out, so FillPropRow can use what it finds without a
    // check.
    std::vector<Handle<UI_CellPropRow>> rows;
    for (Handle<UI_CellPropRow>& row : list.PrepareRows<UI_CellPropRow>(rowTemplate)) {
        if (row) rows.push_back(row);
    }
    return rows;
}

// The range counts props, not rows. Resetting the positions is what sets this apart from
// RefreshPropRows, which updates the items without that reset.
void ShowPropRows(UIWrapContentHelper& list, const std::vector<Client::ChatPropConfig>& props) {
    list.SetItemRange(static_cast<int>(props.size()), true);
    list.ResetPanelAndClildPos();
}

/// The same props again, each visible row reading its state anew.
void RefreshPropRows(UIWrapContentHelper& list, const std::vector<Client::ChatPropConfig>& props) {
    list.SetItemRange(static_cast<int>(props.size()), true);
    list.UpdateAllItem();
}

// `cell` picks the row component, while `first` and `last` are positions in `props`. A cell
// without a row component is ignored, which is also what happens when the panel's InitPanel has
// not run.
void FillPropRow(const std::vector<Handle<UI_CellPropRow>>& rows, const std::vector<Client::ChatPropConfig>& props,
                 Node& row, int cell, int first, int last) {
    if (cell < 0 || cell >= static_cast<int>(rows.size())) return;
    row.SetActive(true);
    rows[cell]->Init(first, last, props);
}

// The prop's Res() lands between the first brackets as the colour tag and "[-]" closes it: a Res()
// of "FF0000" gives "[FF0000]  ABC", a line break and "123[-]".
constexpr const char* kColorPreview = "[{0}]  ABC\n123[-]";

// This index is how a prop is named in state queries, in buy and use requests and on the emoji
// tabs. A prop without a config row counts as 0.
uint8_t RowIndexOf(const Client::ChatPropConfig& prop) {
    return prop.Config ? prop.Config->f_Index : 0;
}

}  // namespace

REFLECT(UI_CellEmojiProp);
REFLECT(UI_CellPropForSale);
REFLECT(UI_CellBubbleProp);
REFLECT(UI_CellColorProp);
REFLECT(UI_CellEmoji_Row);
REFLECT(UI_CellPropRow);
REFLECT(UI_CellBubble_Row);
REFLECT(UI_CellColor_Row);
REFLECT(UI_ChatSettingUnitRaw);
REFLECT(UIEmojiPropCtrl);
REFLECT(UIBubblePropCtrl);
REFLECT(UIColorPropCtrl);

// Nothing is bought here: the event only carries the question, and `onBuy` travels with it. A prop
// without a config row is asked about with an empty name.
void AskToBuyChatProp(EChatPropsType kind, const Client::ChatPropConfig& prop, Action<> onBuy) {
    const std::string name = prop.Config ? prop.Config->f_Name() : "";
    const std::string content =
        Utility::Text::FormatLocalized("您尚未拥有此{0}：{1}, 是否消耗####{2}购买？",
                                       Utility::LocalizationText::GetChatPropsText(kind), name, prop.Price);
    Events().Fire({}, Event::ShowMessageBoxCurrencyEventArgs::Create(MsgBoxType::OKAndCancel, prop.CostType, content,
                                                                     std::move(onBuy)));
}

void BuyChatProp(EChatPropsType kind, const Client::ChatPropConfig& prop) {
    // The currency check offers the way to more; the tip follows it.
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(prop.CostType, prop.Price)) {
        UIMessageMgr::ShowMessageTips(Localize("你没有足够的货币!"));
        return;
    }
    // The request names the prop by kind and index alone; its price served only for the check
    // above.
    Clients().CChat().SendBuyChatProp(kind, RowIndexOf(prop));
}

// ---- Cells and rows

void UI_CellEmojiProp::Show(const Client::ChatPropConfig& group, uint32_t emoji) {
    PATCHABLE(UI_CellEmojiProp::Show, group, emoji);
    GetNode().SetActive(true);
    // The picture is set only when the callback brings the atlas. The sprite name is worked out
    // now and captured by value, because `group` is a reference that the callback must not rely on
    // later. Without an atlas or a sprite the cell keeps the picture it had.
    Clients().CChat().GetAtlas(
        group.Res(), Bind(this, [this, name = EmojiSpriteName(group.ID, emoji)](const std::shared_ptr<Atlas>& atlas) {
            if (!atlas || !sprite) return;
            sprite->SetAtlas(atlas);
            sprite->SetSpriteName(name);
        }));
}

void UI_CellEmojiProp::Hide() {
    PATCHABLE(UI_CellEmojiProp::Hide);
    GetNode().SetActive(false);
}

// Clicks are hooked here and not in Show, because a cell is filled again and again. The handlers
// therefore read `data` when they run instead of capturing a prop.
void UI_CellPropForSale::OnCreate() {
    PATCHABLE(UI_CellPropForSale::OnCreate);
    if (btnBuy) WhenClicked(*btnBuy, Bind(this, &UI_CellPropForSale::OnBuyClick));
    if (btnUse) WhenClicked(*btnUse, Bind(this, &UI_CellPropForSale::OnUseClick));
}

// Exactly one of the four state nodes ends up active. The order of the tests decides: in use, then
// unlocked, then limited, then for sale. A limited prop that the player has unlocked thus gets the
// use button and not its description.
void UI_CellPropForSale::Show(const Client::ChatPropConfig& prop) {
    PATCHABLE(UI_CellPropForSale::Show, prop);
    // A copy is kept because the click handlers run long after this call, when the reference may
    // no longer hold.
    data = prop;
    // The subclass draws the prop itself; the state, price and buttons below are common to both
    // kinds.
    ShowLook(prop);
    const Client::ClientChat& chat = Clients().CChat();
    const EChatPropsType kind = Kind();
    const uint8_t id = RowIndexOf(prop);
    const bool using_ = chat.IsUsingProps(kind, id);
    const bool unlocked = !using_ && chat.IsUnLockProps(kind, id);
    const bool limited = !using_ && !unlocked && prop.IsLimited;
    const bool forSale = !using_ && !unlocked && !limited;
    StateUsing->SetActive(using_);
    btnUse->SetActive(unlocked);
    StateNone->SetActive(limited);
    btnBuy->SetActive(forSale);
    if (limited && labDesc) labDesc->SetText(prop.Desc());
    if (forSale) {
        if (spriteCurrency)
            spriteCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(prop.CostType));
        if (labPrice) labPrice->SetText(std::to_string(prop.Price));
    }
    GetNode().SetActive(true);
}

void UI_CellPropForSale::Hide() {
    PATCHABLE(UI_CellPropForSale::Hide);
    GetNode().SetActive(false);
}

void UI_CellPropForSale::OnBuyClick() {
    PATCHABLE(UI_CellPropForSale::OnBuyClick);
    if (data) AskToBuyChatProp(Kind(), *data, Bind(this, &UI_CellPropForSale::OnBuy));
}

void UI_CellPropForSale::OnBuy() {
    PATCHABLE(UI_CellPropForSale::OnBuy);
    if (data) BuyChatProp(Kind(), *data);
}

// The cell does not change its own state here. The new state appears when the row is filled again
// and Show asks ClientChat.
void UI_CellPropForSale::OnUseClick() {
    PATCHABLE(UI_CellPropForSale::OnUseClick);
    if (data) Clients().CChat().SendChatPropChange(Kind(), RowIndexOf(*data));
}

// As with the emoji cells, the icon's name is captured by value and applied once the atlas
// arrives.
void UI_CellBubbleProp::ShowLook(const Client::ChatPropConfig& prop) {
    PATCHABLE(UI_CellBubbleProp::ShowLook, prop);
    Clients().CChat().GetBubble(prop, Bind(this, [this, icon = prop.Icon()](const std::shared_ptr<Atlas>& atlas) {
                                    if (!atlas || !Icon) return;
                                    Icon->SetAtlas(atlas);
                                    Icon->SetSpriteName(icon);
                                }));
}

// A colour needs no atlas, so its preview is complete as soon as this returns.
void UI_CellColorProp::ShowLook(const Client::ChatPropConfig& prop) {
    PATCHABLE(UI_CellColorProp::ShowLook, prop);
    if (labContent) labContent->SetText(Utility::Text::Format(kColorPreview, prop.Res()));
}

// `first` is the number of the row's first emoji, and the set's Order() is used as its emoji
// count. With four cells, `first` 8 and an Order() of 10, two cells show emoji 8 and 9 and the
// other two hide.
void UI_CellEmoji_Row::Init(int first, int last, const Client::ChatPropConfig& group) {
    PATCHABLE(UI_CellEmoji_Row::Init, first, last, group);
    for (size_t i = 0; i < itemArray.size(); ++i) {
        const uint32_t n = static_cast<uint32_t>(first) + static_cast<uint32_t>(i);
        if (n < group.Order()) {
            itemArray[i]->Show(group, n);
        } else {
            itemArray[i]->Hide();
        }
    }
}

// `first` is a position in `props`, not a row number. Cells past the end must be hidden, since a
// reused row still shows its earlier props: with three cells, `first` 6 and 7 props, only the
// first cell stays.
void UI_CellPropRow::Init(int first, int last, const std::vector<Client::ChatPropConfig>& props) {
    PATCHABLE(UI_CellPropRow::Init, first, last, props);
    for (size_t i = 0; i < itemArray.size(); ++i) {
        const size_t n = static_cast<size_t>(first) + i;
        if (n < props.size()) {
            itemArray[i]->Show(props[n]);
        } else {
            itemArray[i]->Hide();
        }
    }
}

void UI_ChatSettingUnitRaw::Init(int first, int last, const std::vector<Client::ChatPropConfig>& props) {
    PATCHABLE(UI_ChatSettingUnitRaw::Init, first, last, props);
    const int perRow = static_cast<int>(Collection.size());
    for (int i = 0; i < perRow; ++i) {
        // Here `first` is a row number, unlike in UI_CellPropRow, so it is multiplied by the units
        // per row. With 4 units and `first` 2 the row covers props 8 to 11; of 10 props, 8 and 9
        // are shown and the last two units hide.
        const int n = first * perRow + i;
        if (n < static_cast<int>(props.size())) {
            Collection[i]->Init(props[n]);
        } else {
            Collection[i]->Hide();
        }
    }
}

// ---- The emoji shop

void UIEmojiPropCtrl::InitPanel() {
    // OnInitializeItem skips a cell that has no entry in emojiRowList, so the list has to be
    // filled here before the first Show.
    PATCHABLE(UIEmojiPropCtrl::InitPanel);
    WhenClicked(*btnBuyEmoji, Bind(this, &UIEmojiPropCtrl::OnBuyEmojiClick));
    for (Handle<UI_CellEmoji_Row>& row : wrapContentEmoji->PrepareRows<UI_CellEmoji_Row>(*emojiRow)) {
        if (row) emojiRowList.push_back(row);
    }
    wrapContentEmoji->onInitItem = Bind(this, &UIEmojiPropCtrl::OnInitializeItem);
}

// The first m_tabsInUse entries of m_tabs are the tabs on show, and the rest wait for reuse. A new
// tab is made only when none is left: after a pass with three sets, a pass with two takes two old
// tabs and leaves the third off.
Node& UIEmojiPropCtrl::TakeTab() {
    PATCHABLE(UIEmojiPropCtrl::TakeTab);
    if (m_tabsInUse == m_tabs.size()) m_tabs.push_back(Instantiate(*propBottom, bottomGrid->GetNode()));
    Node& tab = *m_tabs[m_tabsInUse++];
    tab.SetActive(true);
    return tab;
}

void UIEmojiPropCtrl::Show() {
    PATCHABLE(UIEmojiPropCtrl::Show);
    // Earlier tabs go off before any is taken again, otherwise a shorter list would leave surplus
    // tabs visible.
    for (const Handle<Node>& tab : m_tabs) tab->SetActive(false);
    m_tabsInUse = 0;
    allLockEmoji = Clients().CChat().GetLockEmoji();
    const bool any = !allLockEmoji.empty();
    bottomRoot->SetActive(any);
    emojiRoot->SetActive(any);
    buyTips->SetActive(!any);
    if (!any) {
        // With no set chosen, the row filler and both buy handlers do nothing.
        currShowEmoji.reset();
        return;
    }
    // Each Show starts from the first set again, whichever was chosen before.
    currShowEmoji = allLockEmoji.front();
    for (const Client::ChatPropConfig& group : allLockEmoji) {
        Node& tab = TakeTab();
        const int index = RowIndexOf(group);
        if (const auto unit = tab.GetComponent<UI_ChatPropBottomUnit>())
            unit->Init(index, group.ID == currShowEmoji->ID);
        WhenClicked(tab, Bind(this, [this, index] { OnPropBottomClick(index); }));
    }
    bottomGrid->Reposition();
    ShowGroup();
}

// `index` is the set's table index, not the tab's position. An index that is not in the list
// leaves the choice as it was.
void UIEmojiPropCtrl::OnPropBottomClick(int index) {
    PATCHABLE(UIEmojiPropCtrl::OnPropBottomClick, index);
    const auto found =
        std::ranges::find_if(allLockEmoji, [index](const auto& group) { return RowIndexOf(group) == index; });
    if (found == allLockEmoji.end()) return;
    currShowEmoji = *found;
    // Only tabs in use are touched. Each keeps its own index and just has its selected mark worked
    // out anew.
    for (size_t i = 0; i < m_tabsInUse; ++i) {
        if (const auto unit = m_tabs[i]->GetComponent<UI_ChatPropBottomUnit>()) {
            unit->Init(unit->EmojiIndex(), unit->EmojiIndex() == index);
        }
    }
    ShowGroup();
}

// currShowEmoji must hold a set, as it is read without a check; both callers assign it first. The
// buy button and the description exclude each other: a limited set shows only the text.
void UIEmojiPropCtrl::ShowGroup() {
    PATCHABLE(UIEmojiPropCtrl::ShowGroup);
    const Client::ChatPropConfig& group = *currShowEmoji;
    btnBuyEmoji->SetActive(!group.IsLimited);
    labEmojiDesc->GetNode().SetActive(group.IsLimited);
    if (group.IsLimited) labEmojiDesc->SetText(group.Desc());
    wrapContentEmoji->SetItemRange(static_cast<int>(group.Order()), true);
    wrapContentEmoji->ResetPanelAndClildPos();
}

void UIEmojiPropCtrl::OnInitializeItem(Node& row, int cell, int first, int last) {
    PATCHABLE(UIEmojiPropCtrl::OnInitializeItem, row, cell, first, last);
    if (!currShowEmoji || cell < 0 || cell >= static_cast<int>(emojiRowList.size())) return;
    row.SetActive(true);
    emojiRowList[cell]->Init(first, last, *currShowEmoji);
}

void UIEmojiPropCtrl::OnBuyEmojiClick() {
    PATCHABLE(UIEmojiPropCtrl::OnBuyEmojiClick);
    if (currShowEmoji)
        AskToBuyChatProp(EChatPropsType::EChatPropsType_Emoji, *currShowEmoji, Bind(this, &UIEmojiPropCtrl::OnBuy));
}

void UIEmojiPropCtrl::OnBuy() {
    PATCHABLE(UIEmojiPropCtrl::OnBuy);
    if (currShowEmoji) BuyChatProp(EChatPropsType::EChatPropsType_Emoji, *currShowEmoji);
}

// ---- The bubble and colour shops, which differ only in their kind

void UIBubblePropCtrl::InitPanel() {
    PATCHABLE(UIBubblePropCtrl::InitPanel);
    bubbleRowList = PreparePropRows(*wrapContentBubble, *bubbleRow);
    wrapContentBubble->onInitItem = Bind(this, &UIBubblePropCtrl::OnInitializeItem);
}

void UIBubblePropCtrl::Show() {
    PATCHABLE(UIBubblePropCtrl::Show);
    allBubbleList = Clients().CChat().GetBubbleProp();
    ShowPropRows(*wrapContentBubble, allBubbleList);
}

// The list is not fetched again. Each cell asks ClientChat for its state whenever it is filled, so
// updating the rows is enough to show a bubble as owned or in use.
void UIBubblePropCtrl::RestPanel() {
    PATCHABLE(UIBubblePropCtrl::RestPanel);
    RefreshPropRows(*wrapContentBubble, allBubbleList);
}

void UIBubblePropCtrl::OnInitializeItem(Node& row, int cell, int first, int last) {
    PATCHABLE(UIBubblePropCtrl::OnInitializeItem, row, cell, first, last);
    FillPropRow(bubbleRowList, allBubbleList, row, cell, first, last);
}

void UIColorPropCtrl::InitPanel() {
    PATCHABLE(UIColorPropCtrl::InitPanel);
    colorRowList = PreparePropRows(*wrapContentColor, *colorRow);
    wrapContentColor->onInitItem = Bind(this, &UIColorPropCtrl::OnInitializeItem);
}

// The list is replaced before the range is set, because the rows are filled from the member and
// not from an argument.
void UIColorPropCtrl::Show() {
    PATCHABLE(UIColorPropCtrl::Show);
    allColorList = Clients().CChat().GetColorProp();
    ShowPropRows(*wrapContentColor, allColorList);
}

void UIColorPropCtrl::RestPanel() {
    PATCHABLE(UIColorPropCtrl::RestPanel);
    RefreshPropRows(*wrapContentColor, allColorList);
}

void UIColorPropCtrl::OnInitializeItem(Node& row, int cell, int first, int last) {
    PATCHABLE(UIColorPropCtrl::OnInitializeItem, row, cell, first, last);
    FillPropRow(colorRowList, allColorList, row, cell, first, last);
}

// Empty until the first Show and whenever no set is for sale, so callers must test it before
// reading.
const std::optional<Client::ChatPropConfig>& UIEmojiPropCtrl::ShownGroup() const {
    SCRIPT_CALLABLE(UIEmojiPropCtrl::ShownGroup);
    return currShowEmoji;
}
// Unlike the bubble and colour panels, this one fetches its list again and rebuilds the tabs,
// which also moves the choice back to the first set.
void UIEmojiPropCtrl::RestPanel() {
    PATCHABLE(UIEmojiPropCtrl::RestPanel);
    Show();
}
// The base class uses this for state queries, the purchase question and the requests, so it must
// match the props the cell is given.
EChatPropsType UI_CellColorProp::Kind() const {
    PATCHABLE(UI_CellColorProp::Kind);
    return EChatPropsType::EChatPropsType_Color;
}
EChatPropsType UI_CellBubbleProp::Kind() const {
    PATCHABLE(UI_CellBubbleProp::Kind);
    return EChatPropsType::EChatPropsType_Bubble;
}
// Takes the same path as a click on btnUse.
void UI_CellBubbleProp::OnUsingClick() {
    PATCHABLE(UI_CellBubbleProp::OnUsingClick);
    OnUseClick();
}

}  // namespace Modules::UI
