/*
 * Shows how a training song ended and hands out the display of its rewards. OnShow copies the
 * result, ShowLines puts the player's line first and adds the friends, and the score, mark and win
 * flag are read from that first line. Two effects load in the background and are attached together
 * once both have arrived. ReportCompletion and ShowReward compare the new grade with the record in
 * ClientTrainCamp, so they depend on that record still being the one from before the dance. Hiding
 * the window destroys the effects and clears the request ID so that fresh records are fetched.
 */
#include "features/traincamp/ui/UI_DanceResult_TranCamp.h"

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/sdk/SDKManager.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "dance/ClientDanceResult.h"
#include "dance/DanceBase.h"
#include "dance/IDanceModule.h"
#include "dance/ui/DanceEffect.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "scene/RoomPlayerInfo.h"
#include "ui/animation/ActionRunner.h"
#include "ui/window/OpenedWith.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// A theme's last S but one: the next new S completes the training.
constexpr uint32_t kSGradesBeforeCompletion = 11;

std::string GradeName(uint8_t grade) {
    return Utility::Text::GetGradeStringName(grade);
}

}  // namespace

REFLECT(UI_Cell_DanceResult_TrainCamp);

// The two kinds of line share one cell: the player's shows the counts, an assistant's the bonus
// label. Both parts are switched each time, so a cell can change its kind between calls. The
// friend button starts hidden and comes back only for an assistant.
void UI_Cell_DanceResult_TrainCamp::Show(const ClientDanceResultPlayer& line, bool isAssisted) {
    PATCHABLE(UI_Cell_DanceResult_TrainCamp::Show, line, isAssisted);
    GetNode().SetActive(true);
    const PlayerBaseInfo& info = line.PlayerInfo;
    avatarIcon->ShowIcon(info.m_nRoleID, info.m_nHeadPhoto, info.m_nHeadFrame);
    lblName->SetText(Literal(info.m_strRoleName));
    spSex->SetSpriteName(info.m_nSex == SexType::Boy ? "icon_m2" : "icon_w2");
    countsRoot->SetActive(!isAssisted);
    lblBuff->GetNode().SetActive(isAssisted);
    btnAddFriend->SetActive(false);
    if (!isAssisted) {
        // Named like the pop-ups, one level up: `perfect` counts the Greats.
        const DancingResult& result = line.Result;
        s_perfectLbl->SetText(std::to_string(result.m_nPerfect));
        perfect->SetText(std::to_string(result.m_nGreat));
        great->SetText(std::to_string(result.m_nCool));
        cool->SetText(std::to_string(result.m_nBad));
        missLbl->SetText(std::to_string(result.m_nMiss));
        comboLbl->SetText(std::to_string(result.m_nMaxCombo));
        return;
    }
    // What the friend added: the bonus that the song view promised for each assistant.
    const std::string bonus = Client::BonusPercentText(Clients().CTrainCamp().AssistScoreAddition());
    lblBuff->SetText(Utility::Text::FormatLocalized("分数 +{0}%", bonus));
    // Offered only for someone who is neither a friend yet nor the player.
    btnAddFriend->SetActive(!Clients().CFriend().IsFriend(info.m_nRoleID) &&
                            !Clients().CPlayer().IsSelf(info.m_nRoleID));
}

WINDOW(UI_DanceResult_TranCamp, ui_dance_result_traincamp);

void UI_DanceResult_TranCamp::Create(const std::shared_ptr<ClientDanceResult>& result) {
    PATCHABLE_STATIC(UI_DanceResult_TranCamp::Create, result);
    UIManager::Show<UI_DanceResult_TranCamp>(result);
}

void UI_DanceResult_TranCamp::InitWndOnAwake() {
    PATCHABLE(UI_DanceResult_TranCamp::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_DanceResult_TranCamp::OnClickClose));
}

void UI_DanceResult_TranCamp::OnShow(const std::shared_ptr<ClientDanceResult>* result) {
    PATCHABLE(UI_DanceResult_TranCamp::OnShow, result);
    if (!result || !*result) {
        Log::Error("The training result was opened without a result");
        return Close();
    }
    // A copy, because ShowLines reorders and cuts the list and the caller's shared result must
    // keep its lines.
    resultInfo = **result;
    ShowLines();
    if (resultInfo.playerList.empty()) {
        Log::Error("The training result holds no line of the player");
        return Close();
    }
    const DancingResult& own = resultInfo.playerList.front().Result;
    // A win is a grade whose enum value lies below D's; D itself is a loss. The flag later picks
    // the sound, the camera shot and whether rewards are shown.
    isWin = own.m_nGrade < static_cast<uint8_t>(eDanceGradeLevel::D);
    lblScore->SetText(std::to_string(own.m_nScore));

    const DanceResultType minResult = Dances().MinResultType();
    // The worst judgement of the whole dance decides the mark, so AP and AC exclude each other.
    const bool isFullCombo = minResult == DanceResultType::AP || minResult == DanceResultType::AC;
    acObj->GetNode().SetActive(isFullCombo);
    acObj->SetSpriteName(minResult == DanceResultType::AP ? "font_ap" : "font_ac");
    // Called after the name is set, so that the size is taken from the new sprite.
    acObj->UseNativeSize();

    // Both counters are set before the loads start, so a callback that comes at once is still
    // counted correctly.
    loadCount = 0;
    needLoadCount = 2;
    gradeAsset.Load("UIFX_Grade", Bind(this, &UI_DanceResult_TranCamp::OnLoadAssetComplete));
    winAsset.Load("UIFX_Win", Bind(this, &UI_DanceResult_TranCamp::OnLoadAssetComplete));
    ReportCompletion();
}

