// Where the host chooses what the room dances. The song in the middle of the strip is previewed in place of the
// music, which comes back when the window closes.
#include "commons/bgm/ClientBGM.h"
#include "commons/music/SongItemData.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/ClientDance.h"
#include "dance/DanceEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/Centering.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/room/ui/UI_CellSelectSongItem.h"
#include "features/room/ui/UI_SetStageCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// Works in two pages, stage and song, picked by the first tag row; the second row picks the song
// language. Showing the window copies the room's current settings in, browsing changes them only
// locally, and OnCompleteClick sends them as one choice. Centring drives the song page: clicks and
// scrolling both end in OnChildCenter, which selects the song and starts its preview.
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
    // The songs now in the strip. OnInitItem indexes this list, so it must be replaced before
    // ShowItems is given the new count.
    std::vector<std::shared_ptr<SongItemData>> currSongList;
    // The cells made once in InitWndOnAwake and refilled with whichever songs the strip shows.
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
namespace {

/// 0 for a song that is not in the strip.
float ScrollValueOf(uint32_t musicID, const std::vector<std::shared_ptr<SongItemData>>& songs, MusicLanguage tab) {
    const auto song = std::ranges::find(songs, musicID, &SongItemData::musicId);
    if (song == songs.begin() || song == songs.end()) return 0;
    // On the All tab the last song maps to 1, on the others it stays below 1. For the third of
    // five songs that gives 2/4 = 0.5 on All and 2/5 = 0.4 elsewhere. A list of one song has
    // returned already, so the divisor is not zero.
    const size_t steps = tab == MusicLanguage::All ? songs.size() - 1 : songs.size();
    return static_cast<float>(song - songs.begin()) / static_cast<float>(steps);
}

}  // namespace

WINDOW(UI_SelectRoomWnd, ui_select_room);

void UI_SelectRoomWnd::InitWndOnAwake() {
    PATCHABLE(UI_SelectRoomWnd::InitWndOnAwake);
    WhenClicked(btnComplete, Bind(this, &UI_SelectRoomWnd::OnCompleteClick));
    tagManagerOne->onChooseHandle.Add(Bind(this, &UI_SelectRoomWnd::OnChooseTagManagerOneHandle));
    tagManagerTwo->onChooseHandle.Add(Bind(this, &UI_SelectRoomWnd::OnChooseTagManagerTwoHandle));
    centerChild->onCenter.Add(Bind(this, &UI_SelectRoomWnd::OnChildCenter));

    for (const Handle<Node>& node : wrapContentEyHelper->PrepareCell(cellSelectSong->GetNode())) {
        // The size is read before the cell is added, so the nodes are named 0, 1, 2 and so on.
        node->SetName(std::to_string(cellSelectSongList.size()));
        const auto& cell = cellSelectSongList.emplace_back(node->GetComponent<UI_CellSelectSongItem>());
        cell->OnClickItemSong = Bind(this, &UI_SelectRoomWnd::OnClickItem);
        cell->Dispose();
    }
    wrapContentEyHelper->FillWith<UI_CellSelectSongItem>(Bind(this, &UI_SelectRoomWnd::OnInitItem));
}

void UI_SelectRoomWnd::Listen(Listening& on) {
    PATCHABLE(UI_SelectRoomWnd::Listen, on);
    on.Event<ChangeDanceInfoResEventArgs>(Bind(this, &UI_SelectRoomWnd::OnChangeDanceInfoRes));
}

void UI_SelectRoomWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_SelectRoomWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    txBg->Show("UI_SelectRoomBG", UIDefined::Str_BGTxFolderName);
    // This has to come before the song page is filled, because the song list depends on the mode
    // and difficulty held by stageCtrl.
    stageCtrl->Init();
    currSelectSong = Clients().CDance().CurrentMusicID();
}

