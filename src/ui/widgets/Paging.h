/// Turning pages by hand: by pulling a list past its ends, or by swiping.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {
class ScrollView;
class Slider;
}  // namespace Engine

namespace Common {

/// Asks its window for the previous or next page when a drag ends at the start or the end of the content.
class CommonSlideInPage : public Component {
    REFLECTED(CommonSlideInPage, Component)

    /// `onPage` gets the page from 0 to `totalPage`, also when that is the present one.
    void Init(Action<int> onPage);

    int CurrPage() const { return currPage; }
    void set_CurrPage(int page) { currPage = page; }

    Bound<Slider> slider;           ///< The view's scroll bar.
    Handle<ScrollView> scrollView;  ///< By default the one on this node.
    int totalPage = 0;              ///< The last page.
    FIELDS(slider, scrollView)

private:
    void OnDragStarted();
    void OnDragFinished();
    void TurnTo(int page);

    Action<int> OnFinish;
    int currPage = 0;
    bool isDrag = false;
    Vec3 originVec3{0};
    Vec3 newVec3{0};
};

NAMED_ENUM(eSlideInPage, int, None, Horizontal, Vertical);

/// Detects swipes on its node. All detectors share one direction and one set of events.
class SlideInPage : public Component, public PointerHandler {
    REFLECTED(SlideInPage, Component)

    struct Swipes {
        eSlideInPage slideDir = eSlideInPage::None;
        CallbackList<> EvSlideUp, EvSlideDown, EvSlideLeft, EvSlideRight;
    };

    static Swipes& Shared();

    float limitRange = 30;  ///< A swipe is longer than this, in pixels.
    FIELDS(limitRange)

private:
    void OnCreate() override;
    void OnPress(bool pressed) override;

    Vec2 startPos{0};
};

}  // namespace Common
