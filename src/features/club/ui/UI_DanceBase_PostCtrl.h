/// The posts tab of the club tab: each post with its icon, level, holders against its capacity and its rights, and for
/// the leader the buttons to add, change and delete posts.
#pragma once

#include <array>

#include "features/club/DanceClubViews.h"
#include "features/club/ui/DanceClubPanelBase.h"

namespace Common {
class UIWrapContentEyHelper;
}

namespace Engine {
class Label;
class Sprite;
}

namespace Modules::UI {

/// One right of a post, blue when the post holds it.
class UI_CellJurisdiction final : public Component {
    REFLECTED(UI_CellJurisdiction, Component)

    void ShowUI(eJurisdiction right, bool held);

private:
    Bound<Sprite> spriteBg;
    Bound<Label> labJur;
    FIELDS(spriteBg, labJur)
};

class UI_CellPost final : public Component {
    REFLECTED(UI_CellPost, Component)

    void ShowUI(const Client::RedefineDanceTroupePostPtr& entry);
    void HideUI();

    /// The number of the post's holders and its capacity, as the cell shows them.
    static std::pair<size_t, uint32_t> HoldersAndCapacity(uint32_t postId);
    /// Whether right r is held, read from the rights' binary digits.
    static bool HasRight(uint32_t rights, eJurisdiction right);

private:
    void OnAddPostClick();
    void OnDeletePostClick();
    void OnChangePostClick();

    Client::RedefineDanceTroupePostPtr postEntry;
    bool isInit = false;

    Bound<Sprite> spritePost;
    Bound<Label> labLevel, labPeople, labPostName;
    Bound<Node> infoRoot, btnAddPost, btnDeletePost, btnChangePost;
    std::vector<Handle<UI_CellJurisdiction>> arrayJur;
    FIELDS(isInit, spritePost, labLevel, labPeople, labPostName, infoRoot, btnAddPost, btnDeletePost, btnChangePost,
           arrayJur)
};

class UI_DanceBase_PostCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceBase_PostCtrl, DanceClubPanelBase)

    void InitUI() override;
    void ShowUI() override;
    void RefreshUI() override;
    void RefreshPanel(bool reset);

private:
    void OnInitializeItem(UI_CellPost& cell, int index);

    std::vector<Client::RedefineDanceTroupePostPtr> currPostList;

    Bound<UIWrapContentEyHelper> wrapContent;
    FIELDS(wrapContent)
};

}  // namespace Modules::UI
