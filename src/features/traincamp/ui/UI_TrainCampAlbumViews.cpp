// A theme's albums with the chosen album's counts and the theme's reward box, and an album's songs.
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_traincamp_album.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/pointer/Listener.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "features/traincamp/TrainCampEvents.h"
#include "features/traincamp/ui/UI_AlbumRewardWnd.h"
#include "features/traincamp/ui/UI_TrainCampViews.h"
#include "types/DanceTypes.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kEffectFolder = "Icon_UI/";
constexpr Vec3 kBoxEffectPosition{22, 6, 0};

struct Difficulty {
    const char* sprite;
    DanceDifficultyLevel level;
    Color color;
};

// The album's cover number doubles as its difficulty, from 1 for easy to 3 for hard. Any other
// cover gives nothing, and RefreshAlbumInfo then does not touch the level's sprite and text.
std::optional<Difficulty> DifficultyOf(uint8_t cover) {
    switch (cover) {
        case 1: return Difficulty{"point_1", DanceDifficultyLevel::Easy, Color::FromBytes(0, 255, 235, 255)};
        case 2: return Difficulty{"point_2", DanceDifficultyLevel::Normal, Color::FromBytes(255, 203, 77, 255)};
        case 3: return Difficulty{"point_3", DanceDifficultyLevel::Hard, Color::FromBytes(255, 62, 125, 255)};
        default: return std::nullopt;
    }
}

// Joins a count and its total, so 5 and 12 give "5/12"; the count may exceed the total, as it does
// for the reward box.
std::string Counted(uint32_t count, size_t of) {
    return Utility::Text::Format("{0}/{1}", count, of);
}

}  // namespace

// ---- Album cells

REFLECT(UI_Cell_Album);

// The whole cell and its enter button are separate targets: the first chooses the album, the
// second opens it.
void UI_Cell_Album::OnCreate() {
    PATCHABLE(UI_Cell_Album::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_Album::OnClickChooseSelf));
    WhenClicked(btnEnter, Bind(this, &UI_Cell_Album::OnClickEnterAlbum));
}

void UI_Cell_Album::Show(uint32_t albumID, Handle<UI_TrainCamp_AlbumInfoView> albumHandler) {
    PATCHABLE(UI_Cell_Album::Show, albumID, albumHandler);
    GetNode().SetActive(true);
    handler = albumHandler;
    m_albumID = albumID;
    const auto album = Config_t_traincamp_album::Instance()->GetConfig(albumID);
    // The cover is kept for SetSelected, so Show must come first. An album without a row uses
    // cover 0.
    m_cover = album ? album->f_AlbumCover : 0;
    if (!album) Log::Warning("Training album {} has no row", albumID);
    spDiff->SetSpriteName(Utility::Text::Format("diff_{0}", m_cover));
}

void UI_Cell_Album::SetSelected(uint32_t albumID) {
    PATCHABLE(UI_Cell_Album::SetSelected, albumID);
    const bool isSelected = albumID == m_albumID;
    // Cover 2 gives "diff_2_s" when chosen and "diff_2_u" otherwise.
    spIcon->SetSpriteName(Utility::Text::Format(isSelected ? "diff_{0}_s" : "diff_{0}_u", m_cover));
    selectedObj->SetActive(isSelected);
}

void UI_Cell_Album::Hide() {
    PATCHABLE(UI_Cell_Album::Hide);
    GetNode().SetActive(false);
    // RefreshAlbumInfo calls SetSelected on hidden cells as well; dropping the old ID keeps such a
    // cell from matching the chosen album.
    m_albumID = 0;
}

void UI_Cell_Album::OnClickChooseSelf() {
    PATCHABLE(UI_Cell_Album::OnClickChooseSelf);
    if (handler) handler->ChooseAlbum(m_albumID);
}

void UI_Cell_Album::OnClickEnterAlbum() {
    PATCHABLE(UI_Cell_Album::OnClickEnterAlbum);
    if (handler) handler->EnterAlbum(m_albumID);
}

// ---- The album view

