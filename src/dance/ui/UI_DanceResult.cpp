/*
 * Shows the results of a dance: the ranked players, the rewards, the song and the player's grade.
 * Opening the window copies the result and ranks its lines, which settles whether the player has
 * won and what their own result is; the effects, the sound and the camera shot depend on that.
 * Once the window is ready, the panel's animation and a countdown start. The button and the end of
 * the countdown leave by the same path, which finishes the dance.
 */
#include "dance/ui/UI_DanceResult.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/player/ClientPlayer.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "dance/DanceBase.h"
#include "dance/IDanceModule.h"
#include "dance/ui/SongStars.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_system_config.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "features/friend/ClientFriend.h"
#include "types/DanceTypes.h"
#include "ui/animation/ActionRunner.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int kAutoQuitSeconds = 15;
/// How long, once the screen that comes after the results shows, where Continue was takes no tap.
constexpr double kLateTapSeconds = 1;
// IDs of rows in the system config table, whose values are the daily limits as text.
constexpr uint32_t kGoldLimitSetting = 103;
constexpr uint32_t kExpLimitSetting = 104;
constexpr Color kLimitRed{1, 0.27f, 0.33f, 1};

void ShowDailyLimit(Label& label, uint32_t gained, uint32_t settingID) {
    const auto setting = Config_t_system_config::Instance()->GetConfig(settingID);
    // A missing row or a value that is no number gives a limit of 0, which shows in red, as no
    // unsigned gain is below 0.
    const uint32_t limit = setting ? TryParse<uint32_t>(setting->f_value).value_or(0) : 0;
    label.SetText(Utility::Text::Format("{0}/{1}", gained, limit));
    // Red from the moment the limit is reached: 499 of 500 is white, 500 of 500 is red.
    label.SetColor(gained < limit ? Color::kWhite : kLimitRed);
}

/// One record of each item, in the order in which they first appear.
std::vector<ItemInfo> MergedById(const std::vector<ItemInfo>& rewards) {
    std::vector<ItemInfo> merged;
    for (const ItemInfo& reward : rewards) {
        // Rewards of item 7 twice, item 9 once and item 7 three times become item 7 five times and
        // item 9 once. Only the count is added up; the rest of the record is that of the first.
        const auto first = std::ranges::find(merged, reward.m_nItemID, &ItemInfo::m_nItemID);
        if (first == merged.end()) {
            merged.push_back(reward);
        } else {
            first->m_nCount += reward.m_nCount;
        }
    }
    return merged;
}

std::string GradeName(const DancingResult& result) {
    return Utility::Text::GetGradeStringName(static_cast<int>(result.m_nGrade));
}

}  // namespace

REFLECT(UI_Cell_DanceResultInfo);

void UI_Cell_DanceResultInfo::OnCreate() {
    PATCHABLE(UI_Cell_DanceResultInfo::OnCreate);
    WhenClicked(btnAddFriend, Bind(this, &UI_Cell_DanceResultInfo::OnClickAddFriend));
}

void UI_Cell_DanceResultInfo::Show(const ClientDanceResultPlayer& player) {
    PATCHABLE(UI_Cell_DanceResultInfo::Show, player);
    GetNode().SetActive(true);
    // Kept for `OnClickAddFriend`, which runs long after this call.
    resultPlayerData = player;
    const PlayerBaseInfo& info = player.PlayerInfo;
    avatarIcon->ShowIcon(info.m_nRoleID, info.m_nHeadPhoto, info.m_nHeadFrame);

    const bool isSelf = Clients().CPlayer().IsSelf(info.m_nRoleID);
    // Offered only for others who are not friends yet.
    btnAddFriend->SetActive(!isSelf && !Clients().CFriend().IsFriend(info.m_nRoleID));
    spBgSelf->GetNode().SetActive(isSelf);
    spBgOther->GetNode().SetActive(!isSelf);

    lblName->SetText(Literal(info.m_strRoleName));
    lblScore->SetText(std::to_string(player.Result.m_nScore));
    lblGrade->SetText(GradeName(player.Result));
    spSex->SetSpriteName(info.m_nSex == SexType::Boy ? "icon_m2" : "icon_w2");
    ShowCounts(player.Result);
    ChangeState(false);
}

