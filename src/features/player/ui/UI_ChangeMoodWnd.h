/// The three moods of the own player card: pick a slot, then a mood. The edits are sent together on closing.
#pragma once

#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Common {
struct Item_t_mood;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

/// One mood slot, here and on the home tab of the own player page.
class UI_Cell_PlayerMood final : public Component {
    REFLECTED(UI_Cell_PlayerMood, Component)

    /// `handler` hears the slot index and its mood id.
    void Set(int32_t index, uint32_t id, Action<int32_t, uint32_t> handler);
    void SetSelected(int32_t index);

    int32_t labelIndex = 0;
    uint32_t labelID = 0;

private:
    void OnCreate() override;

    Action<int32_t, uint32_t> handler;
    Bound<Label> lblStr;
    Bound<Node> noneObj;
    Handle<Node> chooseObj;
    FIELDS(lblStr, noneObj, chooseObj)
};

class UI_Cell_MoodItem final : public Component {
    REFLECTED(UI_Cell_MoodItem, Component)

    /// `handler` hears the mood id.
    void Show(const Item_t_mood& row, Action<uint32_t> handler, uint32_t selectedId);
    void Hide();
    void RefreshSelected(uint32_t id);

    uint32_t itemID = 0;

private:
    void OnCreate() override;

    Action<uint32_t> handler;
    Bound<Label> lblName;
    Bound<Node> selected;
    FIELDS(lblName, selected)
};

class UI_Cell_MoodItemRow final : public Component {
    REFLECTED(UI_Cell_MoodItemRow, Component)

    void Init(int first, int last, const std::vector<const Item_t_mood*>& moods, const Action<uint32_t>& handler,
              uint32_t selectedId);
    void RefreshSelected(uint32_t id);
    /// The mood cells, in the order of the row's children.
    void SetArrayItem();

private:
    std::vector<Handle<UI_Cell_MoodItem>> arrayItems;
};

class UI_ChangeMoodWnd final : public OpenedWith<int32_t> {
    REFLECTED(UI_ChangeMoodWnd, OpenedWith<int32_t>)

    static constexpr size_t kSlotCount = 3;

    static void CreateWnd(int32_t index);

    void OnShow(const int32_t* index) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellLoaded();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnChangeMood(int32_t index, uint32_t id);
    void OnSelectMoodItem(uint32_t id);
    void OnCloseClick();
    void OnChangeLabelRes();
    uint32_t SelectedMood() const;

    int32_t currentIndex = 0;
    std::vector<uint32_t> labelList;
    std::vector<Handle<UI_Cell_MoodItemRow>> cellRowList;
    std::vector<const Item_t_mood*> configArray;
    UITemplateAssetBundleItem cellAsset{"ui_mood_row"};

    Bound<Node> btnClose, btnMask;
    std::vector<Handle<UI_Cell_PlayerMood>> moods;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(btnClose, btnMask, moods, warpContent)
};

}  // namespace Modules::UI
