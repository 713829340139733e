/*
 * Runs the training camp window as a chain of four views, Theme, Album, MusicList and MusicInfo,
 * where each forward step stores its choice in ClientTrainCamp and OnClickClose walks back one
 * view at a time. Showing the window also sends for the friend scores and the player's own rank,
 * whose replies fill the score panel. StartMusic launches a routine that fetches the looks of the
 * chosen assistants and then sends the start request. OnStartRes turns the accepted start into a
 * DanceParameter and hands over to the dance. The choices live in ClientTrainCamp rather than in
 * the window, so a later opening can resume at the song list.
 */
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/PlayerEvents.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "dance/DanceParameter.h"
#include "dance/IDanceModule.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/luckyclub/ui/PreviewModel.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "features/traincamp/TrainCampEvents.h"
#include "features/traincamp/ui/UI_TrainCampViews.h"
#include "resources/ui/WindowAhead.h"
#include "scene/ISceneModule.h"
#include "scene/RoomPlayerInfo.h"
#include "scene/RoomView.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int kRedPointDepth = 30;
constexpr Vec3 kRedPointPosition{218, 45, 0};
/// How long the start waits for the assistants' looks before it gives up.
constexpr double kAppearanceSeconds = 10;

// Only ids 1 to 4 have a sprite. Any other id gives nullptr, which the caller has to test before
// using the result as a name.
const char* ThemeSprite(uint8_t themeID) {
    switch (themeID) {
        case 1: return "mode_vos";
        case 2: return "mode_bubble";
        case 3: return "mode_au";
        case 4: return "mode_track";
        default: return nullptr;
    }
}

}  // namespace

// ---- Theme cells

REFLECT(UI_Cell_Theme);

void UI_Cell_Theme::OnCreate() {
    PATCHABLE(UI_Cell_Theme::OnCreate);
    WhenClicked(selfClick, Bind(this, &UI_Cell_Theme::OnClickSelected));
}

void UI_Cell_Theme::Show(const Item_t_traincamp_theme& config, Handle<UI_TrainCampWnd> handler, Action<> guideAct) {
    PATCHABLE(UI_Cell_Theme::Show, config, handler, guideAct);
    themeID = config.f_ThemeID;
    m_handler = handler;
    // For a theme without a sprite the cell keeps the picture it already had, while its name and
    // id still change.
    if (const char* sprite = ThemeSprite(themeID)) spTheme->SetSpriteName(sprite);
    lblThemeName->SetText(config.f_ThemeName());
    act = std::move(guideAct);
    // The flag is set on the first call, so showing the cell again refreshes its content without
    // stacking a second red point on the node. The red point is keyed by the theme id of that
    // first call; theme 2, for instance, puts 2 into the reward format.
    if (std::exchange(hasRedPoint, true)) return;
    UI_RedPoint::Create(GetNode(), kRedPointDepth, kRedPointPosition, SystemType::TrainCampSystem,
                        Utility::Text::Format(RedPointType::TrainCampSystem_Reward_, themeID));
}

// The window switches to the album view first and the guide action runs after it, so a guide step
// already finds the new view in place.
void UI_Cell_Theme::OnClickSelected() {
    PATCHABLE(UI_Cell_Theme::OnClickSelected);
    if (m_handler) m_handler->OnSelectedAlbum(themeID);
    if (act) {
        // The action is copied before the call, so it stays alive even if running it leads to Show
        // replacing `act`.
        const Action<> guide = act;
        guide();
    }
}

Handle<UI_TrainCampWnd> UI_Cell_Theme::handler() const {
    SCRIPT_CALLABLE(UI_Cell_Theme::handler);
    return m_handler;
}

uint8_t UI_Cell_Theme::GuideConfig() const {
    SCRIPT_CALLABLE(UI_Cell_Theme::GuideConfig);
    return themeID;
}

// Hands out the same handler that a real click runs, so a caller can trigger the selection without
// a tap.
Action<> UI_Cell_Theme::ClickEvent() {
    PATCHABLE(UI_Cell_Theme::ClickEvent);
    return Bind(this, &UI_Cell_Theme::OnClickSelected);
}

REFLECT(UI_TrainCamp_ThemeView);

void UI_TrainCamp_ThemeView::Show(UI_TrainCampWnd& wnd) {
    PATCHABLE(UI_TrainCamp_ThemeView::Show, wnd);
    root->SetActive(true);
    // The root is activated on every visit, but the cells are filled only on the first one, as
    // they are built from the config table.
    if (std::exchange(isInit, true)) return;
    const auto& themes = Config_t_traincamp_theme::Instance()->Array();
    for (size_t i = 0; i < themeArray.size(); ++i) {
        // Cells without a table row are switched off. With 4 cells and 3 rows, cells 0 to 2 are
        // filled and cell 3 is hidden; rows beyond the last cell are not shown.
        themeArray[i]->GetNode().SetActive(i < themes.size());
        if (i < themes.size()) themeArray[i]->Show(themes[i], wnd);
    }
}

