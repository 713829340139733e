/// The training camp's window and its four views, one shown at a time: the themes, a theme's albums with their counts
/// and the theme's reward box, an album's songs, and one song with its targets, rewards and assistant slots.
#pragma once

#include <array>
#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "features/friend/FriendData.h"
#include "features/traincamp/TrainCampRecords.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

// Declarations are enough here because these types appear only in references and as template
// arguments. A source file that uses their members must include their headers. Each declaration
// has to stay in its type's own namespace, or it would name a different type.
class MusicDataAssetBundleItem;
class WindowAhead;

namespace Common {
struct Item_t_traincamp_theme;
struct Item_t_traincamp_album;
struct Item_t_traincamp_music;
struct Item_t_music;
struct RoomPlayerInfo;
class UIWrapContentHelper;
class UICenterGrid;
class EffectCtrl;
class TextureCtrl;
class UILabelRoll;
}  // namespace Common

namespace Modules {
// A shared_ptr may hold a type that is only declared, so the song view can keep its chart without
// this header including the chart's.
class MusicData;
}

namespace Modules::Event {
struct GetAlbumInfoResEventArgs;
struct GetAlbumRewardSuccEventArgs;
struct GetAlbumMusicListResEventArgs;
struct GetPlayerShowInfoResEventArgs;
struct GetMyScoreRankResEventArgs;
struct GetFriendScoreResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;
class UI_TrainCampWnd;
class UICharacterTextureCtrl;
class PreviewModel;
class GoodsItemCtrl;

// The window keeps one of these as its current view and starts at Theme.
NAMED_ENUM(TrainCampViewType, int32_t, Theme, Album, MusicList, MusicInfo);

/// Three assistant slots, 0 for an empty one.
using AssistSlots = std::array<uint32_t, 3>;

// ---- Themes

class UI_Cell_Theme final : public Component {
    REFLECTED(UI_Cell_Theme, Component)

    /// `guideAct` runs after a click, as the guide's copy of a cell goes on to its next step.
    void Show(const Item_t_traincamp_theme& config, Handle<UI_TrainCampWnd> handler, Action<> guideAct = {});
    void OnClickSelected();

    Handle<UI_TrainCampWnd> handler() const;
    /// The theme shown; 0 before the first `Show`.
    uint8_t GuideConfig() const;
    /// What a tap on the cell does, for a copy of it to do the same.
    Action<> ClickEvent();

private:
    void OnCreate() override;

    Bound<Node> selfClick;
    Bound<Sprite> spTheme;
    Bound<Label> lblThemeName;
    // Lists the members that the layout fills. State that belongs to a running cell, such as the
    // handler and the theme id below, is left out.
    FIELDS(selfClick, spTheme, lblThemeName)

    Action<> act;
    Handle<UI_TrainCampWnd> m_handler;
    uint8_t themeID = 0;
    bool hasRedPoint = false;
};

class UI_TrainCamp_ThemeView final : public Component {
    REFLECTED(UI_TrainCamp_ThemeView, Component)

    void Show(UI_TrainCampWnd& wnd);
    void Hide();

private:
    Bound<Node> root;
    std::vector<Bound<UI_Cell_Theme>> themeArray;
    FIELDS(root, themeArray)

    bool isInit = false;
};

// ---- Albums

class UI_TrainCamp_AlbumInfoView;

class UI_Cell_Album final : public Component {
    REFLECTED(UI_Cell_Album, Component)

    void Show(uint32_t albumID, Handle<UI_TrainCamp_AlbumInfoView> handler);
    void SetSelected(uint32_t albumID);
    void Hide();

private:
    void OnCreate() override;
    void OnClickChooseSelf();
    void OnClickEnterAlbum();

    Bound<Sprite> spDiff;
    Bound<Sprite> spIcon;
    Bound<Node> selectedObj;
    Bound<Node> btnEnter;
    FIELDS(spDiff, spIcon, selectedObj, btnEnter)

