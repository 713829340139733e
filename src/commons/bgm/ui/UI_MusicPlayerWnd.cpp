/*
 * Shows the songs of a tab or a search and controls what is playing. The current song is read from
 * ClientBGM::State(); taps go to ClientBGM, and a change of song comes back as an event, which
 * also covers songs that follow by themselves. Row nodes are reused, so a cell is filled anew from
 * the current list each time. The play button and the regular reading of the position both follow
 * the audio source. The row template has to load at the first show before the list can be filled.
 */
#include "commons/bgm/ui/UI_MusicPlayerWnd.h"

#include <algorithm>

#include "commons/bgm/BgmEvents.h"
#include "commons/bgm/ClientBGM.h"
#include "commons/music/SongItemData.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "resources/loaders/UILoaders.h"
#include "types/DanceTypes.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UILabelRoll.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using Client::ClientBGM;
using Client::eBGMPlayMode;

namespace {

constexpr const char* kRowTemplate = "ui_cell_music_player_row";
/// Seconds between two readings of the play position.
constexpr double kCountDownStep = 1;

ClientBGM& CBGM() {
    return Clients().CBGM();
}

AudioSource& Music() {
    return AudioManager::Instance().BgmAudioSource();
}

bool IsSameSong(const std::shared_ptr<SongItemData>& song, const std::shared_ptr<SongItemData>& other) {
    return song && other && song->musicId == other->musicId;
}

// Minutes are not turned into hours: 75 gives 01:15 and 3725 gives 62:05.
std::string MinutesAndSeconds(uint32_t seconds) {
    return Utility::Text::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

}  // namespace

// ---- A song

REFLECT(UI_Cell_MusicPlayerItem);

void UI_Cell_MusicPlayerItem::OnCreate() {
    PATCHABLE(UI_Cell_MusicPlayerItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_MusicPlayerItem::OnClickItem));
    WhenClicked(spriteCollect, Bind(this, &UI_Cell_MusicPlayerItem::OnClickCollect));
}

// Fills a cell that may have shown another song before, so each part is set anew. SongData must be
// set before RestCollect, which reads it. Without a song or its table row the cell hides.
void UI_Cell_MusicPlayerItem::ShowUI(const Song& song) {
    PATCHABLE(UI_Cell_MusicPlayerItem::ShowUI, song);
    SongData = song;
    if (!song || !song->musicConfig) return HideUI();
    const Item_t_music& row = *song->musicConfig;
    tagNew->SetActive(row.f_IsNew == 1);
    labSinger->SetContent(row.f_Artist_old);
    labSongName->SetText(row.f_Title_old);
    labTime->SetText(MinutesAndSeconds(row.f_Time));
    RestCollect();
    ClearTxIcon();
    txIcon->Show(row.f_Icon, UIDefined::Str_SongIconFolderName);
    SelectState(IsSameSong(song, ClientBGM::State().currSongItemData));
    GetNode().SetActive(true);
}

// Dropping the song and the callback makes a hidden cell deaf to taps; InitData binds the callback
// again.
void UI_Cell_MusicPlayerItem::HideUI() {
    PATCHABLE(UI_Cell_MusicPlayerItem::HideUI);
    SongData = nullptr;
    OnItemMusicClick = {};
    ClearTxIcon();
    GetNode().SetActive(false);
}

void UI_Cell_MusicPlayerItem::SelectState(bool selected) {
    PATCHABLE(UI_Cell_MusicPlayerItem::SelectState, selected);
    _isSelect = selected;
    spriteSelect->SetActive(selected);
}

void UI_Cell_MusicPlayerItem::RestCollect() {
    PATCHABLE(UI_Cell_MusicPlayerItem::RestCollect);
    if (!SongData) return;
    spriteCollect->SetSpriteName(CBGM().IsInCollect(SongData->musicId) ? "collect" : "uncollect");
}

void UI_Cell_MusicPlayerItem::ClearTxIcon() {
    PATCHABLE(UI_Cell_MusicPlayerItem::ClearTxIcon);
    txIcon->Clear();
}

void UI_Cell_MusicPlayerItem::OnClickItem() {
    PATCHABLE(UI_Cell_MusicPlayerItem::OnClickItem);
    // The song that plays already goes on as it is.
    if (_isSelect || !SongData || !OnItemMusicClick) return;
    // Called through a copy, as hiding or refilling this cell during the call would replace the
    // callback that is running.
    const Action<const Song&> click = OnItemMusicClick;
    click(SongData);
}