REFLECT(UI_TrainCamp_AlbumInfoView);

void UI_TrainCamp_AlbumInfoView::OnCreate() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::OnCreate);
    // This handler takes no argument, so the event type has to be named; for the next one it
    // follows from the handler's parameter.
    Events().Subscribe<Event::GetAlbumInfoResEventArgs>(Bind(this, &UI_TrainCamp_AlbumInfoView::OnGetAlbumInfoRes));
    Events().Subscribe(Bind(this, &UI_TrainCamp_AlbumInfoView::OnGetRewardSucc));
    WhenClicked(boxObj, Bind(this, &UI_TrainCamp_AlbumInfoView::OnClickShowRewardWnd));
}

void UI_TrainCamp_AlbumInfoView::OnDestroy() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::OnDestroy);
    // The wait mask lies outside this view and would stay up if the view went away before its
    // answer came.
    LowerMask();
    Events().Unsubscribe<Event::GetAlbumInfoResEventArgs>(Bind(this, &UI_TrainCamp_AlbumInfoView::OnGetAlbumInfoRes));
    Events().Unsubscribe(Bind(this, &UI_TrainCamp_AlbumInfoView::OnGetRewardSucc));
}

// Draws the theme from the records at hand, then asks the server for new ones; OnGetAlbumInfoRes
// draws again when they arrive. A theme without a row or without albums stops before the mask is
// raised, so no wait is left open.
void UI_TrainCamp_AlbumInfoView::Show(UI_TrainCampWnd& wnd) {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::Show, wnd);
    root->SetActive(true);
    trainCampWnd = wnd;
    Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(camp.ChooseThemeID);
    if (!theme) return Log::Error("Training theme {} has no row", camp.ChooseThemeID);
    lblThemeName->SetText(theme->f_ThemeName());

    const std::vector<uint32_t>& albums = theme->AlbumArray();
    for (size_t i = 0; i < albumArray.size(); ++i) {
        if (i < albums.size()) {
            albumArray[i]->Show(albums[i], *this);
        } else {
            albumArray[i]->Hide();
        }
    }
    if (albums.empty()) return Log::Error("Training theme {} has no albums", camp.ChooseThemeID);
    // Keeps the earlier choice if this theme contains it. With albums 4, 5 and 6, a choice of 5
    // stays, while 9 from another theme becomes 4.
    if (std::ranges::count(albums, camp.ChooseAlbumID) == 0) camp.ChooseAlbumID = albums.front();
    // The effect is created once and kept; later visits only switch it on and off in
    // RefreshRewardBox.
    if (!rewardBoxObj) {
        rewardBoxObj = boxAsset->Show("baoxiang_bai", kEffectFolder, false, true);
        if (rewardBoxObj) rewardBoxObj->SetLocalPosition(kBoxEffectPosition);
    }
    RefreshAlbumInfo();
    // The flag makes sure that a second Show before the answer does not raise the mask twice.
    if (!std::exchange(m_isWaiting, true)) UIMessageMgr::ShowMsgWait(true);
    camp.SendMsgGetAlbumInfo(camp.ChooseThemeID);
}

void UI_TrainCamp_AlbumInfoView::Hide() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::Hide);
    root->SetActive(false);
    // The player may leave before the answer comes. A late answer then finds no wait to end and an
    // inactive root, and changes nothing.
    LowerMask();
}

// May be called at any time: the exchange clears the flag, so one raised mask is lowered exactly
// once, whether by the answer, by Hide or by OnDestroy.
void UI_TrainCamp_AlbumInfoView::LowerMask() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::LowerMask);
    if (std::exchange(m_isWaiting, false)) UIMessageMgr::ShowMsgWait(false);
}

void UI_TrainCamp_AlbumInfoView::OnGetAlbumInfoRes() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::OnGetAlbumInfoRes);
    // Album records arrive also for the login's requests: only this view's own wait is ended by them.
    LowerMask();
    // Choosing the same album again serves as a redraw with the new records.
    if (root->IsActiveSelf()) ChooseAlbum(Clients().CTrainCamp().ChooseAlbumID);
}

