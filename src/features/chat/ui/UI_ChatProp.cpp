/*
 * Fills the emoji picker and the prop cells that other chat lists share. Showing the picker builds
 * its tabs first and its rows second: the tab bar sets the chosen set, the props are copied and
 * sorted, and the recycling list is given a row count and calls back for the content of each row.
 * The chosen tab's position doubles as an index into the sorted props, so both orders have to
 * agree. Atlases arrive through callbacks, which set the sprites. A tap depends first on the
 * unit's state and then on its kind, and ends in a chat event, a sent sticker or a purchase
 * question.
 */
#include "features/chat/ui/UI_ChatProp.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/base/Error.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Markup.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ui/ChatPropEvents.h"
#include "ui/message/MessageEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {

namespace {

// The prop's resource string goes between the first brackets as the colour code and [-] ends the
// colour. A resource of FF0000 gives a red "ABC" with "123" on a second line.
constexpr const char* kColorPreview = "[{0}]  ABC\n123[-]";

}  // namespace

// Emojis count from 0 but sprites from 1, hence the added 1: number 4 of the set with id 100 is
// sprite 105. UI_ChatSticker::Show goes the other way by dividing by 100, so the two must change
// together.
std::string EmojiSpriteName(uint32_t setID, uint32_t number) {
    return fmt::format("{:03}", setID + number + 1);
}

REFLECT(UI_ChatPropUnit);
REFLECT(UI_ChatPropUnitRow);
REFLECT(UI_ChatPropBottomUnit);
REFLECT(UI_ChatProp);
REFLECT(ChatPropCtrl);
REFLECT(UI_ChatSticker);

// ---- A unit

void UI_ChatPropUnit::OnCreate() {
    PATCHABLE(UI_ChatPropUnit::OnCreate);
    // A repeated OnCreate must not bind the click a second time, or one tap could be handled
    // twice.
    if (m_bound) return;
    m_bound = true;
    WhenClicked(GetNode(), Bind(this, &UI_ChatPropUnit::OnSelfClick));
}

// Fills the unit with a single prop. It leaves the state alone, so a reused unit keeps its former
// marks until the caller sets CurrentShowState, which also writes the price. Set the state after
// this call, because Refresh reads the Data stored here.
void UI_ChatPropUnit::Init(const Client::ChatPropConfig& prop) {
    PATCHABLE(UI_ChatPropUnit::Init, prop);
    Data = prop;
    Select(false);
    GetNode().SetActive(true);
    Client::ClientChat& chat = Clients().CChat();
    switch (prop.PropType) {
        case ChatPropShowType::Text:
            if (Content && !prop.Res().empty()) Content->SetText(Utility::Text::Format(kColorPreview, prop.Res()));
            break;
        case ChatPropShowType::Bubble:
            // The icon name is captured by value, so the callback does not depend on the caller's
            // prop still existing when the atlas arrives.
            chat.GetBubble(prop, Bind(this, [this, icon = prop.Icon()](const std::shared_ptr<Atlas>& atlas) {
                               ShowAtlas(atlas, icon);
                           }));
            break;
        case ChatPropShowType::Emoji:
            // A single emoji prop is drawn by its own id with no 1 added, so id 7 is sprite "007".
            // The overload for sets counts differently, through EmojiSpriteName.
            chat.GetAtlas(prop.Res(), Bind(this, [this, name = fmt::format("{:03}", prop.ID)](
                                                     const std::shared_ptr<Atlas>& atlas) { ShowAtlas(atlas, name); }));
            break;
        default: break;
    }
    CheckShowState();
}

// Fills the unit with one emoji of a set. Data holds the whole set, not the emoji, so the emoji's
// identity lives on only in the sprite name that OnSelfClick reads back.
void UI_ChatPropUnit::Init(const Client::ChatPropConfig& group, uint32_t emoji) {
    PATCHABLE(UI_ChatPropUnit::Init, group, emoji);
    Data = group;
    Select(false);
    GetNode().SetActive(true);
    Clients().CChat().GetAtlas(
        group.Res(), Bind(this, [this, name = EmojiSpriteName(group.ID, emoji)](const std::shared_ptr<Atlas>& atlas) {
            ShowAtlas(atlas, name);
        }));
    if (group.IsLimited && Desc) Desc->SetText(group.Desc());
    CheckShowState();
}