void UI_Cell_DanceResultInfo::ShowCounts(const DancingResult& result) {
    PATCHABLE(UI_Cell_DanceResultInfo::ShowCounts, result);
    s_perfectLbl->SetText(std::to_string(result.m_nPerfect));
    // From here to `cool`, each label takes the count of the level below its own name: `perfect`
    // shows Great, `great` shows Cool and `cool` shows Bad. The pop-ups during the dance name the
    // levels in the same shifted way.
    perfect->SetText(std::to_string(result.m_nGreat));
    great->SetText(std::to_string(result.m_nCool));
    cool->SetText(std::to_string(result.m_nBad));
    missLbl->SetText(std::to_string(result.m_nMiss));
    comboLbl->SetText(std::to_string(result.m_nMaxCombo));
    spACAP->GetNode().SetActive(result.m_nMiss == 0);
    // Without a miss, a single Cool or Bad gives "font_ac", while Perfects and Greats alone give
    // "font_ap". With a miss the sprite is hidden, so its name does not matter.
    spACAP->SetSpriteName(result.m_nCool != 0 || result.m_nBad != 0 ? "font_ac" : "font_ap");
}

void UI_Cell_DanceResultInfo::OnClickAddFriend() {
    PATCHABLE(UI_Cell_DanceResultInfo::OnClickAddFriend);
    const PlayerBaseInfo& info = resultPlayerData.PlayerInfo;
    Clients().CFriend().SendMsgFriendApply(info.m_nRoleID, info.m_nSex, info.m_strRoleName);
}

void UI_Cell_DanceResultInfo::ChangeState(bool isShowDetails) {
    PATCHABLE(UI_Cell_DanceResultInfo::ChangeState, isShowDetails);
    infoRoot->SetActive(!isShowDetails);
    detailsRoot->SetActive(isShowDetails);
}

WINDOW(UI_DanceResult, ui_dance_result);

void UI_DanceResult::CreateWnd(const std::shared_ptr<ClientDanceResult>& result) {
    PATCHABLE_STATIC(UI_DanceResult::CreateWnd, result);
    UIManager::Show<UI_DanceResult>(result);
}

void UI_DanceResult::InitWndOnAwake() {
    PATCHABLE(UI_DanceResult::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_DanceResult::OnClickBtnClose));
    WhenClicked(btnDetails, Bind(this, &UI_DanceResult::OnClickBtnDetails));
}

void UI_DanceResult::OnShow(const std::shared_ptr<ClientDanceResult>* result) {
    PATCHABLE(UI_DanceResult::OnShow, result);
    // Set at each showing, since the window may have counted down before.
    autoQuitCD = kAutoQuitSeconds;
    lblAutoQuitCD->GetNode().SetActive(false);
    // Covers both a window opened without data and an empty pointer.
    if (!result || !*result) {
        Log::Error("The dance result was opened without a result");
        return Close();
    }
    // A copy, so that sorting the lines below does not reorder the caller's list.
    resultInfo = **result;

    // Must come first: it sets `isWin` and `m_ownResult`, which the effects and the song's score
    // line below rely on.
    ShowLines();
    ShowDailyLimit(*lblGoldLimit, resultInfo.dailyGold, kGoldLimitSetting);
    ShowDailyLimit(*lblExpLimit, resultInfo.dailyExp, kExpLimitSetting);

    loadCount = 0;
    // The winner waits for two effects, everyone else for one. Both counters are set before the
    // first load, so a load that finished at once would still be counted correctly.
    needLoadCount = isWin ? 2 : 1;
    gradeAsset.Load("UIFX_Grade", Bind(this, &UI_DanceResult::OnLoadAssetComplete));
    if (isWin) winAsset.Load("UIFX_Win", Bind(this, &UI_DanceResult::OnLoadAssetComplete));

    ShowRewards();
    ShowSong();
}

void UI_DanceResult::ShowLines() {
    PATCHABLE(UI_DanceResult::ShowLines);
    auto& lines = resultInfo.playerList;
    // The sort is stable, so players who share a place keep the order in which the result listed
    // them.
    std::ranges::stable_sort(lines, {}, [](const ClientDanceResultPlayer& line) { return line.Result.m_nPlace; });
    // Cleared because a result from an earlier showing would otherwise remain when the player is
    // not in this list.
    m_ownResult.reset();
    std::optional<size_t> selfIndex;
    std::optional<size_t> firstIndex;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Clients().CPlayer().IsSelf(lines[i].PlayerInfo.m_nRoleID)) {
            selfIndex = i;
            m_ownResult = lines[i].Result;
        }
        if (lines[i].Result.m_nPlace == 1) firstIndex = i;
        // Lines beyond the cells are not drawn, but the loop goes on, so the player is found even
        // there.
        if (i < cellResult.size()) cellResult[i]->Show(lines[i]);
    }
    // Of lines that share the first place, the one listed last has won. A round in which the player scored nothing
    // has not been won, even alone.
    isWin = selfIndex && selfIndex == firstIndex && m_ownResult->m_nScore > 0;
}

