/*
 * Loads a song's dance data in one go and then serves it from memory. LoadDanceAnimData fills a
 * map keyed by move name and has to finish before the const getters have anything to give. A move
 * that fails to load keeps its entry with null parts, so the getters test for null instead of
 * assuming success.
 */
#include "dance/stage/Choreography.h"

#include "character/Player.h"
#include "character/states/DanceAnimData.h"
#include "dance/DanceLoaders.h"
#include "dance/MusicData.h"
#include "engine/animation/ClipPlayer.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/AnimationLoaders.h"
#include "resources/loaders/DataLoaders.h"

namespace Modules {

Choreography::Choreography() = default;
Choreography::~Choreography() = default;

// The song is held by value, so it stays alive while the coroutine is suspended.
Routine Choreography::LoadDanceAnimData(std::shared_ptr<const MusicData> song) {
    std::vector<LoadingAssetBundleBase*> loaders;
    for (const DanceBeatAnim& entry : song->DanceAnimList) {
        const std::string& name = entry.DanceAnim;
        // A song may repeat a move; it is loaded once, so A, B, A makes two entries.
        if (m_moves.contains(name)) continue;
        Move& move = m_moves[name];
        move.beatAsset = MakeOwned<DanceAnimAssetBundleItem>(name);
        move.boy = MakeOwned<AnimAssetBundleItem>(AnimAssetBundleHelp::SubFolder_DanceBoy, name);
        move.girl = MakeOwned<AnimAssetBundleItem>(AnimAssetBundleHelp::SubFolder_DanceGirl, name);
        loaders.insert(loaders.end(), {move.beatAsset.get(), move.boy.get(), move.girl.get()});
    }
    m_emotionAsset = MakeOwned<MusicEmotionAssetBundleItem>(song->Name);
    loaders.push_back(m_emotionAsset.get());
    // The round's loading waits for the moves anyway, so their clips decode on other threads, side by side.
    co_await Loaded(loaders, AssetDecoding::OffTheFrame);

    for (const DanceBeatAnim& entry : song->DanceAnimList) {
        Move& move = m_moves.at(entry.DanceAnim);
        // A repeated name comes by here again, and the null check keeps its first clone.
        if (!move.beats && move.beatAsset->AssetData) move.beats = move.beatAsset->AssetData->Clone();
    }
}

void Choreography::AddClipsTo(Player& dancer) const {
    for (const auto& [name, move] : m_moves) {
        const AnimAssetBundleItem& asset = dancer.PlayerSex() == SexType::Boy ? *move.boy : *move.girl;
        // The clip is added under the move's name, by which InitController later asks HasAnim.
        if (asset.AnimClip) dancer.CharacterAim()->AddClip(asset.AnimClip, name);
    }
}

std::shared_ptr<const DanceAnimData> Choreography::BeatsOf(const std::string& name) const {
    return m_moves.contains(name) ? m_moves.at(name).beats : nullptr;
}

// The result is a view into the emotion asset, not a copy, so this object must outlive its use.
std::span<const DanceEmotionData> Choreography::Emotions() const {
    if (!m_emotionAsset || !m_emotionAsset->AssetData) return {};
    return m_emotionAsset->AssetData->ListData;
}

}  // namespace Modules