void UI_ChatPropUnit::ShowAtlas(const std::shared_ptr<Atlas>& atlas, const std::string& sprite) {
    PATCHABLE(UI_ChatPropUnit::ShowAtlas, atlas, sprite);
    if (!atlas || !Icon) return;
    // Without an atlas the unit keeps its former picture. The atlas goes in before the name, as
    // the name refers to a sprite in it.
    Icon->SetAtlas(atlas);
    Icon->SetSpriteName(sprite);
}

// Setting the state redraws the marks and the price even when the state is unchanged, so this also
// serves to refresh a unit that was given a new prop.
void UI_ChatPropUnit::CurrentShowState(ChatPropState state) {
    PATCHABLE(UI_ChatPropUnit::CurrentShowState, state);
    currentShowState = state;
    OnStateChange(state);
}

void UI_ChatPropUnit::OnStateChange(ChatPropState state) {
    PATCHABLE(UI_ChatPropUnit::OnStateChange, state);
    const auto mark = [](const Handle<Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    };
    mark(StateUsing, state == ChatPropState::Using);
    mark(StateUnlock, state == ChatPropState::Unlock);
    mark(StateBuy, state == ChatPropState::Buy);
    // StateNone belongs to Limit, despite its name. In the state None all four marks are off.
    mark(StateNone, state == ChatPropState::Limit);
    Refresh();
}

void UI_ChatPropUnit::Refresh() {
    PATCHABLE(UI_ChatPropUnit::Refresh);
    if (!Data) return;
    if (Cost) Cost->SetText(std::to_string(Data->Price));
    if (StateBuy) {
        // The currency icon is whichever sprite the search of the StateBuy tree returns, so adding
        // another sprite to that layout can change which one is overwritten.
        if (const Handle<Sprite> currency = StateBuy->GetComponentInTree<Sprite>()) {
            currency->SetSpriteName(
                Utility::Text::GetCurrencyIconNameByCommonAtlas(static_cast<uint32_t>(Data->CostType)));
        }
    }
    if (Data->IsLimited && Desc) Desc->SetText(Data->Desc());
}

void UI_ChatPropUnit::CheckShowState() {
    PATCHABLE(UI_ChatPropUnit::CheckShowState);
    // The state is set by whoever fills the unit; reading the kind here changes nothing.
}

void UI_ChatPropUnit::OnSelfClick() {
    PATCHABLE(UI_ChatPropUnit::OnSelfClick);
    if (!Data) return;
    // Buy comes before the kind, so a tap on an unowned prop leads to the purchase question and
    // never uses the prop.
    if (currentShowState == ChatPropState::Buy) return QuickBuy();
    switch (Data->PropType) {
        case ChatPropShowType::Emoji:
            // The chat code is built from the sprite now set on the icon: "105" is sent as "#105".
            // An emoji needs no Unlock state here, since a unit filled from a set is not given
            // one.
            if (Icon) Events().FireNow({}, Event::ChatAddEmojiEventArgs::Create("#" + Icon->SpriteName()));
            break;
        case ChatPropShowType::Sticker:
            if (currentShowState == ChatPropState::Unlock) Clients().CChat().DoSendSticker(*Data);
            break;
        case ChatPropShowType::Bubble:
        case ChatPropShowType::Text:
            if (currentShowState == ChatPropState::Unlock)
                Events().FireNow({}, Event::OnChatPropUsingChangeEventArgs::Create());
            break;
        // Kinds without a tap action stop here, so a new kind of prop needs its own case before
        // its units can be tapped.
        default: Fail("a chat prop of kind {} cannot be chosen", static_cast<int>(Data->PropType));
    }
}

void UI_ChatPropUnit::QuickBuy() {
    PATCHABLE(UI_ChatPropUnit::QuickBuy);
    // The question names the prop from its table row, so a prop without one asks nothing.
    if (!Data || !Data->Config) return;
    const std::string content =
        Utility::Text::FormatLocalized("您尚未拥有此{0}, 是否消耗####{1}购买？", Data->Config->f_Name(), Data->Price);
    Events().Fire({}, Event::ShowMessageBoxCurrencyEventArgs::Create(MsgBoxType::OKAndCancel, Data->CostType, content,
                                                                     Bind(this, &UI_ChatPropUnit::OnBuy)));
}

void UI_ChatPropUnit::OnBuy() {
    PATCHABLE(UI_ChatPropUnit::OnBuy);
    if (!Data) return;
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(Data->CostType, Data->Price)) {
        UIMessageMgr::ShowMessageTips(Localize("你没有足够的货币!"));
    }
}

