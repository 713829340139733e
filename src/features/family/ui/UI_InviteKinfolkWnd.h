/// Choosing the relation to offer one friend, and sending the invitation.
#pragma once

#include "data/tables/Config_t_kinfolk_relation.h"
#include "resources/loaders/UILoaders.h"
#include "types/PlayerBaseInfo.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class UIWrapContentHelper;
}  // namespace Common

namespace Engine {
class Sprite;
class Toggle;
}  // namespace Engine

namespace Modules::UI {

class UI_AvatarIcon;

// One relation with its toggle. It knows its owner only as a Component that may implement
// IHandler, so the window can be declared after it.
class UI_KinfolkRelationCell final : public Component {
    REFLECTED(UI_KinfolkRelationCell, Component)

    /// Hears the relation whose toggle was turned on.
    struct IHandler {
        virtual ~IHandler() = default;
        // `config` is the cell's own copy and lasts only until the cell is hidden or refilled;
        // take what is needed from it during the call.
        virtual void OnToggleSelect(const Item_t_kinfolk_relation& config) = 0;
    };

    void Show(const Item_t_kinfolk_relation& relation, Handle<Component> handler);
    void Hide();

private:
    void OnToggle();

    bool isInit = false;
    // Empty while the cell is hidden, and then OnToggle reports nothing.
    std::optional<Item_t_kinfolk_relation> config;
    // The component told of the choice; OnToggle checks it before use.
    Handle<Component> handler;

    Bound<Toggle> toggle;
    Bound<Label> labRelationName;
    FIELDS(isInit, toggle, labRelationName)
};

// A reusable line of relation cells; it hands the listener on to each cell it shows.
class UI_KinfolkRelationRow final : public Component {
    REFLECTED(UI_KinfolkRelationRow, Component)

    void Init(size_t first, const std::vector<Item_t_kinfolk_relation>& relations, Handle<Component> handler);
    void HideAll();

private:
    std::vector<Handle<UI_KinfolkRelationCell>> arrayItems;
    FIELDS(arrayItems)
};

// IHandler is a second base beside the panel, which is what lets a cell reach OnToggleSelect from
// a plain component handle.
class UI_InviteKinfolkWnd final : public OpenedWith<PlayerBaseInfo>, public UI_KinfolkRelationCell::IHandler {
    REFLECTED(UI_InviteKinfolkWnd, OpenedWith<PlayerBaseInfo>)

    static void CreateWnd(const PlayerBaseInfo& friendRecord);

    void OnShow(const PlayerBaseInfo* friendRecord) override;
    // Also clears the cells, so that the next opening starts with no toggle on.
    void OnHideWnd() override;
    void OnToggleSelect(const Item_t_kinfolk_relation& config) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnCellLoaded();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnInviteClick();
    void OnInviteKinfolkRes();

    // The friend to invite. Empty until the first OnShow with data, and OnInviteClick sends
    // nothing until then.
    std::optional<PlayerBaseInfo> friendData;
    // Copies of the table rows that fit both sexes, rebuilt by each OnShow with data; the rows
    // index into it.
    std::vector<Item_t_kinfolk_relation> allKinfolkRelation;
    /// 0 while none is chosen.
    uint8_t currRelationType = 0;
    // Found by the list's `wrapIndex`, not by relation; empty until the template has loaded.
    std::vector<Handle<UI_KinfolkRelationRow>> cellRowList;
    UITemplateAssetBundleItem cellAsset{"kinfolk_relation_row"};

    Bound<Node> btnMask;
    // Bound as a sprite because its colour shows whether a relation is chosen.
    Bound<Sprite> btnInviteRelation;
    Bound<UI_AvatarIcon> selfAvatarIcon, otherAvatarIcon;
    Bound<Label> labSelfName, labSelfRelationName, labOtherName, labOtherRelationName, labTips;
    Bound<Sprite> spriteSelfSex, spriteOtherSex;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(currRelationType, btnMask, btnInviteRelation, selfAvatarIcon, otherAvatarIcon, labSelfName,
           labSelfRelationName, labOtherName, labOtherRelationName, labTips, spriteSelfSex, spriteOtherSex, warpContent)
};

}  // namespace Modules::UI
