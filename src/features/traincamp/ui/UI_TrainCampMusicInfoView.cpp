// One training song: its targets, the player's best, the rewards of the next clear, and the three assistant slots.
#include <fmt/format.h>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "dance/DanceLoaders.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "features/traincamp/ui/UI_TrainCampViews.h"
#include "features/traincamp/ui/UI_TrainCamp_InviteAssistedWnd.h"
#include "scene/RoomView.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UILabelRoll.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

/// A song's chart bundle is named after its note file, without the extension.
std::string ChartName(const Item_t_music& song) {
    // Cutting at the last dot drops one extension only: "a.b.txt" gives "a.b". A name with no dot
    // is used whole.
    const std::string& file = song.f_NodeFile;
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

// ---- Slots

REFLECT(UI_Cell_AssistedRole);

void UI_Cell_AssistedRole::OnCreate() {
    PATCHABLE(UI_Cell_AssistedRole::OnCreate);
    // The whole cell is the button, so one handler serves both an empty slot and a filled one. The
    // view tells them apart by the role id passed on.
    WhenClicked(GetNode(), Bind(this, &UI_Cell_AssistedRole::OnClickReq));
}

void UI_Cell_AssistedRole::Rest(uint32_t roleID, Handle<UI_TrainCamp_MusicInfoView> viewHandler) {
    PATCHABLE(UI_Cell_AssistedRole::Rest, roleID, viewHandler);
    // Stored before the early return below, so a tap reports to the latest view even when nothing
    // is redrawn.
    handler = viewHandler;
    // Every refresh of the view calls this for each cell, so a friend already on show is left as
    // drawn. An empty slot (0) does not take this exit and is drawn again.
    if (roleID != 0 && roleID == nowRoleID && m_isShown) return;
    m_isShown = true;
    nowRoleID = roleID;
    addObj->SetActive(roleID == 0);
    avatarIcon->GetNode().SetActive(roleID != 0);
    // Returning here keeps id 0 out of the friend lookup below.
    if (roleID == 0) return avatarIcon->HideIcon();
    // A friend who has left the list since being chosen shows an empty head.
    const auto friendData = Clients().CFriend().GetFriendData(roleID);
    // The role id is passed even without friend data, and nowRoleID keeps it, so the slot still
    // counts as filled and a tap can still empty it.
    avatarIcon->ShowIcon(roleID, friendData ? friendData->HeadPhoto() : 0, friendData ? friendData->HeadFrame() : 0);
}

void UI_Cell_AssistedRole::OnClickReq() {
    PATCHABLE(UI_Cell_AssistedRole::OnClickReq);
    // The id drawn goes along with the slot, which lets the view see whether the tap landed on the
    // friend it holds there. Before the first Rest there is no handler and a tap does nothing.
    if (handler) handler->OnChooseAssistedRole(nowRoleID, index);
}

// ---- The song view

REFLECT(UI_TrainCamp_MusicInfoView);

void UI_TrainCamp_MusicInfoView::OnCreate() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::OnCreate);
    WhenClicked(btnAutoInvite, Bind(this, &UI_TrainCamp_MusicInfoView::OnClickAutoInvite));
    WhenClicked(btnStart->GetNode(), Bind(this, &UI_TrainCamp_MusicInfoView::OnClickStartMusic));
    // Collected once, since the number of stars in the layout is fixed here. ShowMusicInfo lights
    // them by their position in this array.
    for (Sprite* star : starRoot->GetComponentsInTree<Sprite>()) starArray.emplace_back(star);
}

void UI_TrainCamp_MusicInfoView::OnDestroy() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::OnDestroy);
    ClearAssets();
    for (const auto& icon : rewardItemList) {
        if (icon) icon->GetNode().SetActive(false);
    }
}

