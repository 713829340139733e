/// Plays the 3D effects of the gifts sent in the party room, one after another, on a stage of its own far from the
/// hall, whose own camera draws into the picture that the screen shows. It also writes a tip line for every gift.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "features/party/ui/UI_Cell_GiftTips.h"

class ModelAssetBundleItem;

namespace Engine {
class Camera;
class Picture;
class RenderTexture;
class Template;
}  // namespace Engine

namespace Modules::Event {
struct SyncSendRewardGiftEventArgs;
}

namespace Modules::UI {

class UI_GiftEffectShow final : public Component {
    REFLECTED(UI_GiftEffectShow, Component)

    /// Seconds between two looks at the queue.
    static constexpr double kCheckInterval = 0.1;
    /// The stage's layer, which only its camera draws.
    static constexpr int kStageLayer = 10;
    static constexpr int kPictureWidth = 1440;
    static constexpr int kPictureHeight = 720;
    /// How long a tip line stays.
    static constexpr double kTipSeconds = 8;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSyncSendRewardGift(const Event::SyncSendRewardGiftEventArgs& event);
    void CheckEffect();
    void PlayNext();
    void PutOnStage(uint64_t play, const std::string& effect);
    void EndEffect();
    void ShowTip(const GiftTips& gift);
    void HideOldTips();
    void OnLateUpdate() override;
    /// The lines stand by the head of the player who got the newest gift, and rise from there: over her plate, or
    /// beside her head, whichever place is clear of the interface first, looked at again at each check; where she is
    /// not on the screen, or none is clear, they stand where the layout puts them.
    void PlaceTips();
    void ChooseTipsPlace();
    /// Where the lines would stand, by the plate of the receiver: the pixels that the shown lines take up, from the
    /// screen's bottom left corner. None where she has no plate on the screen.
    std::optional<Rect> TipsPlace(int place) const;

    std::deque<GiftTips> queueEffectGift;
    /// A loader stays for the component's life, so that each effect is read once.
    std::map<std::string, std::unique_ptr<ModelAssetBundleItem>> dicEffectAssets;
    Handle<Node> effectRoot;
    Handle<Camera> objCamera;
    std::shared_ptr<RenderTexture> rtt;
    bool showEffect = false;
    /// Game seconds.
    double effectEndTime = 0;
    Handle<Node> currentEffect;
    /// Counts the effects taken from the queue, so that a model that arrives after its time is not put on stage.
    uint64_t m_plays = 0;
    RoutineHandle m_check;
    size_t m_nextTip = 0;
    /// Game seconds at which each tip line goes.
    std::vector<double> m_tipEnds;
    /// Who got the newest gift, and where the layout puts the lines.
    uint32_t m_receiver = 0;
    Vec3 m_tipsHome{0};
    /// Which of the places by her head the lines stand in; none, where the layout puts them.
    std::optional<int> m_tipsPlace;

    Bound<Picture> txEffect;
    Bound<Node> giftTipsRoot;
    std::vector<Handle<UI_Cell_GiftTips>> tipsArray;
    FIELDS(txEffect, giftTipsRoot, tipsArray)
};

}  // namespace Modules::UI