    Handle<UI_TrainCamp_AlbumInfoView> handler;
    uint32_t m_albumID = 0;
    uint8_t m_cover = 0;
};

class UI_TrainCamp_AlbumInfoView final : public Component {
    REFLECTED(UI_TrainCamp_AlbumInfoView, Component)

    void Show(UI_TrainCampWnd& wnd);
    void Hide();
    void ChooseAlbum(uint32_t albumID);
    void EnterAlbum(uint32_t albumID);
    void RefreshAlbumInfo();
    void RefreshRewardBox();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGetAlbumInfoRes();
    void OnGetRewardSucc(const Event::GetAlbumRewardSuccEventArgs& event);
    void OnClickShowRewardWnd();
    void LowerMask();

    Bound<Node> root;
    Bound<Label> lblThemeName;
    Bound<Label> lblMuiscNumb;
    Bound<Label> lblSNumb;
    Bound<Label> lblACNumb;
    Bound<Label> lblAPNumb;
    Bound<Label> lblBoxProgress;
    Bound<Sprite> spLevel;
    Bound<Label> lblLevel;
    std::vector<Bound<UI_Cell_Album>> albumArray;
    Bound<Node> boxObj;
    Bound<Sprite> SpriteBox;
    /// Where the glowing box goes, once it is made.
    Bound<EffectCtrl> boxAsset;
    FIELDS(root, lblThemeName, lblMuiscNumb, lblSNumb, lblACNumb, lblAPNumb, lblBoxProgress, spLevel, lblLevel,
           albumArray, boxObj, SpriteBox, boxAsset)

    Handle<Node> rewardBoxObj;
    int32_t targetRewardIndex = 0;
    bool CanReceived = false;
    /// This view raised the wait mask for its album records and has not lowered it.
    bool m_isWaiting = false;
    Handle<UI_TrainCampWnd> trainCampWnd;
};

// ---- An album's songs

class UI_TrainCamp_MusicListView;

class UI_Cell_AlbumMusicInfo final : public Component {
    REFLECTED(UI_Cell_AlbumMusicInfo, Component)

    void Show(Handle<UI_TrainCamp_MusicListView> handler, const Item_t_traincamp_music& config);
    void SetSAndAC();
    // Static because the name depends on the difficulty alone, so it can be asked for without a
    // cell.
    static std::string GetSpStarName(uint8_t difficulty);
    void ClearAsset();
    void Hide();

private:
    void OnCreate() override;
    void OnClickSelf();

    Bound<TextureCtrl> txIcon;
    Bound<Label> lblNumb;
    Bound<Label> lblSongName;
    Bound<Label> lblSinger;
    Bound<Node> starRoot;
    Bound<Node> sObj;
    Bound<Sprite> spAC;
    Bound<Node> noChallengeObj;
    FIELDS(txIcon, lblNumb, lblSongName, lblSinger, starRoot, sObj, spAC, noChallengeObj)

    std::vector<Handle<Sprite>> starArray;
    Handle<UI_TrainCamp_MusicListView> handler;
    // The cell keeps the song's keys, not its configuration row. That is why SetSAndAC can take no
    // arguments.
    uint32_t m_albumID = 0;
    uint16_t m_musicIndex = 0;
};

class UI_TrainCamp_MusicListView final : public Component {
    REFLECTED(UI_TrainCamp_MusicListView, Component)

    void Show(UI_TrainCampWnd& wnd);
    void Hide();
    void Clear();
    void OnChooseMusic(uint16_t musicIndex);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnCellLoaded();
    void FillList();
    void OnInitializeItem(Node& cell, int wrapIndex, int first, int last);
    void OnGetMusicListRes();

    Bound<Node> root;
    Bound<Node> albumRoot;
    Bound<Sprite> spDiff;
    Bound<Sprite> spIcon;
    Bound<Label> lblThemeName;
    Bound<Common::UIWrapContentHelper> warpContent;
    FIELDS(root, albumRoot, spDiff, spIcon, lblThemeName, warpContent)