// Works in two stages: the album's frame appears at once, while root stays hidden until the chart
// has loaded and ShowMusicInfo turns it on. The assistant slots are not touched here; Hide is what
// empties them.
void UI_TrainCamp_MusicInfoView::Show(UI_TrainCampWnd& wnd) {
    PATCHABLE(UI_TrainCamp_MusicInfoView::Show, wnd);
    albumRoot->SetActive(true);
    root->SetActive(false);
    trainCampWnd = wnd;
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto training = Config_t_traincamp_music::Instance()->GetMusic(camp.ChooseAlbumID, camp.ChooseMusicIndex);
    const auto song = training ? Config_t_music::Instance()->GetConfig(training->f_MusicID) : nullptr;
    // The previous song's chart goes before the row check, so a missing row cannot leave old data
    // for ShowMusicInfo to draw.
    ClearAssets();
    // A missing training row also ends up here, because song is then null.
    if (!song) {
        Log::Error("Training song {} of album {} has no song row", camp.ChooseMusicIndex, camp.ChooseAlbumID);
        return;
    }
    musicDataAsset = MakeOwned<MusicDataAssetBundleItem>(ChartName(*song));
    // The score targets are computed from the chart, so the rest of the view has to wait for this
    // callback.
    musicDataAsset->Load(Bind(this, &UI_TrainCamp_MusicInfoView::OnMusicDataLoaded));
}

void UI_TrainCamp_MusicInfoView::OnMusicDataLoaded() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::OnMusicDataLoaded);
    // ClearAssets sets the asset to null, so it is tested before its data. On failure root stays
    // hidden and only the album's frame is seen.
    if (!musicDataAsset || !musicDataAsset->AssetData)
        return Log::Error("The training song's data could not be loaded");
    musicData = musicDataAsset->AssetData;
    ShowMusicInfo();
}

void UI_TrainCamp_MusicInfoView::ShowMusicInfo() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::ShowMusicInfo);
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    // The choice is read afresh from the camp client instead of being kept by Show, so both must
    // look up the same album and song for the chart to fit the row.
    const auto training = Config_t_traincamp_music::Instance()->GetMusic(camp.ChooseAlbumID, camp.ChooseMusicIndex);
    const auto song = training ? Config_t_music::Instance()->GetConfig(training->f_MusicID) : nullptr;
    if (!song || !musicData) return;
    root->SetActive(true);

    // The answer is stored for OnClickStartMusic. The button is only darkened and still takes
    // taps, so that a tap elsewhere can explain why the song won't start.
    isCanStart = CurrentRoom().RoomType() == ERoomType::ERoomType_MainScene;
    btnStart->SetColor(isCanStart ? Color::kWhite : Color::kBlack);

    // Grade C is the pass mark and grade S the second target. Both depend on the training row and
    // on the loaded chart.
    const int32_t sScore = camp.GetLevelScore(eDanceGradeLevel::S, *training, *musicData);
    const int32_t cScore = camp.GetLevelScore(eDanceGradeLevel::C, *training, *musicData);
    lblPassTarget->SetText(Utility::Text::FormatLocalized("达到{0}分以上", cScore));
    lblSTarget->SetText(Utility::Text::FormatLocalized("达到{0}分以上", sScore));

    txIcon->Show(song->f_Icon, UIDefined::Str_SongIconFolderName);
    lblMusicName->SetContent(song->f_Title_old);
    labelSinger->SetContent(song->f_Artist_old);
    const int stars = Config_t_music::Instance()->GetMusicStar(
        training->f_MusicID, training->f_MusicMode, static_cast<DanceDifficultyLevel>(training->f_MusicStar));
    for (size_t i = 0; i < starArray.size(); ++i) {
        // With 3 stars and 5 sprites, positions 0 to 2 get "star_1" and 3 and 4 get "star_2".
        // Comparing as int means a negative count lights none.
        starArray[i]->SetSpriteName(static_cast<int>(i) < stars ? "star_1" : "star_2");
    }

    const auto record =
        camp.GetAlbumMusicData(static_cast<int16_t>(camp.ChooseAlbumID), static_cast<uint8_t>(camp.ChooseMusicIndex));
    // A record alone is not a pass. With a C target of 5000, a best of 4999 shows no high score
    // and still offers the first-clear rewards; 5000 shows the score and the ordinary rewards.
    const bool hasPassed = record && record->m_nMaxScore >= cScore;
    lblHighScore->SetText(hasPassed ? std::to_string(record->m_nMaxScore) : Localize("暂无"));
    lblReward->SetText(Localize(hasPassed ? "普通奖励：" : "首次奖励："));
    ShowRewards(hasPassed ? training->AwardArray() : training->FirstAwardArray());
    RefreshAssistInfo();
}