void UI_DanceResult::ShowRewards() {
    PATCHABLE(UI_DanceResult::ShowRewards);
    rewardRoot->DestroyChildren();
    for (const ItemInfo& reward : MergedById(resultInfo.rewardList)) {
        if (const auto cell = GoodsItemCtrl::Create(*rewardRoot))
            cell->Show(reward, true, {}, EGoodItemIconType::Square);
    }
    // Laid out once, after the last cell was added.
    rewardRoot->GetComponent<Grid>()->Reposition();
}

void UI_DanceResult::ShowSong() {
    PATCHABLE(UI_DanceResult::ShowSong);
    const auto dance = Dances().Dance();
    const auto song = Config_t_music::Instance()->GetConfig(dance ? dance->MusicID() : 0);
    if (!song) return;
    labSongName->SetText(song->f_Title_old);
    labMode->SetText(Utility::LocalizationText::GetDanceModeText(dance->ModeType()));
    labSinger->SetText(song->f_Artist_old);
    ShowSongStars(*spriteLevel, dance->MusicID(), dance->ModeType(), dance->DanceDiffLevel());
    // Empty when the player is not among the lines.
    labScore->SetText(m_ownResult ? Utility::Text::FormatLocalized("分数  {0}", m_ownResult->m_nScore) : "");
}

void UI_DanceResult::OnLoadAssetComplete() {
    PATCHABLE(UI_DanceResult::OnLoadAssetComplete);
    // Each load calls this once, and only the last goes on, so the grade and the win effect appear
    // together. For a winner, the first call makes the count 1, which is below 2, and returns.
    if (++loadCount < needLoadCount || !m_ownResult) return;
    const std::string grade = GradeName(*m_ownResult);
    const Handle<Node> gradeObj = gradeAsset.AddSetTo(*gradeRoot);
    // The effect holds one child for each grade, found by the grade's name, and only that one is
    // played.
    if (gradeObj && !grade.empty()) DanceEffect::Restart(gradeObj->Find(grade));
    if (isWin) winAsset.AddTo(*winRoot);
}

void UI_DanceResult::OnReadShow() {
    PATCHABLE(UI_DanceResult::OnReadShow);
    UIPanelBase::OnReadShow();
    panelRunner->Run();
    AudioManager::Instance().PlayAudio(isWin ? "dance_win" : "dance_lose", AudioChannel::Effect);
    // Starts when the window is ready, not in `OnShow`, so the opening does not use up the
    // player's time.
    m_countDown = CallRepeating(1, 1, Bind(this, &UI_DanceResult::RefreshCountDown));
}

void UI_DanceResult::OnHideWnd() {
    PATCHABLE(UI_DanceResult::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Without this the countdown would go on behind the hidden window and finish the dance a
    // second time.
    m_countDown.Stop();
    gradeAsset.Destroy();
    winAsset.Destroy();
    gradeRoot->DestroyChildren();
    winRoot->DestroyChildren();
}

void UI_DanceResult::PlayCameraShot() {
    PATCHABLE(UI_DanceResult::PlayCameraShot);
    if (const auto dance = Dances().Dance()) dance->OpenEndDanceShot(isWin);
}

void UI_DanceResult::OnClickBtnDetails() {
    PATCHABLE(UI_DanceResult::OnClickBtnDetails);
    isShowDetails = !isShowDetails;
    noDetailsRoot->SetActive(!isShowDetails);
    detailRoot->SetActive(isShowDetails);
    for (const auto& cell : cellResult) cell->ChangeState(isShowDetails);
}

void UI_DanceResult::RefreshCountDown() {
    PATCHABLE(UI_DanceResult::RefreshCountDown);
    lblAutoQuitCD->GetNode().SetActive(true);
    lblAutoQuitCD->SetText(std::to_string(autoQuitCD));
    // Compares the value before lowering it. The first call shows 15, the sixteenth shows 0 and
    // leaves, so 0 is seen only as the window goes.
    if (autoQuitCD-- < 1) OnClickBtnClose();
}

void UI_DanceResult::OnClickBtnClose() {
    PATCHABLE(UI_DanceResult::OnClickBtnClose);
    // Stopped first, so that a click and the countdown cannot both finish the dance.
    m_countDown.Stop();
    // The window closes by itself while a player may be reaching for Continue: a tap that comes a moment late would
    // land on the room's buttons, which lie under it.
    if (const auto area = btnClose->GetComponent<HitArea>())
        PointerRouter::Get().Quiet(area->ScreenRect(), kLateTapSeconds);
    // Comes last, because the button's place on the screen has to be read while the window still
    // stands.
    Dances().FinishDance();
}

}  // namespace Modules::UI