void UI_TrainCamp_AlbumInfoView::ChooseAlbum(uint32_t albumID) {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::ChooseAlbum, albumID);
    // The choice is kept in ClientTrainCamp, not in the view, because the song list and the result
    // window read it there.
    Clients().CTrainCamp().ChooseAlbumID = albumID;
    RefreshAlbumInfo();
}

void UI_TrainCamp_AlbumInfoView::EnterAlbum(uint32_t albumID) {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::EnterAlbum, albumID);
    // The first tap on a cell chooses its album; its enter button opens only the chosen one.
    if (albumID != Clients().CTrainCamp().ChooseAlbumID || !trainCampWnd) return;
    trainCampWnd->EnterMusicListView(albumID);
}

void UI_TrainCamp_AlbumInfoView::RefreshAlbumInfo() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::RefreshAlbumInfo);
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    // Done before the row lookup, so the highlight follows the choice even if the album has no
    // row.
    for (const auto& cell : albumArray) cell->SetSelected(camp.ChooseAlbumID);
    const auto album = Config_t_traincamp_album::Instance()->GetConfig(camp.ChooseAlbumID);
    if (!album) return Log::Warning("Training album {} has no row", camp.ChooseAlbumID);
    // The totals come from the table and the counts from the server's record. An album without a
    // record counts as all zeros, so one with 12 songs shows "0/12".
    const size_t songs = Config_t_traincamp_music::Instance()->GetAllMusicInAlbum(album->f_AlbumID).size();
    const auto record =
        camp.GetAlbumInfo(static_cast<int16_t>(album->f_AlbumID)).value_or(Network::TrainCampAlbumInfo{});
    lblMuiscNumb->SetText(Counted(record.m_nPassedCount, songs));
    lblSNumb->SetText(Counted(record.m_nSCount, songs));
    lblACNumb->SetText(Counted(record.m_nACCount, songs));
    lblAPNumb->SetText(Counted(record.m_nAPCount, songs));
    if (const auto difficulty = DifficultyOf(album->f_AlbumCover)) {
        spLevel->SetSpriteName(difficulty->sprite);
        lblLevel->SetText(Utility::LocalizationText::GetDanceDifficultyText(difficulty->level));
        lblLevel->SetColor(difficulty->color);
    }
    RefreshRewardBox();
}

// Finds the ladder's next reward and shows whether it is due. With targets 3, 6 and 9, index 0
// taken and an S count of 7, the next index is 1, the label reads "7/6" and the box can be opened.
void UI_TrainCamp_AlbumInfoView::RefreshRewardBox() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::RefreshRewardBox);
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(camp.ChooseThemeID);
    // An empty ladder has to leave here, because n - 1 and the index into targets below need at
    // least one entry.
    if (!theme || theme->TargetRewardArray().empty()) {
        return Log::Warning("Training theme {} has no target rewards", camp.ChooseThemeID);
    }
    const auto& targets = theme->TargetRewardArray();
    const size_t n = targets.size();
    targetRewardIndex = 0;
    bool isFinished = true;
    uint32_t count = 0;
    CanReceived = false;
    if (const std::vector<uint8_t>* taken = camp.GetThemeRewardList(camp.ChooseThemeID)) {
        for (size_t i = 0; i < n; ++i) {
            // Ends at one past the highest taken index, whatever the order of the list: taken 1
            // and 0 give 2. This relies on rewards being taken from the bottom of the ladder
            // upwards, as the reward window offers them.
            if (std::ranges::count(*taken, i) != 0) targetRewardIndex = static_cast<int32_t>(i + 1);
        }
        count = camp.GetThemeAllSCount(camp.ChooseThemeID);
        if (static_cast<size_t>(targetRewardIndex) < n) {
            CanReceived = count >= targets[targetRewardIndex].targetNumb;
            isFinished = false;
        } else {
            // With the whole ladder taken the index would be n, so it is set back to the last
            // target to keep the label's lookup in range.
            targetRewardIndex = static_cast<int32_t>(n - 1);
        }
    }
    lblBoxProgress->SetText(Counted(count, targets[targetRewardIndex].targetNumb));
    // The effect and the still sprite replace each other: the effect stands for a reward that is
    // due, the sprite for the other states.
    if (rewardBoxObj) rewardBoxObj->SetActive(CanReceived);
    SpriteBox->GetNode().SetActive(!CanReceived);
    if (!CanReceived) SpriteBox->SetSpriteName(isFinished ? "box_2" : "box_1");
}

