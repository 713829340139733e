/*
 * Plays a chosen list of show-dance clips on one avatar. `BeginDance` turns card IDs into clip
 * names and loads those not yet held; `OnClipsLoaded` starts the dance once every named clip is
 * in, and `Stop` returns the avatar to idle. Loaded clips are kept until `Dispose`, so a later
 * start reuses them.
 */
#include "dance/stage/PartyDanceAnimController.h"

#include "character/Player.h"
#include "data/tables/Config_t_party_show_card.h"
#include "engine/base/Log.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/AnimationLoaders.h"

namespace Modules {

PartyDanceAnimController::PartyDanceAnimController(Player& avatar, bool isLoop) : dancer(avatar), isLoopDance(isLoop) {}

PartyDanceAnimController::~PartyDanceAnimController() = default;

void PartyDanceAnimController::BeginDance(const std::vector<uint16_t>& cardIDs, float speed, float offset) {
    if (!dancer) return;
    // Cancels a start that is still waiting as well as a running dance, before the list is
    // replaced.
    Stop();
    offsetBeginTime = offset;
    animSpeed = speed;
    danceNameList.clear();

    const bool isBoy = dancer->PlayerSex() == SexType::Boy;
    const auto folder = isBoy ? AnimAssetBundleHelp::SubFolder_DanceBoy : AnimAssetBundleHelp::SubFolder_DanceGirl;
    std::vector<LoadingAssetBundleBase*> newLoaders;
    for (const uint16_t cardID : cardIDs) {
        const auto card = Config_t_party_show_card::Instance()->GetConfig(cardID);
        if (!card) {
            Log::Error("There is no show-dance card {}", cardID);
            continue;
        }
        // The name is added even when its clip is already held, so a card given twice is danced
        // twice but loaded once.
        danceNameList.push_back(card->f_res);
        if (animAssetDic.contains(card->f_res)) continue;
        animAssetDic[card->f_res] = MakeOwned<AnimAssetBundleItem>(folder, card->f_res);
        newLoaders.push_back(animAssetDic.at(card->f_res).get());
    }

    // Set before loading starts: if the loads completed within the call, `OnClipsLoaded` would
    // otherwise ignore them.
    m_isStartPending = true;
    // An avatar that decodes off the frame has its clips in a later frame.
    LoadTogether(newLoaders, Bind(this, &PartyDanceAnimController::OnClipsLoaded), dancer->Decoding());
}

// Each start's loads call this as they complete. A start may name clips that an earlier one is still loading, and it
// begins once the last of its own is in.
void PartyDanceAnimController::OnClipsLoaded() {
    if (!m_isStartPending || !dancer) return;
    for (const std::string& name : danceNameList) {
        // If one start wants clips A and B and the next wants B and C, the first callback may find
        // C still loading and return; a later one then begins the dance.
        if (!animAssetDic.at(name)->IsLoadComplete()) return;
    }
    m_isStartPending = false;

    for (const auto& [name, asset] : animAssetDic) dancer->AnimationAddClip(*asset);
    isDancing = true;
    dancer->PlayCustomDanceShow(danceNameList, animSpeed, isLoopDance, offsetBeginTime,
                                Bind(this, &PartyDanceAnimController::Stop));
}

void PartyDanceAnimController::Stop() {
    m_isStartPending = false;
    // The flag is cleared as it is read, so a second `Stop` does not restart the idle animation.
    if (std::exchange(isDancing, false) && dancer) dancer->PlayOnlyIdleAnim();
}

void PartyDanceAnimController::ChangeAnimSpeed(float speed) {
    // Kept even while no dance runs, so that a start still waiting for its clips uses the new
    // speed.
    animSpeed = speed;
    if (isDancing && dancer) dancer->ChangeCustomDanceShowAnimSpeed(speed);
}

void PartyDanceAnimController::Dispose() {
    isDancing = false;
    // Load callbacks that come after this find no dancer and return before they look into the
    // emptied dictionary.
    dancer = nullptr;
    animAssetDic.clear();
}

}  // namespace Modules