// Icons are kept and reused between songs. After five rewards, a song with three refills icons 0
// to 2 and hides 3 and 4.
void UI_TrainCamp_MusicInfoView::ShowRewards(const std::vector<ItemInfo>& items) {
    PATCHABLE(UI_TrainCamp_MusicInfoView::ShowRewards, items);
    for (size_t i = 0; i < items.size(); ++i) {
        // i and the list both grow by one at a time, so creating a single icon here is enough to
        // make index i valid below.
        if (i == rewardItemList.size()) {
            const Handle<GoodsItemCtrl> icon = GoodsItemCtrl::Create(centerGrid->GetNode());
            if (!icon) return Log::Error("A reward icon could not be made");
            rewardItemList.push_back(icon);
        }
        rewardItemList[i]->GetNode().SetActive(false);
        rewardItemList[i]->Show(items[i], true, {}, EGoodItemIconType::Square);
        rewardItemList[i]->GetNode().SetActive(true);
    }
    // Spare icons are hidden before Reposition, so the grid is laid out with the final set on
    // show.
    for (size_t i = items.size(); i < rewardItemList.size(); ++i) rewardItemList[i]->GetNode().SetActive(false);
    centerGrid->Reposition();
}

// Redraws everything that depends on selectedAssistID, so it has to follow each change to the
// slots.
void UI_TrainCamp_MusicInfoView::RefreshAssistInfo() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::RefreshAssistInfo);
    const uint32_t addition = Clients().CTrainCamp().AssistScoreAddition();
    uint32_t sum = 0;
    for (size_t i = 0; i < selectedAssistID.size(); ++i) {
        // Each filled slot adds the same amount: slots {7, 0, 9} with an addition of 5 give 10.
        if (selectedAssistID[i] != 0) sum += addition;
        // The bonus counts every slot, even if the layout has fewer cells than slots.
        if (i < assistedArray.size()) assistedArray[i]->Rest(selectedAssistID[i], *this);
    }
    lblHelpBuff->SetText(sum == 0 ? Localize("暂无") : "+" + Client::BonusPercentText(sum) + "%");
}

bool UI_TrainCamp_MusicInfoView::IsInAssistedList(uint32_t roleID) const {
    PATCHABLE(UI_TrainCamp_MusicInfoView::IsInAssistedList, roleID);
    // Asking about id 0 tells whether a slot is empty, since 0 marks an empty one.
    return std::ranges::count(selectedAssistID, roleID) != 0;
}

void UI_TrainCamp_MusicInfoView::GetCanAssistedFriend(std::vector<Client::FriendDataPtr>& list) {
    PATCHABLE(UI_TrainCamp_MusicInfoView::GetCanAssistedFriend, list);
    list.clear();
    for (const Client::FriendDataPtr& friendData : Clients().CFriend().FriendList) {
        const uint32_t roleID = friendData->RoleID();
        // Leaves out friends already in a slot here as well as those the camp client reports as
        // assisted. The rest keep the friend list's order, which auto-invite follows.
        if (!IsInAssistedList(roleID) && !Clients().CTrainCamp().IsAssistedID(roleID)) list.push_back(friendData);
    }
}

