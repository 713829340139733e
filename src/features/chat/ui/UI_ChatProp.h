/// The chat props picker of the emoji panels: a bar of emoji-set tabs over a list of rows of props, where a tap on an
/// emoji puts its code into the input line. Its units also serve the flat lists of bubbles and colours.
///
/// Emoji k of the set whose id is G (its row index times 100) is the sprite G + k + 1, written with at least three
/// digits, in the set's atlas; in chat text it is "#" and that name.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "features/chat/ClientChat.h"

namespace Engine {
class Label;
class Sprite;
class SpriteAnimation;
class ScrollView;
}  // namespace Engine

namespace Common {
class UICenterGrid;
class RecyclingList;
class UIWrapContentEyHelper;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct ChatPropUnlockEventArgs;
}

namespace Modules::UI {

NAMED_ENUM(ChatPropState, int32_t, None = 0, Using = 1, Unlock = 2, Buy = 3, Limit = 4);

/// The sprite name of emoji `number` (from 0) of the set with that id: "001", "101", ...
std::string EmojiSpriteName(uint32_t setID, uint32_t number);

/// One prop, or one emoji of a set.
class UI_ChatPropUnit : public Component {
    REFLECTED(UI_ChatPropUnit, Component)

    void Init(const Client::ChatPropConfig& prop);
    void Init(const Client::ChatPropConfig& group, uint32_t emoji);
    ChatPropState CurrentShowState() const;
    void CurrentShowState(ChatPropState state);
    void OnStateChange(ChatPropState state);
    void Refresh();
    void CheckShowState();
    void OnSelfClick();
    void QuickBuy();
    void OnBuy();
    void OnBuyResponse(const Client::ChatPropConfig& prop);
    void Select(bool selected);
    void Hide();

    Handle<Sprite> Icon;
    Handle<Node> StateUsing, StateUnlock, StateBuy, StateNone;
    Handle<Label> Content, Cost, Desc;
    Handle<Node> SelectGo;
    FIELDS(Icon, StateUsing, StateUnlock, StateBuy, StateNone, Content, Cost, Desc, SelectGo)

protected:
    void OnCreate() override;

    std::optional<Client::ChatPropConfig> Data;

private:
    void ShowAtlas(const std::shared_ptr<Atlas>& atlas, const std::string& sprite);

    ChatPropState currentShowState = ChatPropState::None;
    bool m_bound = false;
};

/// A row of the picker's list: as many units as its layout holds.
class UI_ChatPropUnitRow final : public Component {
    REFLECTED(UI_ChatPropUnitRow, Component)

    void Init(int first, int last, const Client::ChatPropConfig& group);
    void Init(int first, int last, const std::vector<Client::ChatPropConfig>& props);

    std::vector<Handle<UI_ChatPropUnit>> Collection;
    FIELDS(Collection)
};

/// A tab of an emoji set, its icon "chat_emoji_" and the set's index.
class UI_ChatPropBottomUnit final : public Component {
    REFLECTED(UI_ChatPropBottomUnit, Component)

    void Init(int index, bool selected);
    void Select(bool selected);
    int EmojiIndex() const;

    Handle<Node> SelectImg;
    Handle<Sprite> Icon;
    FIELDS(SelectImg, Icon)

private:
    int index = 0;
};

class UI_ChatProp final : public Component {
    REFLECTED(UI_ChatProp, Component)

    /// Emoji rows hold ten units.
    static constexpr int kEmojiPerRow = 10;

    void Show();
    void InitBottom();
    void RefreshPanel();
    void CheckData();
    Node& GetBottomUnit(int position);
    void InitItem(Node& row, int cell, int first, int last);
    void UnlockHandler(const Event::ChatPropUnlockEventArgs& event);
    void UpdateItems();
    int GroupCount() const;

    Handle<Node> TemplatePrefab;
    Handle<Engine::ScrollView> ScrollView;
    Handle<UIWrapContentEyHelper> WarpEyContent;
    Handle<UIWrapContentHelper> WarpContent;
    Handle<Node> Bottom;
    Handle<Engine::ScrollView> BottomSV;
    Handle<UICenterGrid> BottomGrid;
    Handle<Node> BottomTemp;
    bool InitOnEnable = true;
    ChatPropShowType ShowType = ChatPropShowType::Emoji;
    FIELDS(TemplatePrefab, ScrollView, WarpEyContent, WarpContent, Bottom, BottomSV, BottomGrid, BottomTemp,
           InitOnEnable, ShowType)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTabClick(int position);
    /// Makes the rows of whichever list the picker has, and takes their filling.
    void InitWarp();
    /// The rows of the horizontal list.
    void UpdateEy();
    /// The rows of the vertical list.
    void UpdateEx();
    void PrepareRows(RecyclingList& list);

    std::vector<Handle<UI_ChatPropUnitRow>> UnitRow;
    std::vector<Client::ChatPropConfig> Data;
    std::vector<Client::ChatPropConfig> BottomData;
    std::vector<Handle<Node>> BottomUnit;
    int CurrentGroup = -1;
};

/// An empty panel component that layouts may carry.
class ChatPropCtrl final : public Component {
    REFLECTED(ChatPropCtrl, Component)

    void Init();

    Handle<UIWrapContentHelper> WrapHelper;
    Handle<Node> BigUnitPrefab, SmallUnitPrefab;
    FIELDS(WrapHelper, BigUnitPrefab, SmallUnitPrefab)
};

/// One emoji drawn inside a chat line, over the blank that the line's layout left for it.
class UI_ChatSticker final : public UI_ChatPropUnit {
    REFLECTED(UI_ChatSticker, UI_ChatPropUnit)

    /// Draws the sticker's code from its set's atlas at its place; a set the table lacks leaves it as it was.
    void Show(const Client::StickerInfo& sticker);
    void Hide();
    Node& CacheObj() const;

    Handle<Sprite> Sticker;
    Handle<SpriteAnimation> m_Anim;
    FIELDS(Sticker, m_Anim)
};

}  // namespace Modules::UI
