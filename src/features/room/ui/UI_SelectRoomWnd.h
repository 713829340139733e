/// Where the host chooses what the room dances. The song in the middle of the strip is previewed in place of the
/// music, which comes back when the window closes.
#pragma once

#include "dance/SongItemData.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Centering;
class ScrollView;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UI_TagManager;
class UIWrapContentEyHelper;
}  // namespace Common

namespace Modules::UI {

class UI_CellSelectSongItem;
class UI_SetStageCtrl;

class UI_SelectRoomWnd final : public UIPanelBase {
    REFLECTED(UI_SelectRoomWnd, UIPanelBase)

    NAMED_MEMBER_ENUM(SetType, int32_t, Stage, Song);

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnChooseTagManagerOneHandle(int index);
    void OnChooseTagManagerTwoHandle(int index);

    void ShowCurrentTypeItem();
    void CenterOnChosenSong();
    void OnInitItem(UI_CellSelectSongItem& cell, int index);
    void OnClickItem(Node& cell);
    void OnChildCenter(Node& cell);

    void RecordBGMState();
    void RestoreBGMState();

    void OnCompleteClick();
    void OnChangeDanceInfoRes();

    SetType setType = SetType::Stage;
    MusicLanguage musicType = MusicLanguage::All;
    /// 0 for a random one.
    uint32_t currSelectSong = 0;
    /// The song that was last handled as the centred one.
    uint32_t tempIndex = 0;
    /// The music is still to be recorded in this showing.
    bool isRecordBgm = true;
    std::vector<std::shared_ptr<SongItemData>> currSongList;
    std::vector<Handle<UI_CellSelectSongItem>> cellSelectSongList;

    Bound<TextureCtrl> txBg;
    Bound<Node> btnComplete;
    Bound<UI_TagManager> tagManagerOne, tagManagerTwo;
    Bound<UI_CellSelectSongItem> cellSelectSong;
    Bound<ScrollView> scrollViewSong;
    Bound<UIWrapContentEyHelper> wrapContentEyHelper;
    Bound<UI_SetStageCtrl> stageCtrl;
    Bound<Centering> centerChild;
    FIELDS(setType, musicType, currSelectSong, txBg, btnComplete, tagManagerOne, tagManagerTwo, cellSelectSong,
           scrollViewSong, wrapContentEyHelper, stageCtrl, centerChild)
};

}  // namespace Modules::UI