void UI_TrainCamp_MusicInfoView::OnChooseAssistedRole(uint32_t roleID, int32_t slot) {
    PATCHABLE(UI_TrainCamp_MusicInfoView::OnChooseAssistedRole, roleID, slot);
    // The slot number comes from the cell's layout value, so it is checked before it indexes the
    // array.
    if (slot < 0 || static_cast<size_t>(slot) >= selectedAssistID.size()) {
        return Log::Warning("An assistant slot {} was tapped, of three", slot);
    }
    // Tapping a filled slot empties it and opens no window; choosing someone else takes a second
    // tap.
    if (roleID != 0 && selectedAssistID[slot] == roleID) {
        selectedAssistID[slot] = 0;
        return RefreshAssistInfo();
    }
    std::vector<Client::FriendDataPtr> candidates;
    GetCanAssistedFriend(candidates);
    if (candidates.empty()) return UIMessageMgr::ShowMessageTips(Localize("无助战玩家，请添加更多的好友。"));
    // The slot travels through the window and comes back with the chosen friend, so the view need
    // not remember which one was tapped.
    UI_TrainCamp_InviteAssistedWnd::Create(candidates, slot,
                                           Bind(this, &UI_TrainCamp_MusicInfoView::OnChooseAssistedCallback));
}

void UI_TrainCamp_MusicInfoView::OnChooseAssistedCallback(uint32_t roleID, int32_t slot) {
    PATCHABLE(UI_TrainCamp_MusicInfoView::OnChooseAssistedCallback, roleID, slot);
    if (slot < 0 || static_cast<size_t>(slot) >= selectedAssistID.size()) return;
    selectedAssistID[slot] = roleID;
    RefreshAssistInfo();
}

void UI_TrainCamp_MusicInfoView::OnClickAutoInvite() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::OnClickAutoInvite);
    // With all slots filled there is nothing to do, and no message is shown.
    if (std::ranges::count(selectedAssistID, 0u) == 0) return;
    std::vector<Client::FriendDataPtr> candidates;
    GetCanAssistedFriend(candidates);
    if (candidates.empty()) return UIMessageMgr::ShowMessageTips(Localize("无助战玩家，请添加更多的好友。"));
    auto next = candidates.begin();
    for (uint32_t& slot : selectedAssistID) {
        if (next == candidates.end()) break;
        // The loop variable is a reference, so the slots are written in place. Filled ones use up
        // no candidate: {0, 7, 0} with candidates 3 and 9 becomes {3, 7, 9}. If only 3 were
        // available, the last slot would stay empty.
        if (slot == 0) slot = (*next++)->RoleID();
    }
    RefreshAssistInfo();
}

void UI_TrainCamp_MusicInfoView::OnClickStartMusic() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::OnClickStartMusic);
    if (!isCanStart) {
        return UIMessageMgr::ShowMessageTips(Localize("您在当前场景内，无法挑战训练营的歌曲，请返回主城后重试"));
    }
    // All three slots are passed on, with 0 for the empty ones, so a song can start without
    // assistants.
    if (trainCampWnd) trainCampWnd->StartMusic(selectedAssistID);
}

// Can be called repeatedly: the asset is tested before it is destroyed, then set to null.
// Resetting musicData makes ShowMusicInfo return early until another chart has loaded.
void UI_TrainCamp_MusicInfoView::ClearAssets() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::ClearAssets);
    txIcon->Clear();
    if (musicDataAsset) musicDataAsset->Destroy();
    musicDataAsset = nullptr;
    musicData.reset();
}

void UI_TrainCamp_MusicInfoView::Hide() {
    PATCHABLE(UI_TrainCamp_MusicInfoView::Hide);
    root->SetActive(false);
    albumRoot->SetActive(false);
    // The chosen assistants last only as long as the view is open, so the next song starts with
    // three empty slots.
    selectedAssistID = {};
}

}  // namespace Modules::UI