void UI_ChatPropUnit::OnBuyResponse(const Client::ChatPropConfig& prop) {
    PATCHABLE(UI_ChatPropUnit::OnBuyResponse, prop);
    Data = prop;
    CheckShowState();
}

void UI_ChatPropUnit::Select(bool selected) {
    PATCHABLE(UI_ChatPropUnit::Select, selected);
    if (SelectGo) SelectGo->SetActive(selected);
}

void UI_ChatPropUnit::Hide() {
    PATCHABLE(UI_ChatPropUnit::Hide);
    GetNode().SetActive(false);
}

// ---- A row

void UI_ChatPropUnitRow::Init(int first, int last, const Client::ChatPropConfig& group) {
    PATCHABLE(UI_ChatPropUnitRow::Init, first, last, group);
    const int perRow = static_cast<int>(Collection.size());
    for (int i = 0; i < perRow; ++i) {
        const int n = first * perRow + i;
        if (n < static_cast<int>(group.Order())) {
            Collection[i]->Init(group, static_cast<uint32_t>(n));
        } else {
            Collection[i]->Hide();
        }
    }
}

void UI_ChatPropUnitRow::Init(int first, int last, const std::vector<Client::ChatPropConfig>& props) {
    PATCHABLE(UI_ChatPropUnitRow::Init, first, last, props);
    const int perRow = static_cast<int>(Collection.size());
    for (int i = 0; i < perRow; ++i) {
        const int n = first * perRow + i;
        if (n < static_cast<int>(props.size())) {
            Collection[i]->Init(props[n]);
        } else {
            // Rows are recycled, so a unit past the end must be hidden or it would still show the
            // prop of an earlier row.
            Collection[i]->Hide();
        }
    }
}

// ---- A tab

void UI_ChatPropBottomUnit::Init(int position, bool selected) {
    PATCHABLE(UI_ChatPropBottomUnit::Init, position, selected);
    // A tab without an icon is skipped as a whole: its index and its selection mark stay as they
    // were too.
    if (!Icon) return;
    index = position;
    Select(selected);
    Icon->SetSpriteName(fmt::format("chat_emoji_{}", position));
}

void UI_ChatPropBottomUnit::Select(bool selected) {
    PATCHABLE(UI_ChatPropBottomUnit::Select, selected);
    if (SelectImg) SelectImg->SetActive(selected);
}

// ---- The picker

void UI_ChatProp::OnCreate() {
    PATCHABLE(UI_ChatProp::OnCreate);
    Events().Subscribe(Bind(this, &UI_ChatProp::UnlockHandler));
    if (Bottom) Bottom->SetActive(true);
    InitWarp();
}

void UI_ChatProp::InitWarp() {
    PATCHABLE(UI_ChatProp::InitWarp);
    if (!TemplatePrefab) return;
    // The vertical list wins when a layout has both. Preparing both would put the rows of two
    // lists into UnitRow, and InitItem could no longer find a row by its cell number.
    if (WarpContent) return UpdateEx();
    if (WarpEyContent) UpdateEy();
}

void UI_ChatProp::UpdateEy() {
    PATCHABLE(UI_ChatProp::UpdateEy);
    PrepareRows(*WarpEyContent);
}

void UI_ChatProp::UpdateEx() {
    PATCHABLE(UI_ChatProp::UpdateEx);
    PrepareRows(*WarpContent);
}

void UI_ChatProp::PrepareRows(RecyclingList& list) {
    PATCHABLE(UI_ChatProp::PrepareRows, list);
    for (Handle<UI_ChatPropUnitRow>& row : list.PrepareRows<UI_ChatPropUnitRow>(*TemplatePrefab)) {
        // The order matters: InitItem uses the list's cell number as the index into UnitRow.
        if (row) UnitRow.push_back(row);
    }
    list.onInitItem = Bind(this, &UI_ChatProp::InitItem);
}

void UI_ChatProp::OnDestroy() {
    PATCHABLE(UI_ChatProp::OnDestroy);
    // The handler is built anew from the same object and method as in OnCreate, so the two calls
    // must keep naming the same pair.
    Events().Unsubscribe(Bind(this, &UI_ChatProp::UnlockHandler));
}

void UI_ChatProp::OnEnable() {
    PATCHABLE(UI_ChatProp::OnEnable);
    if (InitOnEnable) Show();
}

void UI_ChatProp::Show() {
    // The tabs come first because InitBottom sets CurrentGroup, from which RefreshPanel works out
    // the rows.
    PATCHABLE(UI_ChatProp::Show);
    InitBottom();
    RefreshPanel();
}

