/*
 * Walks a new player through a few steps held in currentStep. The click handlers change the step,
 * and ShowCurrentStepInfo then redraws the window for it. Help pages scroll into place with a
 * tween, and the page's picture and finger hint appear when the tween ends or when the hint effect
 * finishes loading, whichever comes later. Entering the Dancing step runs the caller's callback,
 * and from then on note events move three finger holders onto the keys, with one shared timer to
 * hide them.
 */
#include "dance/vos/UI_VOSGuide.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "dance/vos/UI_VOS_Notes.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// Reported to analytics as the window opens.
constexpr uint32_t kGuideOpened = 910;
/// Where the pages scroll to, one page each.
constexpr std::array<float, 3> kPageOffsets{0, -543, -1086};
/// Where a hint sits on its holder.
constexpr Vec3 kFingerPlace{4, 2, 0};
// Both times count from the moment the note is created, not from when it must be hit.
constexpr double kLongHintSeconds = 3;
constexpr double kTapHintSeconds = 1.9;

void Show(Node& node, bool isShown) {
    node.SetActive(isShown);
}

}  // namespace

WINDOW(UI_VOSGuide, ui_vos_guide);

UI_VOSGuide::UI_VOSGuide() = default;
// Defaulted here because the header only forward-declares EffectAssetBundleItem, and destroying
// the Owned one needs the full type.
UI_VOSGuide::~UI_VOSGuide() = default;

void UI_VOSGuide::CreateWnd(Action<> beginDancingCallback) {
    PATCHABLE_STATIC(UI_VOSGuide::CreateWnd, beginDancingCallback);
    UIManager::Show<UI_VOSGuide>(std::move(beginDancingCallback));
}

UI_VOSGuide::StepType UI_VOSGuide::CurrentStep() const {
    SCRIPT_CALLABLE(UI_VOSGuide::CurrentStep);
    return currentStep;
}

void UI_VOSGuide::InitWndOnAwake() {
    PATCHABLE(UI_VOSGuide::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // The first tip and the last dialog share this one click target; the handler tells them apart
    // by currentStep.
    WhenClicked(dialogRoot, Bind(this, &UI_VOSGuide::OnClickDialogGoNextStep));
    WhenClicked(btnGoDancing, Bind(this, &UI_VOSGuide::OnClickGoDancing));
    WhenClicked(btnTurnLeft, Bind(this, &UI_VOSGuide::OnClickTurnLeft));
    WhenClicked(btnTurnRight, Bind(this, &UI_VOSGuide::OnClickTurnRight));
}

void UI_VOSGuide::OnShow(const Action<>* beginDancingCallback) {
    PATCHABLE(UI_VOSGuide::OnShow, beginDancingCallback);
    // A null pointer leaves the stored callback as it was.
    if (beginDancingCallback) beginDancingEvent = *beginDancingCallback;
    currentStep = StepType::FirstTips;
    // The keys stand as far apart as the player has set them.
    const std::array<Node*, 4> keys = channelArray();
    for (size_t i = 0; i < keys.size(); ++i) {
        Vec3 place = keys[i]->LocalPosition();
        // Channels count from 1 and the array from 0. With a key distance of 100 the four keys
        // land at x = -150, -50, 50 and 150; y and z stay as laid out.
        place.x = VOSDef::GetTargetX(static_cast<eVOSChannel>(i + 1));
        keys[i]->SetLocalPosition(place);
    }
    txSpringPanel->onFinish.Set(Bind(this, &UI_VOSGuide::OnSpringPanelMoveFinish));
    // Must be true before the load below starts, since OnFingerLoaded does nothing while it is
    // false.
    m_isShown = true;
    ShowCurrentStepInfo();
    // Stored in the member before Load is called, because the callback reads the template through
    // fingerAsset.
    fingerAsset = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Icon, "xinshouzhiyin");
    fingerAsset->Load(Bind(this, &UI_VOSGuide::OnFingerLoaded));
    AnalyticsManager::Instance().Send_Guide(kGuideOpened);
}

