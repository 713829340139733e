/*
 * Turns finished drags and swipes into page changes. CommonSlideInPage notes where the view's node
 * is when a drag starts, and at the end weighs the slider's value and the distance moved before it
 * calls back. SlideInPage measures from press to release and raises an event on the shared object,
 * without saying which node was swiped.
 */
#include "ui/widgets/Paging.h"

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace Common {
namespace {

constexpr float kAtStart = 0.02f;
constexpr float kAtEnd = 0.99f;
constexpr float kLeastMove = 0.2f;

Vec2 FirstTouchPosition() {
    const Input& input = Input::Current();
    return input.Touches().empty() ? input.PointerPosition() : input.Touches().front().position;
}

}  // namespace

REFLECT(CommonSlideInPage);

void CommonSlideInPage::Init(Action<int> onPage) {
    // A view must be given or found here, and the slider must be set before a drag ends.
    if (!scrollView) scrollView = GetNode().GetComponent<ScrollView>();
    OnFinish = std::move(onPage);
    scrollView->onDragStart.Set(Bind(this, &CommonSlideInPage::OnDragStarted));
    scrollView->onDragEnd.Set(Bind(this, &CommonSlideInPage::OnDragFinished));
}

void CommonSlideInPage::OnDragStarted() {
    originVec3 = scrollView->GetNode().LocalPosition();
    isDrag = true;
}

void CommonSlideInPage::OnDragFinished() {
    // An end without a noted start would be measured from an old position.
    if (!std::exchange(isDrag, false)) return;
    newVec3 = scrollView->GetNode().LocalPosition();
    const Vec3 moved = newVec3 - originVec3;
    const bool vertical = scrollView->IsVertical();

    if (slider->Value() <= kAtStart) {
        if (vertical ? moved.y < kLeastMove : moved.x > kLeastMove) TurnTo(std::max(currPage - 1, 0));
    } else if (slider->Value() >= kAtEnd) {
        if (vertical ? moved.y > kLeastMove : moved.x < kLeastMove) TurnTo(std::min(currPage + 1, totalPage));
    }
}

void CommonSlideInPage::TurnTo(int page) {
    // Stored first, so that CurrPage already gives the new page within the callback.
    currPage = page;
    OnFinish(page);
}

REFLECT(SlideInPage);

SlideInPage::Swipes& SlideInPage::Shared() {
    return Service<Swipes>();
}

void SlideInPage::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
}

void SlideInPage::OnPress(bool pressed) {
    if (pressed) {
        startPos = FirstTouchPosition();
        return;
    }
    const Vec2 endPos = FirstTouchPosition();
    const Vec2 offset = endPos - startPos;
    const Swipes& swipes = Shared();
    // Only the axis of the shared direction counts. From x 100 to x 60 the offset is -40, beyond
    // the default range of 30, and raises EvSlideLeft. With None nothing is raised.
    if (swipes.slideDir == eSlideInPage::Horizontal && std::abs(offset.x) > limitRange) {
        (offset.x > 0 ? swipes.EvSlideRight : swipes.EvSlideLeft)();
    } else if (swipes.slideDir == eSlideInPage::Vertical && std::abs(offset.y) > limitRange) {
        (offset.y > 0 ? swipes.EvSlideUp : swipes.EvSlideDown)();
    }
}

}  // namespace Common
