#include "features/guide/ui/UI_GuidWnd.h"

#include "commons/guide/GuideState.h"
#include "commons/guide/GuideWindow.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "core/GameConfig.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "features/guide/ui/UI_FirstGuidDanceWnd.h"
#include "features/guide/ui/UI_GuidDiscriptionWnd.h"
#include "features/traincamp/ui/UI_TrainCampViews.h"
#include "resources/loaders/ModelLoaders.h"
#include "resources/update/PackageConfig.h"
#include "ui/library/Mathematics.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/NavControl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using Client::ClientPlayerGuide;

constexpr float kShadeOpacity = 0.65f;
/// Looks uncovered, yet still stops touches.
constexpr float kTransparentShadeOpacity = 0.01f;
constexpr float kDescriptionShadeOpacity = 1;
/// Where the pointer sits beside the hole's centre, before mirroring.
constexpr Vec3 kPointerOffset{35, -22, 0};
constexpr int kHintGap = 20;
/// A copy must draw above the shade.
constexpr int kLeastCopyDepth = 2;
/// A step whose control has not turned up by then offers the skip button, even if the step hides it, so that the
/// screen is never blocked for good.
constexpr double kOfferSkipAfterSeconds = 8;
constexpr uint32_t kSkippedAllGuides = 999;
constexpr std::string_view kPointingEffect = "xinshouzhiyin";

ClientPlayerGuide& Guide() {
    return Clients().CPlayer().Guide();
}

bool ReportsOnClick(EGuideStepSignType sign) {
    return sign == EGuideStepSignType::eEnding || sign == EGuideStepSignType::eDiscriptionEnding ||
           sign == EGuideStepSignType::eNoRewardFinish;
}

/// What reacts to touches goes from the copy: it only shows, and its own listener passes touches on.
void KeepOnlyLooks(Node& copy) {
    std::vector<Component*> behaviours;
    for (const auto& component : copy.Components()) {
        if (!dynamic_cast<Frame*>(component.get()) && !dynamic_cast<HitArea*>(component.get()))
            behaviours.push_back(component.get());
    }
    for (Component* behaviour : behaviours) behaviour->Destroy();
    for (Node* child : copy.Children()) KeepOnlyLooks(*child);
}

void RaiseDepths(Node& node, int by) {
    for (const auto& component : node.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->SetDepth(widget->Depth() + by);
    }
    for (Node* child : node.Children()) RaiseDepths(*child, by);
}

/// Raises the whole copy as much as its root needs to draw above the shade, so that its icon and texts still draw
/// over its frame.
void RaiseAboveShade(Node& copy) {
    const Handle<Widget> root = copy.GetComponent<Widget>();
    if (root && root->Depth() < kLeastCopyDepth) RaiseDepths(copy, kLeastCopyDepth - root->Depth());
}

/// The target's size in the units of `space`.
Vec2 SizeIn(const Widget& target, const Node& space) {
    const Vec3 targetScale = target.GetNode().WorldScale();
    const Vec3 spaceScale = space.WorldScale();
    return target.Size() * Vec2(targetScale) / glm::max(Vec2(spaceScale), Vec2(1e-6f));
}

/// Whether the player sees the step's control: not while a full-screen window covers the window that holds it. A hole
/// there would show the control's copy over that window, and a tap on the copy would act from inside it.
bool IsInSight(const NavControl& control) {
    const Handle<UIPanelBase> window = control.GetNode().GetComponentInParents<UIPanelBase>();
    return !window || !window->IsCoveredByFullScreen();
}

/// The step's control is enabled and its target is set.
bool IsThere(const Handle<NavControl>& control) {
    return control && control->targetWidget && control->IsRunning();
}

/// And in sight.
bool IsReady(const Handle<NavControl>& control) {
    return IsThere(control) && IsInSight(*control);
}

const bool kShowsTheGuide = (GuideWindow::ShownBy([] { UI_GuidWnd::CreatUI(); }), true);

}  // namespace

WINDOW(UI_GuidWnd, ui_guid);

