/// Presents the song and counts down to its start.
#pragma once

#include "dance/ui/DanceEffect.h"
#include "dance/ui/UIDanceInfoParam.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/window/OpenedWith.h"

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace Modules::UI {

class UI_DanceInfoPanel final : public OpenedWith<UIDanceInfoParam> {
    REFLECTED(UI_DanceInfoPanel, OpenedWith<UIDanceInfoParam>)

    void OnShow(const UIDanceInfoParam* param) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void ShowSong();
    void OnFinishInfoRunner();
    void OnFinishCountDownRunner();
    void PlayCountDownAudio(Node& number);

    Bound<Node> infoRoot;
    Bound<Node> effectRoot;
    Bound<Label> lblName;
    Bound<Label> lblDiff;
    Bound<Label> lblSinger;
    Bound<Label> lblMode;
    Bound<Sprite> spStar;
    Bound<UIAnimation::Actions::ActionRunner> infoRunner;
    Bound<UIAnimation::Actions::ActionRunner> countdownRunner;
    /// Each is named by its number, and called for by the `CallbackAction` of its parent.
    std::vector<Bound<Node>> countdownNumbers;
    FIELDS(infoRoot, effectRoot, lblName, lblDiff, lblSinger, lblMode, spStar, infoRunner, countdownRunner,
           countdownNumbers)

    Action<> OnHideCallback;
    DanceEffect lightAsset;
};

}  // namespace Modules::UI