// Clearing m_isShown makes a load that ends later do nothing, and stopping the timer keeps
// HideFinger from running on a hidden window.
void UI_VOSGuide::OnHideWnd() {
    PATCHABLE(UI_VOSGuide::OnHideWnd);
    UIPanelBase::OnHideWnd();
    m_isShown = false;
    m_hideFinger.Stop();
    if (fingerEffect) fingerEffect->Destroy();
    fingerAsset.reset();
}

/// The tutorial goes on without hints when they cannot be loaded, and a window that has gone takes none.
void UI_VOSGuide::OnFingerLoaded() {
    PATCHABLE(UI_VOSGuide::OnFingerLoaded);
    if (!m_isShown) return;
    if (!fingerAsset->Template) return Log::Error("The tutorial has no finger hints");
    fingerEffect = fingerAsset->Template->Instantiate(helpRoot.Get());
    fingerEffect->SetLayerOfTree(helpRoot->Layer());
    // This instance is never shown itself. It stays inactive as the source that MakeFinger copies
    // its two children from.
    fingerEffect->SetActive(false);
    singleFingerObj = fingerEffect->Find("finger1");
    longFingerObj = fingerEffect->Find("finger2");
    for (const Handle<Node>& hint : {singleFingerObj, longFingerObj}) {
        if (hint) hint->AddComponent<UIParticlesEffectAutoSort>();
    }
    // A page shown before the hints came gets its own now.
    OnSpringPanelMoveFinish();
}

void UI_VOSGuide::Listen(Listening& on) {
    PATCHABLE(UI_VOSGuide::Listen, on);
    on.Event(Bind(this, &UI_VOSGuide::OnCreateNote));
}

// The order is the page order: index 0 belongs to Single, 1 to Long and 2 to Double. ShowHelp and
// OnSpringPanelMoveFinish rely on it.
std::array<Node*, 3> UI_VOSGuide::arrowArray() const {
    PATCHABLE(UI_VOSGuide::arrowArray);
    return {arrowArray_1.Get(), arrowArray_2.Get(), arrowArray_3.Get()};
}

std::array<Node*, 3> UI_VOSGuide::toogleArray() const {
    PATCHABLE(UI_VOSGuide::toogleArray);
    return {toogleArray_1.Get(), toogleArray_2.Get(), toogleArray_3.Get()};
}

std::array<Node*, 4> UI_VOSGuide::channelArray() const {
    PATCHABLE(UI_VOSGuide::channelArray);
    return {channelArray_1.Get(), channelArray_2.Get(), channelArray_3.Get(), channelArray_4.Get()};
}

// `page` must be 0 to 2, as it indexes kPageOffsets unchecked. The texts are passed unlocalized
// and looked up here.
void UI_VOSGuide::ShowHelp(const char* title, const char* content, int page, bool leftShown, bool rightShown) {
    PATCHABLE(UI_VOSGuide::ShowHelp, title, content, page, leftShown, rightShown);
    Show(*leftArrow, leftShown);
    Show(*rightArrow, rightShown);
    Show(*dialogRoot, false);
    Show(*helpRoot, true);
    lblHelpTips->SetText(Localize(title));
    lblHelpContent->SetText(Localize(content));
    // Pictures stay hidden during the scroll; OnSpringPanelMoveFinish turns on the one for the
    // current page.
    for (Node* illustration : arrowArray()) Show(*illustration, false);
    const std::array<Node*, 3> dots = toogleArray();
    for (size_t i = 0; i < dots.size(); ++i) {
        if (const auto on = dots[i]->Find("on")) on->SetActive(static_cast<int>(i) == page);
    }
    Show(*btnGoDancing, page == 2);
    // Starting from where the panel is now lets a click in mid-scroll carry on without a jump.
    // Going from Single to Long after a finished scroll moves x from 0 to -543.
    txSpringPanel->from = txSpringPanel->GetNode().LocalPosition();
    txSpringPanel->to = {kPageOffsets[page], 0, 0};
    txSpringPanel->Replay();
}

