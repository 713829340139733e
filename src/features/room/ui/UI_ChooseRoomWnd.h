/// The lobby: the open rooms a page at a time, and the ways into one. Dragging past an end of the list turns the page.
#pragma once

#include "core/module/IFunctionOpenModule.h"
#include "features/room/RoomEvents.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
class UICheckBox;
class UI_TagManager;
class UIWrapContentEyHelper;
}  // namespace Common

namespace Modules::UI {

class UI_Cell_Party;
class UI_Cell_Room;
class UI_CommonCurrency;

/// What may name the lobby's tab, a `RoomTag`: a number or a text, alone or as the first of a function's arguments.
using LobbyOpening = std::variant<int, std::string, FunctionArgs>;

class UI_ChooseRoomWnd final : public OpenedWith<LobbyOpening> {
    REFLECTED(UI_ChooseRoomWnd, OpenedWith<LobbyOpening>)

    NAMED_MEMBER_ENUM(RoomTag, int32_t, CommonRoom = 1, PartyRoom);

    /// A room of the selected tab's type.
    void EnterRoom(uint32_t roomID, const std::string& password);

    void OnShow(const LobbyOpening* opening) override;
    Routine OnShowWndCoroutine() override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    static constexpr int perPageCount = 10;

    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;

    void OnCommonCellLoaded();
    void FillRoomCell(UI_Cell_Room& cell, int index);
    void OnPartyCellLoaded();
    void FillPartyCell(UI_Cell_Party& cell, int index);
    void OnTagChoose(int index);
    void ShowTabLooks();

    void RequestRoomList(bool resetsScroll);
    void OnGetRoomListRes(const GetRoomListResEventArgs& event);
    void OnDragStart();
    void OnDragEnd();

    void OnClickBack();
    void OnClickCreateRoom();
    void OnClickBack2Room();
    void OnClickQuickJoin();
    void OnClickFindRoom();

    // Those of the selected tab.
    std::vector<RoomBriefInfo>& CurrentRooms();
    ScrollView& CurrentView() const;
    UIWrapContentEyHelper& CurrentList() const;
    Slider& CurrentBar() const;

    std::vector<RoomBriefInfo> commonRoomList, partyRoomList;
    /// The common list's cards, in the order in which the list made them.
    std::vector<Handle<UI_Cell_Room>> listRoomCell;
    std::vector<Handle<UI_Cell_Party>> listPartyCell;
    int currPage = 0;
    int totalPage = 0;
    /// A request for the list is outstanding.
    bool getRoomlist = false;
    /// Whether its reply scrolls back to the start.
    bool _isRestPanel = false;
    /// Seconds until the list is asked for again.
    float refreshTimeInterval = 0;
    /// Where the view was when the running drag began.
    std::optional<Vec3> originVec3;
    UITemplateAssetBundleItem commonCellAsset{"ui_cell_common"};
    UITemplateAssetBundleItem partyCellAsset{"ui_cell_party"};

    Bound<UI_CommonCurrency> topCtrl;
    Bound<UI_TagManager> tagManager;
    Bound<TextureCtrl> txBg, partyBg;
    Bound<ScrollView> scrollViewRoom, scrollViewParty;
    /// The common list's.
    Bound<Slider> scrollBar;
    Bound<UIWrapContentEyHelper> wrapContentEyHelper, wrapContentParty;
    Bound<UICheckBox> checkBoxEmptyRoom, checkBoxRewardRoom;
    Bound<TextInput> inputFindRoom;
    Bound<Node> btnCreateRoom, btnBack2Room, btnQuickJoin, btnFindRoom, btnPartyHelp;
    FIELDS(currPage, totalPage, topCtrl, tagManager, txBg, partyBg, scrollViewRoom, scrollViewParty, scrollBar,
           wrapContentEyHelper, wrapContentParty, checkBoxEmptyRoom, checkBoxRewardRoom, inputFindRoom, btnCreateRoom,
           btnBack2Room, btnQuickJoin, btnFindRoom, btnPartyHelp)
};

}  // namespace Modules::UI