void UI_SelectRoomWnd::OnReadShow() {
    PATCHABLE(UI_SelectRoomWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    tagManagerOne->SetSelectedIndex(static_cast<int>(setType));
    // Runs the handler directly to fill the page and, on the song page, to record the music.
    // OnHideWnd does not reset setType, so a later showing of this object starts on the page that
    // was left open.
    OnChooseTagManagerOneHandle(static_cast<int>(setType));
}

void UI_SelectRoomWnd::OnHideWnd() {
    PATCHABLE(UI_SelectRoomWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    stageCtrl->Dispose();
    for (const auto& cell : cellSelectSongList) cell->Dispose();
    txBg->Clear();
    // Forgetting the handled song lets the next showing preview the room's song again, although it
    // is already the selected one.
    tempIndex = 0;
    isRecordBgm = true;
    RestoreBGMState();
}

void UI_SelectRoomWnd::OnChooseTagManagerOneHandle(int index) {
    PATCHABLE(UI_SelectRoomWnd::OnChooseTagManagerOneHandle, index);
    setType = static_cast<SetType>(index);
    // Only the first visit to the song page in a showing records the music; a second recording
    // would take the preview for it. The test of setType comes first, so visiting the stage page
    // leaves the flag set.
    if (setType == SetType::Song && std::exchange(isRecordBgm, false)) RecordBGMState();
    ShowCurrentTypeItem();
}

void UI_SelectRoomWnd::OnChooseTagManagerTwoHandle(int index) {
    PATCHABLE(UI_SelectRoomWnd::OnChooseTagManagerTwoHandle, index);
    musicType = static_cast<MusicLanguage>(index);
    ShowCurrentTypeItem();
}

void UI_SelectRoomWnd::ShowCurrentTypeItem() {
    PATCHABLE(UI_SelectRoomWnd::ShowCurrentTypeItem);
    // The stage page needs no songs, so just the scroll bar is reset.
    if (setType == SetType::Stage) return wrapContentEyHelper->SetScrollBarValue(0);

    // The list is fetched anew at each call, so a mode or difficulty changed on the stage page
    // counts once the song page is shown again.
    currSongList = Clients().CDance().GetSetRoomSongListByLanguage(musicType, stageCtrl->CurrModeType(),
                                                                   stageCtrl->CurrDifficulty());
    wrapContentEyHelper->ShowItems(currSongList.size());
    wrapContentEyHelper->SetScrollBarIsShow(true);
    // Scrolling comes before centring, since CenterOnChosenSong can only find the song among cells
    // that are active.
    wrapContentEyHelper->SetScrollBarValue(ScrollValueOf(currSelectSong, currSongList, musicType));
    CenterOnChosenSong();
}

void UI_SelectRoomWnd::CenterOnChosenSong() {
    PATCHABLE(UI_SelectRoomWnd::CenterOnChosenSong);
    // The scroll value only comes near the song, and the nearest cell may be its neighbour's.
    for (const auto& cell : cellSelectSongList) {
        // The active test stands first, so the SongData of an inactive cell is not read.
        if (!cell->GetNode().IsActiveInWorld() || cell->SongData->musicId != currSelectSong) continue;
        return centerChild->CenterOn(cell->GetNode());
    }
    // Reached when no active cell holds the chosen song, for instance when the chosen language
    // does not include it. A cell then reported through onCenter becomes the new selection.
    centerChild->Recenter();
}

void UI_SelectRoomWnd::OnInitItem(UI_CellSelectSongItem& cell, int index) {
    PATCHABLE(UI_SelectRoomWnd::OnInitItem, cell, index);
    // The mode and difficulty passed here are the ones the list was fetched with.
    cell.ShowUI(currSongList.at(index), stageCtrl->CurrModeType(), stageCtrl->CurrDifficulty());
    cell.SetRotation(currSelectSong);
}

void UI_SelectRoomWnd::OnClickItem(Node& cell) {
    PATCHABLE(UI_SelectRoomWnd::OnClickItem, cell);
    // A click only moves the strip; the selection and the preview follow when the cell is reported
    // as centred.
    centerChild->CenterOn(cell);
}

void UI_SelectRoomWnd::OnChildCenter(Node& cell) {
    PATCHABLE(UI_SelectRoomWnd::OnChildCenter, cell);
    const std::shared_ptr<SongItemData> song = cell.GetComponent<UI_CellSelectSongItem>()->SongData;
    // Both ids must match before a report is ignored. If the room's song is 12, the first report
    // finds tempIndex at 0 and starts the preview; a repeat finds 12 in both and does nothing, so
    // the song does not start over.
    if (!song || (song->musicId == currSelectSong && song->musicId == tempIndex)) return;
    currSelectSong = tempIndex = song->musicId;
    // The other cells need the new id too, so that the one chosen before can change its look.
    for (const auto& each : cellSelectSongList) each->SetRotation(currSelectSong);

    // A random entry names no particular song to preview, so the music channel is silenced
    // instead.
    if (song->isRandom) return AudioManager::Instance().Stop(AudioChannel::BGM);
    Clients().CBGM().PlaySelectSong(song);
    // The preview repeats while it stays selected; RestoreBGMState takes the looping off again.
    AudioManager::Instance().BgmAudioSource().SetLoop(true);
}

void UI_SelectRoomWnd::RecordBGMState() {
    PATCHABLE(UI_SelectRoomWnd::RecordBGMState);
    Client::ClientBGM& music = Clients().CBGM();
    // Marks that there is something to restore. RestoreBGMState tests this flag, so a showing that
    // never reached the song page leaves the music alone.
    Client::ClientBGM::State().isInRoomSelect = true;
    const AudioManager& audio = AudioManager::Instance();
    // A song that is still decoding is as good as playing: it comes back as the window closes.
    music.recordIsPlayingBGM = audio.BgmAudioSource().IsPlaying() || audio.IsMusicDecoding();
    // The position is noted before ReplayMucicBG is called, while it still belongs to the earlier
    // music.
    music.recordTime = audio.GetBGMAudioTime();
    if (music.recordIsPlayingBGM) music.ReplayMucicBG();
}

void UI_SelectRoomWnd::RestoreBGMState() {
    PATCHABLE(UI_SelectRoomWnd::RestoreBGMState);
    // Clearing the flag in the same step makes a second call do nothing.
    if (!std::exchange(Client::ClientBGM::State().isInRoomSelect, false)) return;
    AudioManager::Instance().BgmAudioSource().SetLoop(false);
    // On a restart the client systems go before the windows.
    if (!AppInterface::ClientModule) return;
    Clients().CBGM().RecoverBGMState();
    Clients().CBGM().ClearListeningAudioRes();
}

void UI_SelectRoomWnd::OnCompleteClick() {
    PATCHABLE(UI_SelectRoomWnd::OnCompleteClick);
    Client::ClientDance& dance = Clients().CDance();
    // Both DanceInfo values are filled in the same order, scene, difficulty, mode, song, so that
    // they can be compared as a whole.
    const DanceInfo current{dance.CurrentSceneID(), dance.CurrentDanceDiff(), dance.CurrentDanceMode(),
                            dance.CurrentMusicID()};
    const DanceInfo choice{stageCtrl->CurrSceneID(), stageCtrl->CurrDifficulty(), stageCtrl->CurrModeType(),
                           currSelectSong};
    // An unchanged choice closes at once without a message. Otherwise the window stays open until
    // ChangeDanceInfoResEventArgs arrives and OnChangeDanceInfoRes closes it.
    if (choice == current) return Close();
    dance.SendMsgChangeDanceInfo(choice);
}

void UI_SelectRoomWnd::OnChangeDanceInfoRes() {
    PATCHABLE(UI_SelectRoomWnd::OnChangeDanceInfoRes);
    Close();
}

}  // namespace Modules::UI