// The player's own line first, then each friend who danced along, with no result of their own.
void UI_DanceResult_TranCamp::ShowLines() {
    PATCHABLE(UI_DanceResult_TranCamp::ShowLines);
    auto& lines = resultInfo.playerList;
    const auto own = std::ranges::find_if(lines, [](const ClientDanceResultPlayer& line) {
        return Clients().CPlayer().IsSelf(line.PlayerInfo.m_nRoleID);
    });
    // Moves the player's line to the front and keeps the order of the rest: A, self, B becomes
    // self, A, B, and the cut below leaves only self.
    if (own != lines.end()) std::rotate(lines.begin(), own, own + 1);
    // Guarded because resize(1) on an empty list would add a blank line.
    if (lines.size() > 1) lines.resize(1);

    const auto dance = Dances().Dance();
    const auto role = Clients().CPlayer().RoleInfo();
    if (dance && role) {
        // Friends carry an empty result; their cells never read it, since every index but 0 is
        // shown as assisted.
        for (const auto& friendInfo : dance->GetOtherRealDancer(role->RoleID)) {
            lines.push_back({static_cast<const PlayerBaseInfo&>(*friendInfo), {}});
        }
    }
    // The number of cells is fixed by the window, so lines beyond it are not displayed and spare
    // cells are hidden.
    for (size_t i = 0; i < cellResult.size(); ++i) {
        if (i < lines.size()) {
            cellResult[i]->Show(lines[i], i != 0);
        } else {
            cellResult[i]->GetNode().SetActive(false);
        }
    }
}

// Sends the event only when this dance brings the last missing S. The stored count does not yet
// include the new grade, so 11 stored plus this one makes 12; a song already recorded with S adds
// nothing and is left out.
void UI_DanceResult_TranCamp::ReportCompletion() {
    PATCHABLE(UI_DanceResult_TranCamp::ReportCompletion);
    if (resultInfo.playerList.front().Result.m_nGrade != static_cast<uint8_t>(eDanceGradeLevel::S)) return;
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto record =
        camp.GetAlbumMusicData(static_cast<int16_t>(camp.ChooseAlbumID), static_cast<uint8_t>(camp.ChooseMusicIndex));
    if (!record || record->m_nGrade == static_cast<uint8_t>(eDanceGradeLevel::S)) return;
    if (camp.GetThemeAllSCount(camp.ChooseThemeID) != kSGradesBeforeCompletion) return;
    SDKManager::Singleton().SendEvent_CompleteTrainCamp(std::to_string(camp.ChooseThemeID));
}

// Runs once for each effect. The first call raises the counter to 1 and returns; the second
// reaches 2 and builds both, so grade and win effect start together.
void UI_DanceResult_TranCamp::OnLoadAssetComplete() {
    PATCHABLE(UI_DanceResult_TranCamp::OnLoadAssetComplete);
    if (++loadCount < needLoadCount) return;
    const std::string grade = GradeName(resultInfo.playerList.front().Result.m_nGrade);
    gradeObj = gradeAsset.AddSetTo(*gradeRoot);
    // The effect has a child named after each grade, and only the one for this grade is restarted.
    if (gradeObj && !grade.empty()) DanceEffect::Restart(gradeObj->Find(grade));
    winObj = winAsset.AddTo(*winRoot);
    if (winObj) winObj->SetActive(isWin);
}

// Relies on isWin, which OnShow has settled by now.
void UI_DanceResult_TranCamp::OnReadShow() {
    PATCHABLE(UI_DanceResult_TranCamp::OnReadShow);
    UIPanelBase::OnReadShow();
    panelRunner->Run();
    AudioManager::Instance().PlayAudio(isWin ? "dance_win" : "dance_lose", AudioChannel::Effect);
}

void UI_DanceResult_TranCamp::OnHideWnd() {
    PATCHABLE(UI_DanceResult_TranCamp::OnHideWnd);
    UIPanelBase::OnHideWnd();
    gradeAsset.Destroy();
    winAsset.Destroy();
    // The dance has changed the records: the window asks for them again on the next visit.
    Clients().CTrainCamp().ClearReqID();
}

void UI_DanceResult_TranCamp::PlayCameraShot() {
    PATCHABLE(UI_DanceResult_TranCamp::PlayCameraShot);
    if (const auto dance = Dances().Dance()) dance->OpenEndDanceShot(isWin);
}

void UI_DanceResult_TranCamp::ShowReward() {
    PATCHABLE(UI_DanceResult_TranCamp::ShowReward);
    if (!isWin) return;
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto song = Config_t_traincamp_music::Instance()->GetMusic(camp.ChooseAlbumID, camp.ChooseMusicIndex);
    if (!song)
        return Log::Warning("Training song {} of album {} has no row", camp.ChooseMusicIndex, camp.ChooseAlbumID);
    const auto record =
        camp.GetAlbumMusicData(static_cast<int16_t>(camp.ChooseAlbumID), static_cast<uint8_t>(camp.ChooseMusicIndex));
    // A song counts as passed only with a recorded grade other than None and D. A recorded D
    // followed by an A therefore shows the first-time rewards, while a recorded B followed by an S
    // shows the repeat ones.
    const bool wasPassed = record && record->m_nGrade != static_cast<uint8_t>(eDanceGradeLevel::None) &&
                           record->m_nGrade != static_cast<uint8_t>(eDanceGradeLevel::D);
    const std::vector<ItemInfo>& rewards = wasPassed ? song->AwardArray() : song->FirstAwardArray();
    if (!rewards.empty()) UI_ItemRewardWnd::CreateWnd(rewards);
}

// Does not close the window itself but ends the whole dance.
void UI_DanceResult_TranCamp::OnClickClose() {
    PATCHABLE(UI_DanceResult_TranCamp::OnClickClose);
    Dances().FinishDance();
}

}  // namespace Modules::UI