// Builds the tab bar, reusing tabs from earlier showings. Without a bar it returns at once and
// CurrentGroup keeps its value, at first -1, for which InitItem hides the rows of an emoji picker.
// For other kinds BottomData stays empty, so all tabs end up hidden.
void UI_ChatProp::InitBottom() {
    PATCHABLE(UI_ChatProp::InitBottom);
    if (!BottomSV) return;
    BottomData.clear();
    Client::ClientChat& chat = Clients().CChat();
    std::vector<Client::ChatPropConfig> props;
    for (const auto& [id, prop] : chat.GetPropConfigsByType(ShowType)) props.push_back(prop);
    if (ShowType == ChatPropShowType::Emoji) {
        for (const Client::ChatPropConfig& group : props) {
            if (group.Config && chat.IsUnLockProps(EChatPropsType::EChatPropsType_Emoji, group.Config->f_Index)) {
                BottomData.push_back(group);
            }
        }
        std::ranges::stable_sort(BottomData, {}, [](const Client::ChatPropConfig& group) { return group.ID; });
        CurrentGroup = 0;
    }
    // Tabs left over from a longer earlier list are not visited by the next loop, so they are
    // hidden here.
    for (Handle<Node>& tab : BottomUnit) tab->SetActive(false);
    // Locked sets get a tab too, only hidden, to keep positions equal to set indices. With the
    // second of three sets locked, the third tab still reports position 2. OnTabClick uses that
    // position as an index into Data, which is sorted by id, so the props must come from the chat
    // system in rising id order as well.
    for (int i = 0; i < static_cast<int>(props.size()); ++i) {
        Node& tab = GetBottomUnit(i);
        const Handle<UI_ChatPropBottomUnit> unit = tab.GetComponent<UI_ChatPropBottomUnit>();
        if (unit) unit->Init(props[i].Config ? props[i].Config->f_Index : i, i == CurrentGroup);
        WhenClicked(tab, Bind(this, [this, i] { OnTabClick(i); }));
        const bool unlocked =
            std::ranges::any_of(BottomData, [&](const auto& group) { return group.ID == props[i].ID; });
        tab.SetActive(unlocked);
    }
    if (BottomGrid) BottomGrid->Reposition();
}

// Returns the tab at the position, active, making it if needed. A new tab goes to the end, so
// positions must be asked for in rising order without gaps, as InitBottom does.
Node& UI_ChatProp::GetBottomUnit(int position) {
    PATCHABLE(UI_ChatProp::GetBottomUnit, position);
    if (position < static_cast<int>(BottomUnit.size())) {
        BottomUnit[position]->SetActive(true);
        return *BottomUnit[position];
    }
    Node& tab = Instantiate(*BottomTemp, BottomGrid ? BottomGrid->GetNode() : GetNode());
    tab.SetActive(true);
    BottomUnit.push_back(tab);
    return tab;
}

void UI_ChatProp::OnTabClick(int position) {
    PATCHABLE(UI_ChatProp::OnTabClick, position);
    const auto select = [this](int at, bool selected) {
        // CurrentGroup may still be -1 before the first choice, so a position outside the bar is
        // ignored.
        if (at < 0 || at >= static_cast<int>(BottomUnit.size())) return;
        if (const auto unit = BottomUnit[at]->GetComponent<UI_ChatPropBottomUnit>()) unit->Select(selected);
    };
    // The old tab is cleared before the new one is marked. The other way round, tapping the chosen
    // tab again would leave it unmarked.
    select(CurrentGroup, false);
    select(position, true);
    CurrentGroup = position;
    RefreshPanel();
}

// Reloads Data as copies, so an Unlocked flag set by UnlockHandler lasts only until the next
// reload, which takes what the chat system then holds.
void UI_ChatProp::CheckData() {
    PATCHABLE(UI_ChatProp::CheckData);
    Data.clear();
    for (const auto& [id, prop] : Clients().CChat().GetPropConfigsByType(ShowType)) Data.push_back(prop);
    std::ranges::stable_sort(Data, {}, [](const Client::ChatPropConfig& prop) { return prop.ID; });
}