void UI_Cell_MusicPlayerItem::OnClickCollect() {
    PATCHABLE(UI_Cell_MusicPlayerItem::OnClickCollect);
    if (!SongData) return;
    // The mark changes when the server has agreed.
    CBGM().SendMsgChangeCollectMusic(SongData->musicId, !CBGM().IsInCollect(SongData->musicId));
}

void UI_Cell_MusicPlayerItem::OnDestroy() {
    PATCHABLE(UI_Cell_MusicPlayerItem::OnDestroy);
    if (txIcon) txIcon->Clear();
}

// ---- A row

REFLECT(UI_Cell_MusicPlayerRow);

// The k-th cell shows song first + k, and cells past the end of the list are hidden. With five
// songs and first at 4, the first cell shows the last song and the others hide. A negative first
// hides the whole row.
void UI_Cell_MusicPlayerRow::InitData(int first, int last, const std::vector<std::shared_ptr<SongItemData>>& list,
                                      UI_MusicPlayerWnd& window) {
    PATCHABLE(UI_Cell_MusicPlayerRow::InitData, first, last, list, window);
    (void)last;
    for (size_t k = 0; k < arrayItems.size(); ++k) {
        const Handle<UI_Cell_MusicPlayerItem>& cell = arrayItems[k];
        if (!cell) continue;
        const size_t index = size_t(first) + k;
        if (first < 0 || index >= list.size()) {
            cell->HideUI();
            continue;
        }
        cell->ShowUI(list[index]);
        // Bound after ShowUI, since that clears the callback when it hides the cell.
        cell->OnItemMusicClick = Bind(&window, &UI_MusicPlayerWnd::OnItemMusicClick);
    }
}

// Gathers the row's cells in one flat list of the window, each once, so that the window can reach
// them without going through the rows.
void UI_Cell_MusicPlayerRow::SaveCellSongItem(UI_MusicPlayerWnd& window) {
    PATCHABLE(UI_Cell_MusicPlayerRow::SaveCellSongItem, window);
    for (const Handle<UI_Cell_MusicPlayerItem>& cell : arrayItems) {
        if (cell && std::ranges::find(window.listMusicPlayerItem, cell) == window.listMusicPlayerItem.end())
            window.listMusicPlayerItem.push_back(cell);
    }
}

void UI_Cell_MusicPlayerRow::RestCollect() {
    PATCHABLE(UI_Cell_MusicPlayerRow::RestCollect);
    for (const Handle<UI_Cell_MusicPlayerItem>& cell : arrayItems)
        if (cell && cell->GetNode().IsActiveSelf()) cell->RestCollect();
}

// ---- The window

WINDOW(UI_MusicPlayerWnd, ui_music_player);

UI_MusicPlayerWnd::UI_MusicPlayerWnd() = default;
UI_MusicPlayerWnd::~UI_MusicPlayerWnd() = default;

void UI_MusicPlayerWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_MusicPlayerWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_MusicPlayerWnd>());
}

void UI_MusicPlayerWnd::InitWndOnAwake() {
    PATCHABLE(UI_MusicPlayerWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnPlay, Bind(this, &UI_MusicPlayerWnd::OnClickPlay));
    WhenClicked(btnLeftSong, Bind(this, [this] { OnClickSwitch(true); }));
    WhenClicked(btnRightSong, Bind(this, [this] { OnClickSwitch(false); }));
    WhenClicked(btnFindSong, Bind(this, &UI_MusicPlayerWnd::OnClickFindSong));
    WhenClicked(spritePlayMode, Bind(this, &UI_MusicPlayerWnd::OnClickPlayMode));
    Listener::Of(songSlider).onPress.Add(Bind(this, &UI_MusicPlayerWnd::OnSliderPress));
    tagManager->onChooseHandle.Add(Bind(this, &UI_MusicPlayerWnd::ChooseTab));
    wrapContentHelp->onInitItem = Bind(this, &UI_MusicPlayerWnd::OnInitRow);
}

void UI_MusicPlayerWnd::Listen(Listening& on) {
    PATCHABLE(UI_MusicPlayerWnd::Listen, on);
    on.Event<Event::RefreshBgmDataEventArgs>(Bind(this, &UI_MusicPlayerWnd::OnRefreshBgmData));
    on.Event<Event::CollectMusicModifyEventArgs>(Bind(this, &UI_MusicPlayerWnd::OnCollectMusicModify));
}