void UI_GuidWnd::CreatUI() {
    PATCHABLE_STATIC(UI_GuidWnd::CreatUI);
    if (!GameConfig::OpenGuide() || PackageConfig::Current().IosState) {
        Guide().SendGuideSyncGuideInfo(kFirstStrongStep, EGuideStepSignType::eGoOn, ESkipGuideType::eNormal);
        Guide().SendAllGuideSkip();
        return;
    }
    // A trigger while it shows, such as another window's free guide, shows the state's step anew.
    if (const auto shown = UIManager::GetUIWnd(UIFlag::ui_guid); shown && UIManager::ContainsShowing(UIFlag::ui_guid)) {
        auto& overlay = static_cast<UI_GuidWnd&>(*shown);
        overlay.EndStep();
        return overlay.ShowNextNav();
    }
    UIManager::ShowUISync(UIFlag::ui_guid);
}

Handle<NavControl> UI_GuidWnd::CurNavControl() const {
    SCRIPT_CALLABLE(UI_GuidWnd::CurNavControl);
    return mCurNavControl;
}

void UI_GuidWnd::InitWndOnAwake() {
    PATCHABLE(UI_GuidWnd::InitWndOnAwake);
    m_keepsDrawingUnderFullScreen = true;
    m_shadeAlpha = mNormalMask->Alpha();
    WhenClicked(mSkip, Bind(this, &UI_GuidWnd::OnClickSkip));
}