// Draws currentStep without changing it. The Dancing case is more than a redraw: it runs the
// callback and adds three hint nodes, so it is meant to be entered once per showing.
void UI_VOSGuide::ShowCurrentStepInfo() {
    PATCHABLE(UI_VOSGuide::ShowCurrentStepInfo);
    switch (currentStep) {
        case StepType::FirstTips:
            Show(*helpRoot, false);
            Show(*dialogRoot, true);
            lblDialog->SetText(Localize("让我们一起来学习一下如何游戏吧"));
            break;
        case StepType::Single: ShowHelp("单键", "当小球飞到圆圈时点击按键", 0, false, true); break;
        case StepType::Long: ShowHelp("长键", "当小球与圆圈重合时持续按住按键直至长条消失", 1, true, true); break;
        case StepType::Double: ShowHelp("双键", "当两个小球同时飞到圆圈时双手点击按键", 2, true, false); break;
        case StepType::BeginDance:
            Show(*arrowArray_3, false);
            Show(*dialogRoot, true);
            lblDialog->SetText(Localize("下面让我们来试一下"));
            Show(*helpRoot, false);
            break;
        case StepType::Dancing: {
            Show(*dialogRoot, false);
            Show(*helpRoot, false);
            // Calling a local copy keeps the callable alive even if the call leads to
            // beginDancingEvent being replaced.
            const Action<> begin = beginDancingEvent;
            begin();
            for (const auto& [holder, name] :
                 {std::pair(btnFinger1.Get(), "finger1"), std::pair(btnFinger2.Get(), "finger1"),
                  std::pair(btnFinger3.Get(), "finger2")}) {
                Node& hint = MakeFinger(*holder, name);
                hint.SetLocalPosition(kFingerPlace);
                hint.SetActive(true);
            }
            // The hints are left active inside hidden holders, so PointAt only has to place and
            // show a holder.
            HideFinger();
            break;
        }
        case StepType::End: break;
    }
}

// A name other than "finger1" gets the long hint. While the effect is not loaded the result is an
// empty node, so callers always get a valid reference.
Node& UI_VOSGuide::MakeFinger(Node& parent, const char* name) {
    PATCHABLE(UI_VOSGuide::MakeFinger, parent, name);
    const Handle<Node>& original = std::string_view(name) == "finger1" ? singleFingerObj : longFingerObj;
    Node& hint = original ? Instantiate(*original, parent) : Node::Create(name, parent);
    // OnSpringPanelMoveFinish looks hints up by this name to avoid adding a second one.
    hint.SetName(name);
    hint.SetLayerOfTree(parent.Layer());
    return hint;
}

// Runs at the end of a scroll and again from OnFingerLoaded, so it has to be harmless when
// repeated.
void UI_VOSGuide::OnSpringPanelMoveFinish() {
    PATCHABLE(UI_VOSGuide::OnSpringPanelMoveFinish);
    const std::array<Node*, 3> illustrations = arrowArray();
    // Single, Long and Double give 0, 1 and 2. FirstTips gives -1 and BeginDance 3, so a scroll
    // that ends after the player has left the pages changes nothing.
    const int page = static_cast<int>(currentStep) - static_cast<int>(StepType::Single);
    if (page < 0 || page >= static_cast<int>(illustrations.size())) return;
    for (int i = 0; i < static_cast<int>(illustrations.size()); ++i) Show(*illustrations[i], i == page);
    // The hints come with their effect.
    if (!singleFingerObj || !longFingerObj) return;
    Node& illustration = *illustrations[page];
    const auto hintOnce = [&](Node& parent, const char* name) {
        // Paging back to a page finds the hint made on the first visit.
        if (!parent.Find(name)) MakeFinger(parent, name).SetActive(true);
    };
    if (currentStep == StepType::Single) hintOnce(illustration, "finger1");
    if (currentStep == StepType::Long) hintOnce(illustration, "finger2");
    if (currentStep != StepType::Double) return;
    const Handle<Node> one = illustration.Find("1");
    const Handle<Node> two = illustration.Find("2");
    // Both hints are added together, so finding one under "1" answers for "2" as well.
    if (!one || !two || one->Find("finger1")) return;
    MakeFinger(*one, "finger1").SetActive(true);
    MakeFinger(*two, "finger1").SetActive(true);
}

