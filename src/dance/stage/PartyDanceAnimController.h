/// Plays a show dance, which is a list of show-dance cards, on an avatar outside the dance rounds.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

class AnimAssetBundleItem;

namespace Modules {

class Player;

class PartyDanceAnimController final : public Object {
public:
    PartyDanceAnimController(Player& avatar, bool isLoop);
    ~PartyDanceAnimController() override;

    /// Starts `offset` seconds into the dance, once its clips have loaded, in place of a start that is still waiting
    /// for its own. The clips come in a later frame for an avatar that decodes off the frame.
    void BeginDance(const std::vector<uint16_t>& cardIDs, float speed, float offset);
    /// Also cancels a start that is waiting for its clips.
    void Stop();
    void ChangeAnimSpeed(float speed);
    void Dispose();

private:
    void OnClipsLoaded();

    Handle<Player> dancer;
    const bool isLoopDance;
    OrderedMap<std::string, Owned<AnimAssetBundleItem>> animAssetDic;
    std::vector<std::string> danceNameList;
    bool m_isStartPending = false;
    bool isDancing = false;
    float animSpeed = 1;
    float offsetBeginTime = 0;
};

}  // namespace Modules