void UI_MusicPlayerWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_MusicPlayerWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    int32_t& tab = ClientBGM::State().currLanguageIndex;
    // A value of -1 means no choice yet, and 0 is replaced as well. A tab chosen earlier is shown
    // again, since State() outlives the window.
    if (tab < 1) tab = int32_t(MusicLanguage::All);
    PrepareList();
}

void UI_MusicPlayerWnd::OnReadShow() {
    PATCHABLE(UI_MusicPlayerWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // This only writes the song's labels and slider; RefreshPlayBtn then starts or stops the
    // reading of the position to match the music.
    RefreshSongInfo(false);
    RefreshPlayBtn();
    RefreshPlayMode();
}

// The rows are made once. Later shows find them and go straight to the list, while the first one
// has to wait for the template.
void UI_MusicPlayerWnd::PrepareList() {
    PATCHABLE(UI_MusicPlayerWnd::PrepareList);
    if (wrapContentHelp->WasInitPrefab()) return ShowList();
    asset = std::make_unique<UITemplateAssetBundleItem>(kRowTemplate);
    asset->Load(Bind(this, &UI_MusicPlayerWnd::OnRowTemplateLoaded));
}

void UI_MusicPlayerWnd::OnRowTemplateLoaded() {
    PATCHABLE(UI_MusicPlayerWnd::OnRowTemplateLoaded);
    // Hiding the window resets asset, so a load that ends afterwards finds none here and builds no
    // rows.
    if (!asset || !asset->Template)
        return Log::Error("UI_MusicPlayerWnd OnRowTemplateLoaded, the song row did not load");
    for (const Handle<UI_Cell_MusicPlayerRow>& row :
         wrapContentHelp->PrepareRows<UI_Cell_MusicPlayerRow>(asset->Template->Root())) {
        if (!row) continue;
        listMusicPlayerRow.push_back(row);
        row->SaveCellSongItem(*this);
    }
    ShowList();
}

void UI_MusicPlayerWnd::ShowList() {
    PATCHABLE(UI_MusicPlayerWnd::ShowList);
    const int32_t tab = ClientBGM::State().currLanguageIndex;
    tagManager->SetSelectedIndex(tab);
    ChooseTab(tab);
}

// The tab's list is also what the play order walks. It must be rebuilt before SetItemRange,
// because OnInitRow reads it to fill the rows. Choosing the same tab again replaces a search
// result.
void UI_MusicPlayerWnd::ChooseTab(int index) {
    PATCHABLE(UI_MusicPlayerWnd::ChooseTab, index);
    if (index < 0 || index >= int(MusicLanguage::Max))
        return Log::Warning("UI_MusicPlayerWnd ChooseTab, no tab {}", index);
    ClientBGM::State().currLanguageIndex = index;
    CBGM().RefreshCurrBGMDataList(MusicLanguage(index));
    wrapContentHelp->SetItemRange(int(CBGM().CurrBGMDataList().size()), true);
    wrapContentHelp->ResetChildPositions();
}

void UI_MusicPlayerWnd::OnInitRow(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_MusicPlayerWnd::OnInitRow, row, wrapIndex, first, last);
    if (const Handle<UI_Cell_MusicPlayerRow> cells = row.GetComponent<UI_Cell_MusicPlayerRow>())
        cells->InitData(first, last, CBGM().CurrBGMDataList(), *this);
}