void UI_VOSGuide::OnClickDialogGoNextStep() {
    PATCHABLE(UI_VOSGuide::OnClickDialogGoNextStep);
    if (currentStep == StepType::FirstTips)
        currentStep = StepType::Single;
    else if (currentStep == StepType::BeginDance)
        currentStep = StepType::Dancing;
    ShowCurrentStepInfo();
}

void UI_VOSGuide::OnClickGoDancing() {
    PATCHABLE(UI_VOSGuide::OnClickGoDancing);
    if (currentStep != StepType::Double) return;
    currentStep = StepType::BeginDance;
    ShowCurrentStepInfo();
}

void UI_VOSGuide::OnClickTurnLeft() {
    PATCHABLE(UI_VOSGuide::OnClickTurnLeft);
    // Paging is arithmetic on StepType, so Single, Long and Double must stay next to each other in
    // that order. Single is the left end, and steps outside the pages are ignored.
    if (currentStep == StepType::Single || currentStep > StepType::Double || currentStep < StepType::Single) return;
    currentStep = static_cast<StepType>(static_cast<int>(currentStep) - 1);
    ShowCurrentStepInfo();
}

void UI_VOSGuide::OnClickTurnRight() {
    PATCHABLE(UI_VOSGuide::OnClickTurnRight);
    if (currentStep == StepType::Double || currentStep > StepType::Double || currentStep < StepType::Single) return;
    currentStep = static_cast<StepType>(static_cast<int>(currentStep) + 1);
    ShowCurrentStepInfo();
}

void UI_VOSGuide::PointAt(Node& finger, eVOSChannel channel) {
    PATCHABLE(UI_VOSGuide::PointAt, finger, channel);
    // Channel 1 maps to key 0. A channel outside 1 to 4 leaves the holder where it was, neither
    // moved nor shown.
    const int index = static_cast<int>(channel) - 1;
    if (index < 0 || index > 3) return;
    finger.SetPosition(channelArray()[static_cast<size_t>(index)]->Position());
    finger.SetActive(true);
}

// Long notes are tested first and use the third holder, which carries the holding finger. A double
// is pointed out once, by its head, which places both tapping fingers. Other notes return before
// the timer is touched, so a hint already showing keeps its time.
void UI_VOSGuide::OnCreateNote(const OnVosGuideCreateNoteEventArgs& event) {
    PATCHABLE(UI_VOSGuide::OnCreateNote, event);
    const VOSNotePtr& note = event.NextNote;
    if (!note || note->Channel == eVOSChannel::None) return;
    double hideAfter = 0;
    if (note->IsLong()) {
        PointAt(*btnFinger3, note->Channel);
        hideAfter = kLongHintSeconds;
    } else if (note->Type == eVOSNoteType::单键 && note->doubleNoteType == eVOSDoubleType::None) {
        PointAt(*btnFinger1, note->Channel);
        hideAfter = kTapHintSeconds;
    } else if (note->doubleNoteType == eVOSDoubleType::Head && note->doubleOtherChannel != eVOSChannel::None) {
        PointAt(*btnFinger1, note->Channel);
        PointAt(*btnFinger2, note->doubleOtherChannel);
        hideAfter = kTapHintSeconds;
    } else {
        return;
    }
    // Without the stop, an older timer would cut the new hint short: a tap at 0 s would hide a
    // long hint made at 1 s at 1.9 s instead of 4 s. Fingers still showing from the earlier note
    // now stay until the new time too.
    m_hideFinger.Stop();
    m_hideFinger = CallAfter(hideAfter, Bind(this, &UI_VOSGuide::HideFinger));
}

void UI_VOSGuide::HideFinger() {
    PATCHABLE(UI_VOSGuide::HideFinger);
    for (Node* holder : {btnFinger1.Get(), btnFinger2.Get(), btnFinger3.Get()}) holder->SetActive(false);
}

}  // namespace Modules::UI
