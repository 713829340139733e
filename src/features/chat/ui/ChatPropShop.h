/// The three shop panels of the chat settings: emoji sets still for sale, and every bubble and text colour with its
/// state, to buy or to apply.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "features/chat/ClientChat.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class UICenterGrid;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class UI_ChatPropBottomUnit;
class UI_ChatPropUnit;

/// One emoji of the set on show.
class UI_CellEmojiProp final : public Component {
    REFLECTED(UI_CellEmojiProp, Component)

    void Show(const Client::ChatPropConfig& group, uint32_t emoji);
    void Hide();

    Handle<Sprite> sprite;
    FIELDS(sprite)
};

/// A bubble or a text colour, with what the player can do with it.
class UI_CellPropForSale : public Component {
    REFLECTED(UI_CellPropForSale, Component)

    void Show(const Client::ChatPropConfig& prop);
    void Hide();
    void OnBuyClick();
    void OnBuy();
    void OnUseClick();

    Handle<Node> StateUsing, btnUse, btnBuy, StateNone;
    Handle<Sprite> spriteCurrency;
    Handle<Label> labPrice, labDesc;
    FIELDS(StateUsing, btnUse, btnBuy, StateNone, spriteCurrency, labPrice, labDesc)

protected:
    virtual EChatPropsType Kind() const = 0;
    virtual void ShowLook(const Client::ChatPropConfig& prop) = 0;

    std::optional<Client::ChatPropConfig> data;

private:
    void OnCreate() override;
};

class UI_CellBubbleProp final : public UI_CellPropForSale {
    REFLECTED(UI_CellBubbleProp, UI_CellPropForSale)

    void OnUsingClick();

    Handle<Sprite> Icon;
    FIELDS(Icon)

private:
    EChatPropsType Kind() const override;
    void ShowLook(const Client::ChatPropConfig& prop) override;
};

class UI_CellColorProp final : public UI_CellPropForSale {
    REFLECTED(UI_CellColorProp, UI_CellPropForSale)

    Handle<Label> labContent;
    FIELDS(labContent)

private:
    EChatPropsType Kind() const override;
    void ShowLook(const Client::ChatPropConfig& prop) override;
};

/// A row of a shop list: its cells, in their order.
class UI_CellEmoji_Row final : public Component {
    REFLECTED(UI_CellEmoji_Row, Component)

    void Init(int first, int last, const Client::ChatPropConfig& group);

    std::vector<Handle<UI_CellEmojiProp>> itemArray;
    FIELDS(itemArray)
};

class UI_CellPropRow : public Component {
    REFLECTED(UI_CellPropRow, Component)

    void Init(int first, int last, const std::vector<Client::ChatPropConfig>& props);

    std::vector<Handle<UI_CellPropForSale>> itemArray;
    FIELDS(itemArray)
};

class UI_CellBubble_Row final : public UI_CellPropRow {
    REFLECTED(UI_CellBubble_Row, UI_CellPropRow)
};

class UI_CellColor_Row final : public UI_CellPropRow {
    REFLECTED(UI_CellColor_Row, UI_CellPropRow)
};

/// A row of the picker's units filled from a flat list of props.
class UI_ChatSettingUnitRaw final : public Component {
    REFLECTED(UI_ChatSettingUnitRaw, Component)

    void Init(int first, int last, const std::vector<Client::ChatPropConfig>& props);

    std::vector<Handle<UI_ChatPropUnit>> Collection;
    FIELDS(Collection)
};

class UIEmojiPropCtrl final : public Component {
    REFLECTED(UIEmojiPropCtrl, Component)

    void InitPanel();
    void Show();
    void RestPanel();
    void OnInitializeItem(Node& row, int cell, int first, int last);
    void OnBuyEmojiClick();
    void OnBuy();
    void OnPropBottomClick(int index);
    const std::optional<Client::ChatPropConfig>& ShownGroup() const;

    Handle<Node> emojiRow;
    Handle<UIWrapContentHelper> wrapContentEmoji;
    Handle<Node> btnBuyEmoji;
    Handle<Label> labEmojiDesc;
    Handle<Node> buyTips;
    Handle<UICenterGrid> bottomGrid;
    Handle<Node> bottomRoot, propBottom, emojiRoot;
    FIELDS(emojiRow, wrapContentEmoji, btnBuyEmoji, labEmojiDesc, buyTips, bottomGrid, bottomRoot, propBottom,
           emojiRoot)

private:
    void ShowGroup();
    Node& TakeTab();

    std::optional<Client::ChatPropConfig> currShowEmoji;
    std::vector<Handle<UI_CellEmoji_Row>> emojiRowList;
    std::vector<Client::ChatPropConfig> allLockEmoji;
    std::vector<Handle<Node>> m_tabs;
    size_t m_tabsInUse = 0;
};

/// The bubble panel: every bubble of the table, in rows.
class UIBubblePropCtrl final : public Component {
    REFLECTED(UIBubblePropCtrl, Component)

    void InitPanel();
    void Show();
    void RestPanel();
    void OnInitializeItem(Node& row, int cell, int first, int last);

    Handle<Node> bubbleRow;
    Handle<UIWrapContentHelper> wrapContentBubble;
    FIELDS(bubbleRow, wrapContentBubble)

private:
    std::vector<Handle<UI_CellPropRow>> bubbleRowList;
    std::vector<Client::ChatPropConfig> allBubbleList;
};

/// The text-colour panel, the bubble panel's twin for colours.
class UIColorPropCtrl final : public Component {
    REFLECTED(UIColorPropCtrl, Component)

    void InitPanel();
    void Show();
    void RestPanel();
    void OnInitializeItem(Node& row, int cell, int first, int last);

    Handle<Node> colorRow;
    Handle<UIWrapContentHelper> wrapContentColor;
    FIELDS(colorRow, wrapContentColor)

private:
    std::vector<Handle<UI_CellPropRow>> colorRowList;
    std::vector<Client::ChatPropConfig> allColorList;
};

/// The purchase question of a prop, in the kind's name: "您尚未拥有此{0}：{1}, 是否消耗####{2}购买？".
void AskToBuyChatProp(EChatPropsType kind, const Client::ChatPropConfig& prop, Action<> onBuy);
/// Buys the prop when the player has the currency, and otherwise says so.
void BuyChatProp(EChatPropsType kind, const Client::ChatPropConfig& prop);

}  // namespace Modules::UI