void UI_TrainCamp_ThemeView::Hide() {
    PATCHABLE(UI_TrainCamp_ThemeView::Hide);
    root->SetActive(false);
}

// ---- The window

WINDOW(UI_TrainCampWnd, ui_traincamp);

UI_TrainCampWnd::UI_TrainCampWnd() : mSelfCharacter(MakeOwned<PreviewModel>()) {
    PATCHABLE_CONSTRUCTOR(UI_TrainCampWnd);
}
UI_TrainCampWnd::~UI_TrainCampWnd() = default;

void UI_TrainCampWnd::InitWndOnAwake() {
    PATCHABLE(UI_TrainCampWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_TrainCampWnd::OnClickClose));
    WhenClicked(btnModeHelp, Bind(this, &UI_TrainCampWnd::OnModeHelpClick));
}

void UI_TrainCampWnd::Listen(Listening& on) {
    PATCHABLE(UI_TrainCampWnd::Listen, on);
    // This handler takes the event as its parameter, which tells Event what to listen for. The
    // handlers below take none and so name their event type explicitly.
    on.Event(Bind(this, &UI_TrainCampWnd::OnGetPlayerInfoRes));
    on.Event<Event::TrainCampStartResEventArgs>(Bind(this, &UI_TrainCampWnd::OnStartRes));
    on.Event<Event::GetMyScoreRankResEventArgs>(Bind(this, &UI_TrainCampWnd::OnGetMyRankRes));
    on.Event<Event::GetFriendScoreResEventArgs>(Bind(this, &UI_TrainCampWnd::OnGetFriendScoreRes));
}

void UI_TrainCampWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_TrainCampWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Created on the first showing only and kept by the window for later ones.
    if (!modeHelpAhead) modeHelpAhead = std::make_unique<WindowAhead>(EnumName(UIFlag::ui_mode_help));
    mSelfCharacter->Show(*characterCtrl, *Clients().CPlayer().Looks().SelfShowModelData(true));
    Clients().CTrainCamp().SendMsgGetFriendScore();
    Clients().CTrainCamp().SendMsgGetMyRank();
}