    UITemplateAssetBundleItem cellAsset{"ui_cell_musicinfo"};
    std::vector<Handle<UI_Cell_AlbumMusicInfo>> cellList;
    std::vector<uint16_t> configList;
    Handle<UI_TrainCampWnd> trainCampWnd;
    /// Where the list stood when a song was chosen, and of which album: a list opens there again only for that album.
    static inline float scrollBarValue = 0;
    // Static, so the position is shared by all instances and outlives the view, surviving the
    // window being closed and made again. Being inline, both values are defined here and need no
    // definition in a source file.
    static inline uint32_t scrollAlbumID = 0;
};

// ---- One song

class UI_TrainCamp_MusicInfoView;

// Draws one assistant slot but does not own the choice. A tap is passed to the song view, which
// changes its own slot array and then calls Rest on the cells again.
class UI_Cell_AssistedRole final : public Component {
    REFLECTED(UI_Cell_AssistedRole, Component)

    void Rest(uint32_t roleID, Handle<UI_TrainCamp_MusicInfoView> handler);

private:
    void OnCreate() override;
    void OnClickReq();

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Node> addObj;
    // index is a plain number but is listed because the layout sets it. It must equal the cell's
    // position in the view's assistedArray: drawing goes by position and taps by index, so a cell
    // at position 1 with index 2 would show one slot and change another.
    FIELDS(avatarIcon, addObj, index)

public:
    /// The slot, set in the layout.
    int32_t index = 0;

private:
    Handle<UI_TrainCamp_MusicInfoView> handler;
    // The friend drawn now, 0 for an empty slot. It is sent back on a tap and compared in Rest to
    // skip a needless redraw.
    uint32_t nowRoleID = 0;
    bool m_isShown = false;
};

// Show starts loading the chart, its callback calls ShowMusicInfo, and only then does the song's
// part appear. The assistant slots are separate from that path: they change through taps, the
// invite window or auto-invite, and Hide clears them.
class UI_TrainCamp_MusicInfoView final : public Component {
    REFLECTED(UI_TrainCamp_MusicInfoView, Component)

    void Show(UI_TrainCampWnd& wnd);
    // Does nothing until the chart has loaded, so an early call is harmless but draws nothing.
    void ShowMusicInfo();
    void ShowRewards(const std::vector<ItemInfo>& items);
    void RefreshAssistInfo();
    void OnClickAutoInvite();
    // Replaces what the list held; an empty result means nobody can be invited.
    void GetCanAssistedFriend(std::vector<Client::FriendDataPtr>& list);
    void OnClickStartMusic();
    // Called by the slot cells. It either empties the slot or opens the invite window, whose
    // answer arrives in OnChooseAssistedCallback.
    void OnChooseAssistedRole(uint32_t roleID, int32_t slot);
    bool IsInAssistedList(uint32_t roleID) const;
    // Overwrites whatever the slot held and redraws. A slot outside the array is ignored.
    void OnChooseAssistedCallback(uint32_t roleID, int32_t slot);
    void ClearAssets();
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnMusicDataLoaded();
    std::vector<uint32_t> Candidates() const;

    // On only while a drawn song is on show, whereas albumRoot is on from Show until Hide, also
    // during loading or after a failed load.
    Bound<Node> root;
    Bound<Node> albumRoot;
    Bound<Node> btnAutoInvite;
    // Bound as a sprite, not a node, so that it can be tinted when the song cannot be started; the
    // tap is taken from its node.
    Bound<Sprite> btnStart;
    Bound<TextureCtrl> txIcon;
    Bound<Common::UILabelRoll> lblMusicName;
    Bound<Common::UILabelRoll> labelSinger;
    Bound<Label> lblPassTarget;
    Bound<Label> lblSTarget;
    // Shows the best score only once it reaches the pass target; a lower record reads the same as
    // none.
    Bound<Label> lblHighScore;
    Bound<Label> lblHelpBuff;
    Bound<Label> lblReward;
    Bound<Node> starRoot;
    // Parent of the reward icons, which are created under its node and laid out by Reposition.
    Bound<Common::UICenterGrid> centerGrid;
    // Position i draws slot i. Cells beyond the three slots would not be filled, and slots without
    // a cell are skipped when drawing.
    std::vector<Bound<UI_Cell_AssistedRole>> assistedArray;
    FIELDS(root, albumRoot, btnAutoInvite, btnStart, txIcon, lblMusicName, labelSinger, lblPassTarget, lblSTarget,
           lblHighScore, lblHelpBuff, lblReward, starRoot, centerGrid, assistedArray)

