/// The player's view of the background music: the songs by language tab or by a search, the current song with its
/// position, play and pause, the previous and next song, the play mode, seeking, and collecting songs. The window keeps
/// no music state of its own: the song, the mode and the tab live with the background music.
#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/scene/Metronome.h"
#include "ui/window/UIPanelBase.h"

class UITemplateAssetBundleItem;

namespace Engine {
class Label;
class Slider;
class Sprite;
class TextInput;
}  // namespace Engine

namespace Common {
struct SongItemData;
class TextureCtrl;
class UIWrapContentHelper;
class UILabelRoll;
class UI_TagManager;
}  // namespace Common

namespace Modules::UI {

class UI_MusicPlayerWnd;

/// One song of the list.
class UI_Cell_MusicPlayerItem final : public Component {
    REFLECTED(UI_Cell_MusicPlayerItem, Component)

    using Song = std::shared_ptr<SongItemData>;

    void ShowUI(const Song& song);
    /// Empty, hidden, and without its icon.
    void HideUI();
    void SelectState(bool selected);
    void RestCollect();
    void ClearTxIcon();

    Action<const Song&> OnItemMusicClick;
    Song SongData;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickItem();
    void OnClickCollect();

    bool _isSelect = false;
    Bound<TextureCtrl> txIcon;
    Bound<Node> tagNew, spriteSelect;
    Bound<UILabelRoll> labSinger;
    Bound<Label> labSongName, labTime;
    Bound<Sprite> spriteCollect;
    FIELDS(_isSelect, txIcon, tagNew, spriteSelect, labSinger, labSongName, labTime, spriteCollect)
};

/// A row of the list: as many songs as its template holds.
class UI_Cell_MusicPlayerRow final : public Component {
    REFLECTED(UI_Cell_MusicPlayerRow, Component)

    void InitData(int first, int last, const std::vector<std::shared_ptr<SongItemData>>& list,
                  UI_MusicPlayerWnd& window);
    /// Adds its song cells to the window's, each once.
    void SaveCellSongItem(UI_MusicPlayerWnd& window);
    void RestCollect();

    std::vector<Handle<UI_Cell_MusicPlayerItem>> arrayItems;
    FIELDS(arrayItems)
};

class UI_MusicPlayerWnd final : public UIPanelBase {
    REFLECTED(UI_MusicPlayerWnd, UIPanelBase)

    UI_MusicPlayerWnd();
    ~UI_MusicPlayerWnd() override;

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    /// A song cell's click.
    void OnItemMusicClick(const std::shared_ptr<SongItemData>& song);

    std::vector<Handle<UI_Cell_MusicPlayerRow>> listMusicPlayerRow;
    std::vector<Handle<UI_Cell_MusicPlayerItem>> listMusicPlayerItem;

protected:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;

private:
    void PrepareList();
    void OnRowTemplateLoaded();
    void OnInitRow(Node& row, int wrapIndex, int first, int last);
    void ChooseTab(int index);
    void ShowList();
    void OnClickFindSong();
    void OnClickPlay();
    void OnClickSwitch(bool isLeft);
    void OnClickPlayMode();
    void OnSliderPress(Node& slider, bool pressed);
    void Seek();
    void RefreshPlayBtn();
    void RefreshPlayMode();
    void RefreshSongInfo(bool startCountDown);
    void StartCountDown();
    void StopCountDown();
    void CountDownTick();
    void WriteTime(float position);
    void OnRefreshBgmData();
    void OnCollectMusicModify();

    std::unique_ptr<UITemplateAssetBundleItem> asset;
    float currSongDuration = 0;
    float hadPassDuration = 0;
    bool isPressSlider = false;
    Metronome countDown;

    Bound<Node> btnClose, btnLeftSong, btnRightSong, btnFindSong;
    Bound<UIWrapContentHelper> wrapContentHelp;
    Bound<Sprite> btnPlay, spritePlayMode;
    Bound<Label> labSongTime, labSongName;
    Bound<UILabelRoll> labSingerName;
    Bound<Slider> songSlider;
    Bound<TextInput> inputSong;
    Bound<UI_TagManager> tagManager;
    FIELDS(currSongDuration, hadPassDuration, isPressSlider, btnClose, btnLeftSong, btnRightSong, btnFindSong,
           wrapContentHelp, btnPlay, spritePlayMode, labSongTime, labSongName, labSingerName, songSlider, inputSong,
           tagManager)
};

}  // namespace Modules::UI