void UI_TrainCamp_AlbumInfoView::OnGetRewardSucc(const Event::GetAlbumRewardSuccEventArgs& event) {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::OnGetRewardSucc, event);
    // A claim changes no song counts, so only the box is redrawn.
    if (root->IsActiveSelf()) RefreshRewardBox();
}

void UI_TrainCamp_AlbumInfoView::OnClickShowRewardWnd() {
    PATCHABLE(UI_TrainCamp_AlbumInfoView::OnClickShowRewardWnd);
    UI_AlbumRewardWnd::Create(Clients().CTrainCamp().ChooseThemeID);
}

// ---- Song cells

REFLECT(UI_Cell_AlbumMusicInfo);

void UI_Cell_AlbumMusicInfo::OnCreate() {
    PATCHABLE(UI_Cell_AlbumMusicInfo::OnCreate);
    // Every sprite under starRoot is taken for a star, and the stars light up in the order found
    // here; a decorative sprite placed there would be counted too.
    for (Sprite* star : starRoot->GetComponentsInTree<Sprite>()) starArray.emplace_back(star);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_AlbumMusicInfo::OnClickSelf));
}

void UI_Cell_AlbumMusicInfo::Show(Handle<UI_TrainCamp_MusicListView> listHandler,
                                  const Item_t_traincamp_music& config) {
    PATCHABLE(UI_Cell_AlbumMusicInfo::Show, listHandler, config);
    GetNode().SetActive(true);
    handler = listHandler;
    m_albumID = config.f_AlbumID;
    m_musicIndex = config.f_MusicIndex;
    // Pads to two digits, so song 7 reads "07".
    lblNumb->SetText(fmt::format("{:02}", config.f_MusicIndex));
    // f_MusicID points into the general song table, while f_MusicIndex is the song's number within
    // the album. Without a song row the icon and names are not written.
    const auto song = Config_t_music::Instance()->GetConfig(config.f_MusicID);
    if (!song) {
        Log::Warning("Training song {} names song {}, which has no row", config.f_MusicIndex, config.f_MusicID);
    } else {
        txIcon->Show(song->f_Icon, UIDefined::Str_SongIconFolderName);
        lblSongName->SetText(song->f_Title_old);
        lblSinger->SetText(song->f_Artist_old);
    }
    // f_MusicStar holds the difficulty, not a number of stars; the number is looked up from song,
    // mode and difficulty.
    const int stars = Config_t_music::Instance()->GetMusicStar(config.f_MusicID, config.f_MusicMode,
                                                               static_cast<DanceDifficultyLevel>(config.f_MusicStar));
    for (size_t i = 0; i < starArray.size(); ++i) {
        // With four stars at difficulty 2, the first four sprites become "s_normal_star" and the
        // rest "star_2".
        starArray[i]->SetSpriteName(static_cast<int>(i) < stars ? GetSpStarName(config.f_MusicStar) : "star_2");
    }
    // Comes last because it needs the stored IDs and returns at once on an inactive cell.
    SetSAndAC();
}

std::string UI_Cell_AlbumMusicInfo::GetSpStarName(uint8_t difficulty) {
    PATCHABLE_STATIC(UI_Cell_AlbumMusicInfo::GetSpStarName, difficulty);
    switch (difficulty) {
        case 1: return "s_easy_star";
        case 2: return "s_normal_star";
        case 3: return "s_hard_star";
        default: return {};
    }
}

