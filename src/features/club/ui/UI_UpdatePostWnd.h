/// The leader's editing of a post, new or old: its name, capacity, level, icon and rights. The fixed posts keep what
/// the window hides for them.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/club/DanceClubViews.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Sprite;
class TextInput;
class Toggle;
}  // namespace Engine

namespace Modules::UI {

// Named ahead of the cells because they hold a handle to the window, while the window further down
// holds pools of those same cells.
class UI_UpdatePostWnd;

// One choice in the row of icons. The window's OnPostIconClick takes the cell itself, and IconId()
// tells which icon that cell stands for.
class UI_CellUpdatePostIcon final : public Component {
    REFLECTED(UI_CellUpdatePostIcon, Component)

    void ShowUI(int icon, Handle<UI_UpdatePostWnd> owner);
    void SetSelectStatus(bool selected);
    int IconId() const;

private:
    void OnPostIconClick();

    int iconId = 0;
    Handle<UI_UpdatePostWnd> wnd;
    bool isInit = false;
    Bound<Sprite> spriteIcon;
    Bound<Node> spriteSelect;
    FIELDS(iconId, isInit, spriteIcon, spriteSelect)
};

// One choice among the levels, built like the icon cell: it holds a handle to its window and hands
// itself over on a click.
class UI_CellUpdatePostLevel final : public Component {
    REFLECTED(UI_CellUpdatePostLevel, Component)

    void ShowUI(int postLevel, Handle<UI_UpdatePostWnd> owner);
    void SetSelectStatus(bool selected);
    int Level() const;

private:
    void OnPostLevelClick();

    int level = 0;
    Handle<UI_UpdatePostWnd> wnd;
    bool isInit = false;
    Bound<Label> labLevel;
    Bound<Node> spriteSelect;
    FIELDS(level, isInit, labLevel, spriteSelect)
};

// Rights are not exclusive like the icon and the level: several can be on at once. So this cell
// has a toggle of its own and no handle to the window, and IsSelect() is asked of each cell
// instead of one current choice being kept.
class UI_CellUpdatePostJur final : public Component {
    REFLECTED(UI_CellUpdatePostJur, Component)

    void ShowUI(eJurisdiction right, uint32_t rights);
    // Takes the rights of the whole post as one number, not a flag for this cell alone.
    void RefreshStatusByRight(uint32_t rights);
    eJurisdiction CurrPostIndex() const;
    bool IsSelect() const;

private:
    eJurisdiction postJur = eJurisdiction::UpdatePost;
    eJurisdiction currPostIndex = eJurisdiction::UpdatePost;
    Bound<Label> labJur;
    Bound<Toggle> toggle;
    FIELDS(postJur, currPostIndex, labJur, toggle)
};

class UI_UpdatePostWnd final : public OpenedWith<Client::UpdatePost> {
    REFLECTED(UI_UpdatePostWnd, OpenedWith<Client::UpdatePost>)

    static constexpr int iconMaxCount = 10;
    static constexpr int kLowestLevel = 3, kHighestLevel = 10;

    static void CreateWnd(const Client::UpdatePost& post);

    // The post comes as a pointer here but as a reference in CreateWnd, so the type alone does not
    // promise that there is one.
    void OnShow(const Client::UpdatePost* post) override;
    void OnHideWnd() override;
    void OnPostIconClick(UI_CellUpdatePostIcon& cell);
    void OnPostLevelClick(UI_CellUpdatePostLevel& cell);
    int CurrLevel() const;
    int CurrIconIndex() const;

    /// Why such a post cannot be made, or nothing. The capacity is what the input says, empty for the club's limit.
    static std::optional<std::string> CheckPost(const std::string& name, const std::string& capacityText,
                                                uint32_t postId, uint16_t& capacity);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void ShowUIFormat(const Client::UpdatePost& post);
    void ShowOriginInfo();
    void ShowLevel();
    void ShowJur();
    void ShowIcon();
    /// Whether the icon, level and rights are hidden for this post, which then keeps its own.
    bool KeepsHiddenPart() const;
    void OnPostNameSubmit();
    void OnOkClick();
    void OnCloseClick();
    // Neither this nor OnChangePostRes gets an argument, so nothing about the saved post reaches
    // them through the call.
    void OnAddPostRes();
    void OnChangePostRes();

    // Held by value, so it does not depend on how long the argument that opened the window lives.
    Client::UpdatePost currUpdatePost;
    DanceTroupePostPtr currPostInfo;
    ePostType currPostType = ePostType::Min;
    // Starts at the lower bound, so the value is within the range even before a level is picked.
    int currLevel = kLowestLevel;
    // Starts at 1, unlike a cell's iconId, which starts at 0.
    int currIconIndex = 1;
    MonoPool<UI_CellUpdatePostIcon> iconPool;
    MonoPool<UI_CellUpdatePostLevel> levelPool;
    MonoPool<UI_CellUpdatePostJur> jurPool;

    Bound<Label> labTitle;
    Bound<TextInput> inputPostName, inputPostNum;
    Bound<Node> gridIcon, gridLevel, gridJur, btnClose, btnCancel, btnOk, btnMask, numNode, hideNode;
    Bound<UI_CellUpdatePostIcon> cellPostIcon;
    Bound<UI_CellUpdatePostLevel> cellPostLevel;
    Bound<UI_CellUpdatePostJur> cellPostJur;
    FIELDS(currUpdatePost, currPostType, currLevel, currIconIndex, labTitle, inputPostName, inputPostNum, gridIcon,
           gridLevel, gridJur, btnClose, btnCancel, btnOk, btnMask, numNode, hideNode, cellPostIcon, cellPostLevel,
           cellPostJur)
};

}  // namespace Modules::UI