void UI_ChatProp::RefreshPanel() {
    PATCHABLE(UI_ChatProp::RefreshPanel);
    CheckData();
    int rows = static_cast<int>(Data.size());
    if (ShowType == ChatPropShowType::Emoji && CurrentGroup >= 0) {
        // Rounds up to whole rows: 23 emojis give (23 + 9) / 10 = 3 rows, 20 give 2 and none give
        // 0. The divisor is fixed, while a row fills as many units as its layout holds. With only
        // eight units in a row, 30 emojis would get three rows and the last six would not appear.
        rows = CurrentGroup < GroupCount()
                   ? (static_cast<int>(Data[CurrentGroup].Order()) + kEmojiPerRow - 1) / kEmojiPerRow
                   : 0;
    }
    if (WarpContent) {
        WarpContent->SetItemRange(rows, true);
        WarpContent->ResetPanelAndClildPos();
    }
    if (WarpEyContent) {
        WarpEyContent->SetItemRange(rows);
        WarpEyContent->ResetPanelAndClildPos();
    }
}

// Called by the list to fill one of its recycled rows: cell says which row object it is, first
// which row of the content it shows. A row with nothing to show is switched off, and it must be
// switched on again here when it is reused.
void UI_ChatProp::InitItem(Node& row, int cell, int first, int last) {
    PATCHABLE(UI_ChatProp::InitItem, row, cell, first, last);
    if (cell < 0 || cell >= static_cast<int>(UnitRow.size())) return;
    UI_ChatPropUnitRow& unitRow = *UnitRow[cell];
    if (ShowType == ChatPropShowType::Emoji) {
        if (CurrentGroup >= 0 && CurrentGroup < GroupCount()) {
            row.SetActive(true);
            return unitRow.Init(first, last, Data[CurrentGroup]);
        }
    } else if (first < GroupCount()) {
        row.SetActive(true);
        return unitRow.Init(first, last, Data);
    }
    row.SetActive(false);
}

void UI_ChatProp::UnlockHandler(const Event::ChatPropUnlockEventArgs& event) {
    PATCHABLE(UI_ChatProp::UnlockHandler, event);
    // The event carries the kind as a number, and the id alone is not enough, so both are
    // compared.
    const auto [kind, id] = event.Data;
    for (auto prop = Data.rbegin(); prop != Data.rend(); ++prop) {
        if (prop->ID == id && static_cast<uint32_t>(prop->PropType) == kind) {
            prop->Unlocked = true;
            break;
        }
    }
    // The rows are refilled even if no prop matched. The tab bar is not touched: a newly unlocked
    // set gets its visible tab when InitBottom next runs.
    UpdateItems();
}

void UI_ChatProp::UpdateItems() {
    PATCHABLE(UI_ChatProp::UpdateItems);
    if (WarpContent) WarpContent->UpdateAllItem();
    if (WarpEyContent) WarpEyContent->UpdateAllItem();
}

// ---- A sticker in a line

void UI_ChatSticker::Show(const Client::StickerInfo& sticker) {
    PATCHABLE(UI_ChatSticker::Show, sticker);
    // Dividing by 100 gives the set's row: 105 / 100 is row 1.
    const auto group = Client::ChatPropConfig::Create(ChatPropShowType::Emoji, sticker.id / 100);
    if (!group || !Sticker) return;
    Clients().CChat().GetAtlas(group->Res(),
                               Bind(this, [this, name = sticker.name.substr(1)](const std::shared_ptr<Atlas>& atlas) {
                                   if (!atlas) return;
                                   Sticker->SetAtlas(atlas);
                                   Sticker->SetSpriteName(name);
                               }));
    GetNode().SetLocalPosition({sticker.pos.x, sticker.pos.y, 0});
    // The node is placed and shown without waiting for the atlas, so a reused sticker can keep its
    // former picture until the callback runs.
    GetNode().SetActive(true);
}

void UI_ChatSticker::Hide() {
    PATCHABLE(UI_ChatSticker::Hide);
    GetNode().SetActive(false);
}

Node& UI_ChatSticker::CacheObj() const {
    PATCHABLE(UI_ChatSticker::CacheObj);
    return GetNode();
}
void ChatPropCtrl::Init() {
    PATCHABLE(ChatPropCtrl::Init);
    // Nothing to set up: the panel's lists are its layout's.
}
int UI_ChatProp::GroupCount() const {
    PATCHABLE(UI_ChatProp::GroupCount);
    return static_cast<int>(Data.size());
}
int UI_ChatPropBottomUnit::EmojiIndex() const {
    SCRIPT_CALLABLE(UI_ChatPropBottomUnit::EmojiIndex);
    return index;
}
ChatPropState UI_ChatPropUnit::CurrentShowState() const {
    PATCHABLE(UI_ChatPropUnit::CurrentShowState);
    return currentShowState;
}

}  // namespace Modules::UI