// Draws what the player has reached, from the stored record. It runs when a row is filled and
// again when the server's records arrive, since the first drawing may precede them.
void UI_Cell_AlbumMusicInfo::SetSAndAC() {
    PATCHABLE(UI_Cell_AlbumMusicInfo::SetSAndAC);
    // A hidden cell still holds the IDs of the song it showed last, so it is passed over.
    if (!GetNode().IsActiveSelf()) return;
    // Records are found by the low byte of the song's index, hence the narrowing.
    const auto record =
        Clients().CTrainCamp().GetAlbumMusicData(static_cast<int16_t>(m_albumID), static_cast<uint8_t>(m_musicIndex));
    noChallengeObj->SetActive(!record);
    if (!record) {
        spAC->GetNode().SetActive(false);
        sObj->SetActive(false);
        return;
    }
    const bool hasMark = record->m_bAllPerfect || record->m_bAllCombo;
    spAC->GetNode().SetActive(hasMark);
    if (hasMark) {
        // All perfect outranks all combo when both are set, and only one mark is shown.
        spAC->SetSpriteName(record->m_bAllPerfect ? "font_ap" : "font_ac");
        spAC->UseNativeSize();
    }
    sObj->SetActive(record->m_nGrade == static_cast<uint8_t>(eDanceGradeLevel::S));
}

void UI_Cell_AlbumMusicInfo::ClearAsset() {
    PATCHABLE(UI_Cell_AlbumMusicInfo::ClearAsset);
    txIcon->Clear();
}

void UI_Cell_AlbumMusicInfo::Hide() {
    PATCHABLE(UI_Cell_AlbumMusicInfo::Hide);
    GetNode().SetActive(false);
    // Hidden rows give up their icon; Show loads it again when the row is reused.
    ClearAsset();
}

void UI_Cell_AlbumMusicInfo::OnClickSelf() {
    PATCHABLE(UI_Cell_AlbumMusicInfo::OnClickSelf);
    if (handler) handler->OnChooseMusic(m_musicIndex);
}

// ---- The song list

REFLECT(UI_TrainCamp_MusicListView);

void UI_TrainCamp_MusicListView::OnCreate() {
    PATCHABLE(UI_TrainCamp_MusicListView::OnCreate);
    Events().Subscribe<Event::GetAlbumMusicListResEventArgs>(
        Bind(this, &UI_TrainCamp_MusicListView::OnGetMusicListRes));
    // Set before any rows exist, so that the first fill already reaches OnInitializeItem.
    warpContent->onInitItem = Bind(this, &UI_TrainCamp_MusicListView::OnInitializeItem);
}

void UI_TrainCamp_MusicListView::OnDestroy() {
    PATCHABLE(UI_TrainCamp_MusicListView::OnDestroy);
    Events().Unsubscribe<Event::GetAlbumMusicListResEventArgs>(
        Bind(this, &UI_TrainCamp_MusicListView::OnGetMusicListRes));
    Clear();
}

void UI_TrainCamp_MusicListView::Show(UI_TrainCampWnd& wnd) {
    PATCHABLE(UI_TrainCamp_MusicListView::Show, wnd);
    root->SetActive(true);
    albumRoot->SetActive(true);
    trainCampWnd = wnd;
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    // Only the indices are kept; OnInitializeItem looks up the row when a cell comes into view.
    configList.clear();
    for (const auto& song : Config_t_traincamp_music::Instance()->GetAllMusicInAlbum(camp.ChooseAlbumID)) {
        configList.push_back(song->f_MusicIndex);
    }
    // The cell is loaded and the rows are prepared once. The first visit fills the list from
    // OnCellLoaded, later ones fill it here.
    if (warpContent->WasInitPrefab()) {
        FillList();
    } else {
        cellAsset.Load(Bind(this, &UI_TrainCamp_MusicListView::OnCellLoaded));
    }
    if (const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(camp.ChooseThemeID))
        lblThemeName->SetText(theme->f_ThemeName());
    const auto album = Config_t_traincamp_album::Instance()->GetConfig(camp.ChooseAlbumID);
    const uint8_t cover = album ? album->f_AlbumCover : 0;
    spDiff->SetSpriteName(Utility::Text::Format("diff_{0}", cover));
    spIcon->SetSpriteName(Utility::Text::Format("diff_{0}_s", cover));
    // The rows are drawn from the records at hand, and the answer then renews their marks through
    // OnGetMusicListRes.
    Clients().CTrainCamp().SendMsgGetMusicInfo(static_cast<int16_t>(camp.ChooseAlbumID));
}