void UI_GuidWnd::OnReadShow() {
    PATCHABLE(UI_GuidWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    m_effect = mEffectCtrl->Show(std::string(kPointingEffect), EffectAssetBundleHelp::Subfolder_UI_Icon);
    ShowPointingMarks(false);
    mSkip->SetActive(false);
    ShowNextNav();
}

void UI_GuidWnd::OnHideWnd() {
    PATCHABLE(UI_GuidWnd::OnHideWnd);
    EndStep();
    mEffectCtrl->Clear();
    m_effect = nullptr;
    UIPanelBase::OnHideWnd();
}

void UI_GuidWnd::ShowNextNav() {
    PATCHABLE(UI_GuidWnd::ShowNextNav);
    const GuideState& state = GuideState::Instance();
    // Nothing more to show, and the step that the state still holds must not run again.
    if (Guide().FinishStrongGuide && !state.IsOnCurFreeStep) return CloseSelf();
    if (!state.CurStepInfo || !state.MCurStepConfig) return;

    const Item_t_guid_step& row = *state.MCurStepConfig;
    AnalyticsManager::Instance().Send_Guide(row.f_StepId);
    SetShade(row.f_IsTransparent != 0 ? kTransparentShadeOpacity : kShadeOpacity);
    mDisArea->GetNode().SetActive(false);
    ShowPointingMarks(false);
    mSkip->SetActive(row.f_IsHideClose == 0);

    switch (row.f_Sign) {
        case EGuideStepSignType::eShowTempRewards:
            if (!state.CurInfo->FinishRewardConfig().empty()) {
                UI_ItemRewardWnd::CreateWnd(Utility::ConvertExcel::ParseRewards(state.CurInfo->FinishRewardConfig()));
            }
            return StartTargetRoutine();
        case EGuideStepSignType::eEnding:
        case EGuideStepSignType::eGoOn:
        case EGuideStepSignType::eNoRewardFinish: return StartTargetRoutine();
        case EGuideStepSignType::eDiscription: return OpenDescription(Bind(this, &UI_GuidWnd::OnDescriptionDone));
        case EGuideStepSignType::eDiscriptionEnding:
            return OpenDescription(Bind(this, &UI_GuidWnd::OnDescriptionEnding));
        case EGuideStepSignType::eOpenDanceGuide: return OpenDescription(Bind(this, &UI_GuidWnd::OnDescriptionOfDance));
    }
    Log::Warning("UI_GuidWnd, step {} has the sign {}, which does nothing", row.f_StepId, static_cast<int>(row.f_Sign));
}

void UI_GuidWnd::SetShade(float alpha) {
    PATCHABLE(UI_GuidWnd::SetShade, alpha);
    // The layout's shade is as dark as a fully opaque step's.
    mNormalMask->SetAlpha(m_shadeAlpha * alpha);
    mMaskWidget->SetColor(mNormalMask->GetColor());
}

void UI_GuidWnd::ShowPointingMarks(bool show) {
    PATCHABLE(UI_GuidWnd::ShowPointingMarks, show);
    mPoint->GetNode().SetActive(false);
    if (m_effect) m_effect->SetActive(show);
    m_holeShown = m_holeShown && show;
    mMaskWidget->GetNode().SetActive(m_holeShown);
    mNormalMask->GetNode().SetActive(!m_holeShown);
}

void UI_GuidWnd::OpenDescription(Action<> close) {
    PATCHABLE(UI_GuidWnd::OpenDescription, close);
    UI_GuidDiscriptionWnd::CreateUI(std::move(close), std::nullopt, Bind(this, &UI_GuidWnd::OnDescriptionOpen));
}

void UI_GuidWnd::OnDescriptionOpen() {
    PATCHABLE(UI_GuidWnd::OnDescriptionOpen);
    m_holeShown = false;
    ShowPointingMarks(false);
    SetShade(kDescriptionShadeOpacity);
    mSkip->SetActive(false);
}

void UI_GuidWnd::OnDescriptionDone() {
    PATCHABLE(UI_GuidWnd::OnDescriptionDone);
    GuideState::Instance().MoveNext();
    ShowNextNav();
}

void UI_GuidWnd::OnDescriptionEnding() {
    PATCHABLE(UI_GuidWnd::OnDescriptionEnding);
    const GuideState& state = GuideState::Instance();
    const uint32_t guide = state.CurMainGuideID;
    const auto rewards = state.CurInfo ? state.CurInfo->FinishRewardConfig() : std::string();
    if (state.CurStepInfo) Guide().SendGuideSyncGuideInfo(guide, state.CurStepInfo->SignType, ESkipGuideType::eNormal);
    CloseSelf();
    if (guide == kFirstStrongStep && !rewards.empty()) {
        UI_ItemRewardWnd::CreateWnd(Utility::ConvertExcel::ParseRewards(rewards));
    }
}

void UI_GuidWnd::OnDescriptionOfDance() {
    PATCHABLE(UI_GuidWnd::OnDescriptionOfDance);
    UI_FirstGuidDanceWnd::CreatUI();
    CloseSelf();
}

void UI_GuidWnd::StartTargetRoutine() {
    PATCHABLE(UI_GuidWnd::StartTargetRoutine);
    mMoveNext.Stop();
    if (GetNode().IsActiveInWorld()) mMoveNext = StartRoutine(GoNextGuid(*GuideState::Instance().CurStepInfo));
}

Routine UI_GuidWnd::GoNextGuid(StepInfo step) {
    PATCHABLE_ROUTINE(UI_GuidWnd::GoNextGuid, step);
    const double began = Time::Now();
    for (;;) {
        co_await FindControl(step, began);
        const Widget& target = *mCurNavControl->targetWidget;
        ChangeMask(target);
        CopyClick(*mCurNavControl, target);
        PlacePointer();
        co_await EndOfFrame();
        if (IsReady(mCurNavControl)) break;
        // Its window closed, or was covered, under the guide: the hole closes, and the control is looked for again.
        if (mTempClick) mTempClick->Destroy();
        ShowPointingMarks(false);
    }
    PlaceHint(*mCurNavControl->targetWidget);
    SetListener();
}

Routine UI_GuidWnd::FindControl(StepInfo step, double began) {
    PATCHABLE_ROUTINE(UI_GuidWnd::FindControl, step, began);
    for (;;) {
        mCurNavControl = NavControl::getNavControl(step.ClickID);
        // A control under a full-screen window waits until that window has gone, as one whose window is not open; the
        // shade stands aside meanwhile, so that the player can leave that window, as a Cancel on the mall's question
        // whether to leave it keeps them in it.
        mNormalMask->GetNode().SetActive(!IsThere(mCurNavControl) || IsInSight(*mCurNavControl));
        if (IsReady(mCurNavControl)) {
            for (int tick = step.DelayTicks(); tick > 0; --tick) co_await Seconds(StepInfo::kDelayTick);
            // The window that holds it may have closed, or been covered, meanwhile.
            if (IsReady(mCurNavControl)) co_return;
        }
        if (Time::Now() - began >= kOfferSkipAfterSeconds) mSkip->SetActive(true);
        co_await EndOfFrame();
    }
}

void UI_GuidWnd::ChangeMask(const Widget& target) {
    PATCHABLE(UI_GuidWnd::ChangeMask, target);
    HoleMask& mask = *mMaskWidget;
    mask.SetPivot(target.Pivot());
    mask.GetNode().SetPosition(target.GetNode().Position());
    mask.SetSize(SizeIn(target, *mask.GetNode().Parent()));
    PelloroUISystem::Mathematics::ChangePivot(mask, {0.5f, 0.5f});
    m_holeShown = true;
    mMaskWidget->GetNode().SetActive(true);
    mNormalMask->GetNode().SetActive(false);
}

void UI_GuidWnd::CopyClick(NavControl& control, const Widget& target) {
    PATCHABLE(UI_GuidWnd::CopyClick, control, target);
    if (mTempClick) mTempClick->Destroy();
    Node& copy = InstantiateInactive(target.GetNode(), mMaskWidget->GetNode());
    copy.SetName(target.GetNode().Name());
    KeepOnlyLooks(copy);
    copy.SetPosition(target.GetNode().Position());
    copy.SetParentKeepingPlace(mTempRoot);
    copy.SetLocalScale(Vec3(1));
    copy.SetActive(true);
    RaiseAboveShade(copy);
    Listener& listener = Listener::Of(copy);
    // A training theme's copy chooses the target cell's theme for its window, and then the guide goes on.
    const Handle<UI_Cell_Theme> theme = target.GetNode().GetComponentInParents<UI_Cell_Theme>();
    if (theme) {
        listener.onClick.Set(Bind(this, [this, theme](Node& clicked) { OnThemeCopyClick(clicked, theme); }));
        mTempClick = copy;
        return;
    }
    // Touches on the copy are the target's: the click as it stands now, which includes the guide's hook.
    listener.onClick.Set(Bind(this, &UI_GuidWnd::OnCopyClick));
    const Handle<Listener> original = control.GetNode().GetComponent<Listener>();
    if (original && !original->onPress.IsEmpty()) listener.onPress.Set(Bind(this, &UI_GuidWnd::OnCopyPress));
    mTempClick = copy;
}

void UI_GuidWnd::OnCopyClick(Node& copy) {
    PATCHABLE(UI_GuidWnd::OnCopyClick, copy);
    const Handle<Node> clicked = copy;
    // The click may go on to the next step, which forgets this control.
    const Handle<NavControl> target = mCurNavControl;
    if (target) PointerRouter::Get().ClickOn(target->GetNode());
    // Only this copy: the next step may have made its own meanwhile.
    if (clicked) clicked->Destroy();
    // The target's effects start again below every panel, and their own panel numbers them at the next frame, so that
    // they draw in their window's place once the overlay is gone.
    if (!target || !target->effectRoot || !target->effectRoot->GetComponentInTree<EffectCtrl>()) return;
    target->effectRoot->ForEachComponentInTree<UIParticlesEffectAutoSort>(
        Node::Inactive::Include,
        [](UIParticlesEffectAutoSort& sorter) { sorter.UpdateRendererQueue(UIParticlesEffectAutoSort::kFirstQueue); });
}

void UI_GuidWnd::OnThemeCopyClick(Node& copy, Handle<UI_Cell_Theme> theme) {
    PATCHABLE(UI_GuidWnd::OnThemeCopyClick, copy, theme);
    const Handle<Node> clicked = copy;
    const Handle<NavControl> target = mCurNavControl;
    if (theme) theme->ClickEvent()();
    if (target) NextStep(target->GetNode());
    if (clicked) clicked->Destroy();
}

void UI_GuidWnd::OnCopyPress(Node& copy, bool pressed) {
    PATCHABLE(UI_GuidWnd::OnCopyPress, copy, pressed);
    if (UIManager::ContainsShowing(UIFlag::ui_mall)) return;
    const Handle<Node> held = copy;
    if (mCurNavControl) PointerRouter::Get().PressOn(mCurNavControl->GetNode(), pressed);
    if (held) held->Destroy();
}

void UI_GuidWnd::PlacePointer() {
    PATCHABLE(UI_GuidWnd::PlacePointer);
    Node& pointer = mPoint->GetNode();
    const Node& mask = mMaskWidget->GetNode();
    mPoint->SetPivot(mMaskWidget->Pivot());
    pointer.SetPosition(mask.Position());
    const bool onTheLeft = mask.LocalPosition().x < 0;
    const float side = onTheLeft ? 1 : -1;
    pointer.SetLocalPosition(pointer.LocalPosition() + Vec3(side * kPointerOffset.x, kPointerOffset.y, 0));
    pointer.SetLocalScale({side, 1, 1});
    Node& effect = mEffectCtrl->GetNode();
    effect.SetPosition(pointer.Position());
    effect.SetLocalScale({side, 1, 1});
}

void UI_GuidWnd::PlaceHint(const Widget& target) {
    PATCHABLE(UI_GuidWnd::PlaceHint, target);
    mPoint->SetPivot({0, 0});
    mPoint->GetNode().SetActive(false);
    const Item_t_guid_step& row = *GuideState::Instance().MCurStepConfig;
    if (m_effect) m_effect->SetActive(row.f_ShowPoint == 1);

    const std::string hint = row.f_Discription();
    mDisArea->GetNode().SetActive(!hint.empty());
    if (hint.empty()) return;
    mDisLab->SetText(hint);
    Node& box = mDisArea->GetNode();
    box.SetPosition(target.GetNode().Position());
    const Vec3 p = box.LocalPosition();
    const Vec2 targetSize = SizeIn(target, *box.Parent());
    const auto half = [](float length) { return static_cast<int>(length) / 2; };
    const int across = half(targetSize.x) + half(mDisArea->Width()) + kHintGap;
    const int along = half(mDisArea->Height()) + half(targetSize.y);
    const Vec3 hole = mMaskWidget->GetNode().LocalPosition();
    const float TipsX = hole.x > 0 ? p.x - across : p.x + across;
    const float TipsY = hole.y > 0 ? p.y - along : p.y + along;
    box.SetLocalPosition({TipsX, TipsY, p.z});
}

void UI_GuidWnd::SetListener() {
    PATCHABLE(UI_GuidWnd::SetListener);
    if (mCurNavControl && mCurNavControl->AddOnClickEvent(Bind(this, &UI_GuidWnd::NextStep))) return;
    // The step cannot be finished by touch, so the player must at least be able to leave the guide.
    mSkip->SetActive(true);
}

void UI_GuidWnd::NextStep(Node& target) {
    PATCHABLE(UI_GuidWnd::NextStep, target);
    GuideState& state = GuideState::Instance();
    if (state.MCurStepConfig && state.CurStepInfo && ReportsOnClick(state.MCurStepConfig->f_Sign)) {
        Guide().SendGuideSyncGuideInfo(state.CurMainGuideID, state.CurStepInfo->SignType, ESkipGuideType::eNormal);
    }
    state.MoveNext();
    EndStep();
    ShowNextNav();
}

void UI_GuidWnd::EndStep() {
    PATCHABLE(UI_GuidWnd::EndStep);
    mMoveNext.Stop();
    if (mTempClick) mTempClick->Destroy();
    mTempClick = nullptr;
    if (mCurNavControl && mCurNavControl->IsHooked()) mCurNavControl->RemoveOnClickEvent();
    mCurNavControl = nullptr;
}

void UI_GuidWnd::CloseSelf() {
    PATCHABLE(UI_GuidWnd::CloseSelf);
    if (UIManager::ContainsShowing(UIFlag::ui_guid)) UIManager::HideUIWnd(UIFlag::ui_guid);
}

// ---- Skipping

void UI_GuidWnd::OnClickSkip() {
    PATCHABLE(UI_GuidWnd::OnClickSkip);
    // Hiding the node stops the step's routine; a change of mind starts the step again.
    GetNode().SetActive(false);
    UIMessageMgr::ShowMessageBox(MsgBoxType::OKAndCancel, Localize("提示"), Localize("是否跳过引导？"),
                                 Bind(this, &UI_GuidWnd::OnSkipConfirmed), Bind(this, &UI_GuidWnd::OnSkipCancelled));
}

void UI_GuidWnd::OnSkipCancelled() {
    PATCHABLE(UI_GuidWnd::OnSkipCancelled);
    EndStep();
    GetNode().SetActive(true);
    ShowNextNav();
}

void UI_GuidWnd::OnSkipConfirmed() {
    PATCHABLE(UI_GuidWnd::OnSkipConfirmed);
    EndStep();
    GetNode().SetActive(true);
    const GuideState& state = GuideState::Instance();
    if (Guide().FinishStrongGuide) {
        const EGuideStepSignType sign = state.CurStepInfo ? state.CurStepInfo->SignType : EGuideStepSignType::eEnding;
        Guide().SendGuideSyncGuideInfo(state.CurMainGuideID, sign, ESkipGuideType::eSpecial);
    } else {
        Guide().SendAllGuideSkip();
        AnalyticsManager::Instance().Send_Guide(kSkippedAllGuides);
    }
    CloseSelf();
}

}  // namespace Modules::UI