    std::vector<Handle<Sprite>> starArray;
    // Grows to the longest reward list shown so far and does not shrink; icons not needed are
    // hidden.
    std::vector<Handle<GoodsItemCtrl>> rewardItemList;
    // The one record of who has been chosen, from which the cells and the bonus label are drawn.
    // The braces set all three to 0, so it starts empty.
    AssistSlots selectedAssistID{};
    // Held from Show until ClearAssets, which destroys it and sets it to null. The next Show or
    // the view's destruction triggers that; Hide does not.
    Owned<MusicDataAssetBundleItem> musicDataAsset;
    // Null until the load succeeds and reset together with the asset, so testing it tells whether
    // there is a chart to draw.
    std::shared_ptr<MusicData> musicData;
    // False until ShowMusicInfo has drawn a song, then true only in the main scene.
    // OnClickStartMusic reads it instead of asking for the room again.
    bool isCanStart = false;
    Handle<UI_TrainCampWnd> trainCampWnd;
};

// ---- The window

class UI_TrainCampWnd final : public UIPanelBase {
    REFLECTED(UI_TrainCampWnd, UIPanelBase)

    UI_TrainCampWnd();
    // Declared here and defined in a source file, because unique_ptr must see the whole of
    // WindowAhead to delete it and this header only declares the name. Defaulting it in the class
    // would break that.
    ~UI_TrainCampWnd() override;

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    void OnSelectedAlbum(uint8_t themeID);
    void EnterMusicListView(uint32_t albumID);
    void ChooseAlbumMusic(uint16_t musicIndex);
    // The reference is to the song view's own array, which Hide sets back to zeros. Slots needed
    // after that view is hidden have to be copied first.
    void StartMusic(const AssistSlots& slots);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void ShowOnly(TrainCampViewType view);
    void OnClickClose();
    void OnModeHelpClick();
    void OnGetMyRankRes();
    void OnGetFriendScoreRes();
    void ShowFriendRank();
    Routine PrepareDanceInfo();
    void GetPlayerInfo(uint32_t roleID);
    void OnGetPlayerInfoRes(const Event::GetPlayerShowInfoResEventArgs& event);
    void OnStartRes();
    void LowerStartMask();

    Bound<Node> btnClose;
    Bound<Node> btnModeHelp;
    Bound<Node> uiPlayerRoot;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Node> scoreRoot;
    Bound<Label> lblTotalScore;
    Bound<Label> lblFriendRank;
    Bound<Label> lblServerRank;
    Bound<UI_TrainCamp_ThemeView> themeView;
    Bound<UI_TrainCamp_AlbumInfoView> albumView;
    Bound<UI_TrainCamp_MusicListView> musicListView;
    Bound<UI_TrainCamp_MusicInfoView> musicInfoView;
    FIELDS(btnClose, btnModeHelp, uiPlayerRoot, characterCtrl, scoreRoot, lblTotalScore, lblFriendRank, lblServerRank,
           themeView, albumView, musicListView, musicInfoView)

    TrainCampViewType viewType = TrainCampViewType::Theme;
    Owned<PreviewModel> mSelfCharacter;
    /// The help's menu, whose atlas is its own, decodes while the player looks the camp over.
    std::unique_ptr<WindowAhead> modeHelpAhead;
    // Being optional, it can tell "no slots held" from three empty slots: {0, 0, 0} is still a
    // value, so test has_value and not the ids.
    std::optional<AssistSlots> assistedIDs;
    int32_t getCount = 0;
    std::vector<std::shared_ptr<RoomPlayerInfo>> playerDataList;
    RoutineHandle m_prepare;
    bool m_isStartMasked = false;
};

}  // namespace Modules::UI