void UI_MusicPlayerWnd::OnClickFindSong() {
    PATCHABLE(UI_MusicPlayerWnd::OnClickFindSong);
    const std::string text = inputSong->Text();
    if (text.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未输入任何内容"));
    // When nothing matches, the list and its length stay as they were. The tab's index is not
    // touched, so the next show brings back the tab and not the result.
    CBGM().GetBGMListByName(text);
    wrapContentHelp->SetItemRange(int(CBGM().CurrBGMDataList().size()), true);
    wrapContentHelp->ResetChildPositions();
}

// ---- Playing

void UI_MusicPlayerWnd::OnItemMusicClick(const std::shared_ptr<SongItemData>& song) {
    PATCHABLE(UI_MusicPlayerWnd::OnItemMusicClick, song);
    if (!song) return;
    song->isSelected = true;
    CBGM().PlaySelectSong(song);
    RefreshSongInfo(true);
    // A song that is still loading does not play, so RefreshPlayBtn, called inside
    // RefreshSongInfo, has stopped the count; this starts it again.
    StartCountDown();
}

// SwitchBGMConfig has already made the song current when the cells are searched. OnItemMusicClick
// is called directly, since OnClickItem would refuse a selected cell, which is what Single mode
// leads to.
void UI_MusicPlayerWnd::OnClickSwitch(bool isLeft) {
    PATCHABLE(UI_MusicPlayerWnd::OnClickSwitch, isLeft);
    const std::shared_ptr<SongItemData> song = CBGM().SwitchBGMConfig(isLeft);
    if (!song) return;
    // A song on the screen starts as a tap on it would, even when it is the one already chosen.
    for (const Handle<UI_Cell_MusicPlayerItem>& cell : listMusicPlayerItem) {
        if (cell && cell->GetNode().IsActiveSelf() && IsSameSong(cell->SongData, song))
            return OnItemMusicClick(cell->SongData);
    }
    song->isSelected = true;
    CBGM().PlaySelectSong(song);
    RefreshSongInfo(true);
    StartCountDown();
}

void UI_MusicPlayerWnd::OnClickPlay() {
    PATCHABLE(UI_MusicPlayerWnd::OnClickPlay);
    if (Music().IsPlaying()) {
        AudioManager::Instance().PauseBGM();
        hadPassDuration = AudioManager::Instance().GetBGMAudioTime();
    } else {
        AudioManager::Instance().RePlayBGM();
    }
    RefreshPlayBtn();
}

// Reads the audio source, so callers first change the music and then call this. The count starts
// or stops along with the sprite.
void UI_MusicPlayerWnd::RefreshPlayBtn() {
    PATCHABLE(UI_MusicPlayerWnd::RefreshPlayBtn);
    const bool playing = Music().IsPlaying();
    btnPlay->SetSpriteName(playing ? "btn_suspend" : "btn_play");
    if (playing)
        StartCountDown();
    else
        StopCountDown();
}

// Goes from Order to Random to Single and back to Order. The playing song goes on; the mode
// matters when the next one is chosen.
void UI_MusicPlayerWnd::OnClickPlayMode() {
    PATCHABLE(UI_MusicPlayerWnd::OnClickPlayMode);
    eBGMPlayMode& mode = ClientBGM::State().bgmPlayMode;
    const int next = int(mode) + 1;
    mode = next > int(eBGMPlayMode::Single) ? eBGMPlayMode::Order : eBGMPlayMode(next);
    RefreshPlayMode();
}

void UI_MusicPlayerWnd::RefreshPlayMode() {
    PATCHABLE(UI_MusicPlayerWnd::RefreshPlayMode);
    const eBGMPlayMode mode = ClientBGM::State().bgmPlayMode;
    spritePlayMode->SetSpriteName(mode == eBGMPlayMode::Random   ? "btn_random_play"
                                  : mode == eBGMPlayMode::Single ? "btn_single_play"
                                                                 : "btn_order_paly");
}

// ---- The position

void UI_MusicPlayerWnd::RefreshSongInfo(bool startCountDown) {
    PATCHABLE(UI_MusicPlayerWnd::RefreshSongInfo, startCountDown);
    const std::shared_ptr<SongItemData>& song = ClientBGM::State().currSongItemData;
    // Without a song, or with id 0, the labels keep what they showed.
    if (song && song->musicConfig && song->musicConfig->f_MusicId != 0) {
        const Item_t_music& row = *song->musicConfig;
        labSongName->SetText(row.f_Title_old);
        labSingerName->SetContent(row.f_Artist_old);
        hadPassDuration = CBGM().recordTime;
        currSongDuration = row.f_Time;
        const float clock = AudioManager::Instance().GetBGMAudioTime();
        // The slider holds a share of the song: 45 seconds of 180 give 0.25. A length of 0 would
        // divide by zero, so it gives 0.
        songSlider->SetValue(currSongDuration > 0 ? clock / currSongDuration : 0);
        WriteTime(clock);
    }
    if (!startCountDown) return;
    StartCountDown();
    RefreshPlayBtn();
}

// Negative values become 0 first, since C++ leaves the conversion of -1 and below to unsigned
// undefined. Position 75.8 with length 200 reads 01:15/03:20; fractions are cut off.
void UI_MusicPlayerWnd::WriteTime(float position) {
    PATCHABLE(UI_MusicPlayerWnd::WriteTime, position);
    const uint32_t at = uint32_t(std::max(position, 0.0f));
    const uint32_t length = uint32_t(std::max(currSongDuration, 0.0f));
    labSongTime->SetText(
        Utility::Text::Format("{0:D2}:{1:D2}/{2:D2}:{3:D2}", at / 60, at % 60, length / 60, length % 60));
}

void UI_MusicPlayerWnd::StartCountDown() {
    PATCHABLE(UI_MusicPlayerWnd::StartCountDown);
    countDown.Start(kCountDownStep, kCountDownStep);
}

void UI_MusicPlayerWnd::StopCountDown() {
    PATCHABLE(UI_MusicPlayerWnd::StopCountDown);
    countDown.Stop();
}

void UI_MusicPlayerWnd::OnUpdate() {
    PATCHABLE(UI_MusicPlayerWnd::OnUpdate);
    if (countDown.Tick()) CountDownTick();
}

void UI_MusicPlayerWnd::CountDownTick() {
    PATCHABLE(UI_MusicPlayerWnd::CountDownTick);
    hadPassDuration = float(Music().Position());
    WriteTime(hadPassDuration);
    if (!isPressSlider) songSlider->SetValue(currSongDuration > 0 ? hadPassDuration / currSongDuration : 0);
    // At the table's length the count is stopped and RefreshPlayBtn decides: it starts the count
    // again if the source still plays, otherwise the button offers to play.
    if (AudioManager::Instance().GetBGMAudioTime() < currSongDuration) return;
    StopCountDown();
    RefreshPlayBtn();
}

// Seeks on the press as well as on the release. While pressed, the flag keeps CountDownTick from
// moving the slider, though the time label goes on.
void UI_MusicPlayerWnd::OnSliderPress(Node& slider, bool pressed) {
    PATCHABLE(UI_MusicPlayerWnd::OnSliderPress, slider, pressed);
    isPressSlider = pressed;
    Seek();
}

void UI_MusicPlayerWnd::Seek() {
    PATCHABLE(UI_MusicPlayerWnd::Seek);
    // The slider's share times the length that ClientBGM keeps: 0.5 of 200 seconds is 100. The
    // label is written at once and does not wait for the next tick.
    const float position = songSlider->Value() * CBGM().currSongTimeLength;
    AudioManager::Instance().SetBGMAudioTime(position);
    hadPassDuration = position;
    WriteTime(position);
}

// ---- What the music tells

void UI_MusicPlayerWnd::OnRefreshBgmData() {
    PATCHABLE(UI_MusicPlayerWnd::OnRefreshBgmData);
    const std::shared_ptr<SongItemData>& song = ClientBGM::State().currSongItemData;
    if (!song || !song->musicConfig) return;
    currSongDuration = song->musicConfig->f_Time;
    hadPassDuration = AudioManager::Instance().GetBGMAudioTime();
    for (const Handle<UI_Cell_MusicPlayerItem>& cell : listMusicPlayerItem)
        if (cell && cell->SongData) cell->SelectState(IsSameSong(cell->SongData, song));
    labSongName->SetText(song->musicConfig->f_Title_old);
    labSingerName->SetContent(song->musicConfig->f_Artist_old);
    // At the first event of a song that has to load, the source is still silent and this stops the
    // count; the second event, sent when the song begins, starts it again.
    RefreshPlayBtn();
}

// Only the marks are drawn anew. A song taken out of the collection stays in the Collection tab
// until that list is built again.
void UI_MusicPlayerWnd::OnCollectMusicModify() {
    PATCHABLE(UI_MusicPlayerWnd::OnCollectMusicModify);
    for (const Handle<UI_Cell_MusicPlayerRow>& row : listMusicPlayerRow)
        if (row) row->RestCollect();
}

// The music plays on, as nothing here touches it. Hiding the cells drops their songs and icons,
// while the rows stay for the next show, which fills them again through ShowList.
void UI_MusicPlayerWnd::OnHideWnd() {
    PATCHABLE(UI_MusicPlayerWnd::OnHideWnd);
    StopCountDown();
    asset.reset();
    for (const Handle<UI_Cell_MusicPlayerItem>& cell : listMusicPlayerItem)
        if (cell) cell->HideUI();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