void UI_TrainCamp_MusicListView::OnCellLoaded() {
    PATCHABLE(UI_TrainCamp_MusicListView::OnCellLoaded);
    if (!cellAsset.Template) return Log::Error("The training song cell could not be loaded");
    for (const auto& cell : warpContent->PrepareRows<UI_Cell_AlbumMusicInfo>(cellAsset.Template->Root()))
        cellList.push_back(cell);
    // The view may have been hidden while the cell was loading; the next Show then fills the
    // prepared rows.
    if (root->IsActiveSelf()) FillList();
}

// A list opens where it was left only for the album it was left in.
void UI_TrainCamp_MusicListView::FillList() {
    PATCHABLE(UI_TrainCamp_MusicListView::FillList);
    const uint32_t albumID = Clients().CTrainCamp().ChooseAlbumID;
    warpContent->SetItemRange(static_cast<int>(configList.size()), true);
    // A value of 0 is the start of the list, where a reset leads anyway. The album is compared
    // because a position in one album means nothing in another.
    if (scrollBarValue != 0 && scrollAlbumID == albumID) {
        warpContent->SetScrollBarValue(scrollBarValue);
        // The rows must be filled again for the songs that lie at the restored position.
        warpContent->UpdateAllItem();
    } else {
        warpContent->ResetPanelAndClildPos();
    }
}

// Called by the recycling list when a row is to show another entry; first is the position in
// configList. A position outside the list or a song without a row hides the cell, so it does not
// go on showing its former song.
void UI_TrainCamp_MusicListView::OnInitializeItem(Node& cell, int wrapIndex, int first, int last) {
    PATCHABLE(UI_TrainCamp_MusicListView::OnInitializeItem, cell, wrapIndex, first, last);
    const Handle<UI_Cell_AlbumMusicInfo> song = cell.GetComponent<UI_Cell_AlbumMusicInfo>();
    if (!song) return;
    if (first < 0 || static_cast<size_t>(first) >= configList.size()) return song->Hide();
    const auto row =
        Config_t_traincamp_music::Instance()->GetMusic(Clients().CTrainCamp().ChooseAlbumID, configList[first]);
    if (!row) return song->Hide();
    song->Show(*this, *row);
}

void UI_TrainCamp_MusicListView::OnGetMusicListRes() {
    PATCHABLE(UI_TrainCamp_MusicListView::OnGetMusicListRes);
    // Only the marks are renewed; the songs, icons and scroll position stay as they are.
    for (const auto& cell : cellList) {
        if (cell) cell->SetSAndAC();
    }
}

void UI_TrainCamp_MusicListView::OnChooseMusic(uint16_t musicIndex) {
    PATCHABLE(UI_TrainCamp_MusicListView::OnChooseMusic, musicIndex);
    // Taken before the window moves on, together with the album it belongs to, so that FillList
    // can return to this place.
    scrollBarValue = warpContent->GetCurrentScrollValue();
    scrollAlbumID = Clients().CTrainCamp().ChooseAlbumID;
    if (trainCampWnd) trainCampWnd->ChooseAlbumMusic(musicIndex);
}

// Hides the rows but keeps them in cellList, since they are prepared only once and serve the next
// visit.
void UI_TrainCamp_MusicListView::Clear() {
    PATCHABLE(UI_TrainCamp_MusicListView::Clear);
    for (const auto& cell : cellList) {
        if (cell) cell->Hide();
    }
}

void UI_TrainCamp_MusicListView::Hide() {
    PATCHABLE(UI_TrainCamp_MusicListView::Hide);
    Clear();
    root->SetActive(false);
    albumRoot->SetActive(false);
}

}  // namespace Modules::UI
