/// The clips and expressions to which a song is danced, loaded once for all its dancers.
#pragma once

#include <span>

#include "dance/stage/DanceEmotionConfig.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

class AnimAssetBundleItem;
class DanceAnimAssetBundleItem;
class MusicEmotionAssetBundleItem;

namespace Modules {

class DanceAnimData;
class MusicData;
class Player;

class Choreography final : public Object {
public:
    Choreography();
    ~Choreography() override;

    /// What cannot be loaded is logged and left out.
    Routine LoadDanceAnimData(std::shared_ptr<const MusicData> song);

    /// Gives the avatar the clips of its sex.
    void AddClipsTo(Player& dancer) const;
    /// Null for a move that did not load.
    std::shared_ptr<const DanceAnimData> BeatsOf(const std::string& name) const;
    std::span<const DanceEmotionData> Emotions() const;

private:
    struct Move {
        Owned<DanceAnimAssetBundleItem> beatAsset;
        Owned<AnimAssetBundleItem> boy;
        Owned<AnimAssetBundleItem> girl;
        std::shared_ptr<const DanceAnimData> beats;
    };

    OrderedMap<std::string, Move> m_moves;
    Owned<MusicEmotionAssetBundleItem> m_emotionAsset;
};

}  // namespace Modules