// Exactly one view shows, and `viewType` names it, whatever the last visit left.
void UI_TrainCampWnd::OnReadShow() {
    PATCHABLE(UI_TrainCampWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // A music index other than 0 is left over from a song chosen earlier, because only closing
    // from the Theme view resets it. The window then reopens on the song list without the player,
    // score and help parts.
    const bool isBackFromSong = Clients().CTrainCamp().ChooseMusicIndex != 0;
    ShowOnly(isBackFromSong ? TrainCampViewType::MusicList : TrainCampViewType::Theme);
    uiPlayerRoot->SetActive(!isBackFromSong);
    scoreRoot->SetActive(!isBackFromSong);
    btnModeHelp->SetActive(!isBackFromSong);
}

// Records the view before switching, since OnClickClose decides by `viewType` where to go back to.
// The other three views are hidden before the wanted one is shown.
void UI_TrainCampWnd::ShowOnly(TrainCampViewType view) {
    PATCHABLE(UI_TrainCampWnd::ShowOnly, view);
    viewType = view;
    if (view != TrainCampViewType::Theme) themeView->Hide();
    if (view != TrainCampViewType::Album) albumView->Hide();
    if (view != TrainCampViewType::MusicList) musicListView->Hide();
    if (view != TrainCampViewType::MusicInfo) musicInfoView->Hide();
    switch (view) {
        case TrainCampViewType::Theme: return themeView->Show(*this);
        case TrainCampViewType::Album: return albumView->Show(*this);
        case TrainCampViewType::MusicList: return musicListView->Show(*this);
        case TrainCampViewType::MusicInfo: return musicInfoView->Show(*this);
        default: return;
    }
}

void UI_TrainCampWnd::OnHideWnd() {
    PATCHABLE(UI_TrainCampWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The routine is stopped before `assistedIDs` is reset, because it iterates over that very
    // list. Once stopped it can no longer lower the wait mask itself, so that is done here.
    m_prepare.Stop();
    LowerStartMask();
    // With no list, OnGetPlayerInfoRes drops replies that arrive after the window has gone.
    assistedIDs.reset();
    // The preview's manager destroys the model, once.
    mSelfCharacter->Destroy();
}

void UI_TrainCampWnd::OnSelectedAlbum(uint8_t themeID) {
    PATCHABLE(UI_TrainCampWnd::OnSelectedAlbum, themeID);
    Clients().CTrainCamp().ChooseThemeID = themeID;
    ShowOnly(TrainCampViewType::Album);
    btnModeHelp->SetActive(false);
}

void UI_TrainCampWnd::EnterMusicListView(uint32_t albumID) {
    PATCHABLE(UI_TrainCampWnd::EnterMusicListView, albumID);
    Clients().CTrainCamp().ChooseAlbumID = albumID;
    uiPlayerRoot->SetActive(false);
    ShowOnly(TrainCampViewType::MusicList);
}

void UI_TrainCampWnd::ChooseAlbumMusic(uint16_t musicIndex) {
    PATCHABLE(UI_TrainCampWnd::ChooseAlbumMusic, musicIndex);
    Clients().CTrainCamp().ChooseMusicIndex = musicIndex;
    ShowOnly(TrainCampViewType::MusicInfo);
}

// Goes back one step, from MusicInfo to MusicList to Album to Theme, and closes the window only
// from Theme. Each step also restores the parts that the matching forward step had hidden.
void UI_TrainCampWnd::OnClickClose() {
    PATCHABLE(UI_TrainCampWnd::OnClickClose);
    Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    switch (viewType) {
        case TrainCampViewType::Theme:
            Close();
            // Clearing the choices makes the next opening start at the themes; a remaining music
            // index would send OnReadShow to the song list.
            camp.ChooseThemeID = 0;
            camp.ChooseAlbumID = 0;
            camp.ChooseMusicIndex = 0;
            return;
        case TrainCampViewType::Album:
            ShowOnly(TrainCampViewType::Theme);
            btnModeHelp->SetActive(true);
            return;
        case TrainCampViewType::MusicList:
            uiPlayerRoot->SetActive(true);
            ShowOnly(TrainCampViewType::Album);
            return;
        case TrainCampViewType::MusicInfo: return ShowOnly(TrainCampViewType::MusicList);
        default: return;
    }
}

void UI_TrainCampWnd::OnModeHelpClick() {
    PATCHABLE(UI_TrainCampWnd::OnModeHelpClick);
    UIManager::ShowUISync(UIFlag::ui_mode_help);
}

// ---- The score panel

void UI_TrainCampWnd::OnGetMyRankRes() {
    PATCHABLE(UI_TrainCampWnd::OnGetMyRankRes);
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    scoreRoot->SetActive(true);
    lblTotalScore->SetText(std::to_string(camp.MyTotalScore));
    // Rank 0 stands for not being ranked and is shown as a text instead of a number.
    lblServerRank->SetText(camp.MyServerRank == 0 ? Localize("暂未上榜") : std::to_string(camp.MyServerRank));
    ShowFriendRank();
}

void UI_TrainCampWnd::OnGetFriendScoreRes() {
    PATCHABLE(UI_TrainCampWnd::OnGetFriendScoreRes);
    ShowFriendRank();
}

// Called from both replies, so the friend rank is brought up to date whichever of them comes last.
void UI_TrainCampWnd::ShowFriendRank() {
    PATCHABLE(UI_TrainCampWnd::ShowFriendRank);
    const int32_t rank = Clients().CTrainCamp().GetSelfInFriendRank();
    lblFriendRank->SetText(rank > 0 ? std::to_string(rank) : Localize("暂未上榜"));
}

// ---- The start of a training dance

void UI_TrainCampWnd::StartMusic(const AssistSlots& slots) {
    PATCHABLE(UI_TrainCampWnd::StartMusic, slots);
    // A second tap while the looks are still being fetched is ignored; otherwise it would clear
    // the dancers already gathered and replace the list the running routine walks through.
    if (m_prepare.IsRunning()) return;
    playerDataList.clear();
    assistedIDs = slots;
    m_prepare = StartRoutine(PrepareDanceInfo());
}

// The assistants' looks are asked for one after another; the start goes out once all have come.
Routine UI_TrainCampWnd::PrepareDanceInfo() {
    PATCHABLE_ROUTINE(UI_TrainCampWnd::PrepareDanceInfo);
    // `getCount` counts the replies and `step` the requests. With slots 0, 501 and 502, the 0 is
    // an empty slot and is skipped, 501 waits until the count reaches 1, and 502 until it reaches
    // 2.
    getCount = 0;
    int32_t step = 0;
    UIMessageMgr::ShowMsgWait(true);
    m_isStartMasked = true;
    for (const uint32_t roleID : *assistedIDs) {
        if (roleID == 0) continue;
        ++step;
        GetPlayerInfo(roleID);
        // The deadline is set anew for each assistant, so two assistants can take up to 20 seconds
        // together.
        const double deadline = Time::Now() + kAppearanceSeconds;
        co_await Until([this, step, deadline] { return getCount >= step || Time::Now() >= deadline; });
        // The count is tested again because the wait ends in two ways. A reply that came in time
        // counts even if the deadline has passed as well. On a timeout the whole start is dropped
        // and nothing is sent.
        if (getCount < step) {
            Log::Warning("The looks of assistant {} did not come; the training start is given up", roleID);
            LowerStartMask();
            assistedIDs.reset();
            UIMessageMgr::ShowMessageTips(Localize("助战好友信息获取失败，请稍后重试"));
            co_return;
        }
    }
    LowerStartMask();
    Client::ClientTrainCamp::Assistants assistants;
    for (const uint32_t roleID : *assistedIDs) {
        // Keyed by role id, so an id present in two slots is sent once.
        if (roleID != 0) assistants[roleID] = 1;
    }
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    Clients().CTrainCamp().SendMsgStartMusic(static_cast<int16_t>(camp.ChooseAlbumID),
                                             static_cast<uint8_t>(camp.ChooseMusicIndex), assistants);
}

// The flag makes this harmless to repeat: the wait display is lowered only if this window raised
// it, whether the routine finishes, gives up or is stopped by hiding.
void UI_TrainCampWnd::LowerStartMask() {
    PATCHABLE(UI_TrainCampWnd::LowerStartMask);
    if (std::exchange(m_isStartMasked, false)) UIMessageMgr::ShowMsgWait(false);
}

void UI_TrainCampWnd::GetPlayerInfo(uint32_t roleID) {
    PATCHABLE(UI_TrainCampWnd::GetPlayerInfo, roleID);
    Clients().CPlayer().Others().SendMsgGetPlayerShowInfo(roleID, UIFlag::ui_traincamp);
}

void UI_TrainCampWnd::OnGetPlayerInfoRes(const Event::GetPlayerShowInfoResEventArgs& event) {
    PATCHABLE(UI_TrainCampWnd::OnGetPlayerInfoRes, event);
    // Replies asked for by another window carry a different flag, and a reply outside a start
    // finds no list. Both are ignored, as is a role that is not among the assistants.
    if (event.CurrUIFlag != UIFlag::ui_traincamp || !assistedIDs) return;
    const ModelShowInfo& shown = event.PlayerModelShowInfo;
    if (std::ranges::count(*assistedIDs, shown.m_nRoleID) == 0) return;
    auto dancer = std::make_shared<RoomPlayerInfo>();
    // Assigns just the shared PlayerBaseInfo part; the clothes, model items and face data lie
    // outside it and are copied one by one below.
    static_cast<PlayerBaseInfo&>(*dancer) = static_cast<const PlayerBaseInfo&>(shown);
    dancer->m_bHost = false;
    dancer->m_nRoleType = ERoomRoleType::ERoomRoleType_Dancer;
    dancer->m_listClothes = shown.m_listItems;
    dancer->m_listModelItems = shown.m_listModelItems;
    dancer->m_listFaceData = shown.m_listFaceData;
    playerDataList.push_back(std::move(dancer));
    // Raised only after the dancer is in the list, as this is the condition PrepareDanceInfo waits
    // on.
    ++getCount;
}

void UI_TrainCampWnd::OnStartRes() {
    PATCHABLE(UI_TrainCampWnd::OnStartRes);
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto song = Config_t_traincamp_music::Instance()->GetMusic(camp.ChooseAlbumID, camp.ChooseMusicIndex);
    const auto self = CurrentRoom().SelfInfo();
    // Without the song's row or the player's own info no dance can be described, so the window
    // stays as it is and only the log tells.
    if (!song || !self) return Log::Error("A training start was accepted for a song or a player that is not known");
    // The player goes to the front, followed by the assistants in the order their replies came.
    playerDataList.insert(playerDataList.begin(), self);
    DanceParameter param;
    param.stageAssetName = DanceParameter::kDefaultStage;
    param.musicID = song->f_MusicID;
    param.danceType = DanceType::TrainCamp;
    param.danceMode = song->f_MusicMode;
    param.diffLevel = static_cast<DanceDifficultyLevel>(song->f_MusicStar);
    param.dancerList = playerDataList;
    UIMessageMgr::ShowLoadingWnd(0, false);
    // The scene is left only after the player's info has been read from the room and the parameter
    // is complete.
    AppInterface::SceneModule->QuitScene();
    Dances().StartDance(param);
}

}  // namespace Modules::UI
