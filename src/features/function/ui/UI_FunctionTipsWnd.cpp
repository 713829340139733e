/*
 * Works through two queues of tips: HighShow holds single rows with f_Effect set, LowShow holds
 * one list per push. OnShow only parks the rows in TempQueue; OnReadShow passes them to Push,
 * which sorts and splits them and calls Reset. Reset ends whatever is running, then closes the
 * window if both queues are empty or lets Show start the next step. The flight and the list timer
 * both end in Reset again, which keeps the window going until nothing is queued.
 */
#include "features/function/ui/UI_FunctionTipsWnd.h"

#include <algorithm>

#include "commons/guide/GuideWindow.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "core/utility/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr float kListSeconds = 3.0f;
constexpr std::string_view kGlowName = "ZhiYin";
constexpr std::string_view kGlowFolder = "Dance_UI/";
/// The flight's turn lies three quarters of the way, raised by a quarter of its length.
constexpr float kTurnAt = 3 * 0.25f;
constexpr float kArcHeight = 0.25f;

}  // namespace

// ---- A slot

REFLECT(FunctionTipsUnit);

// An empty path, a path without a node or a node without a Sprite leaves the slot as it was, with
// IsShow unchanged. The label is looked for under two names, the prefixed one first.
void FunctionTipsUnit::Init(const std::string& path, const std::string& name) {
    PATCHABLE(FunctionTipsUnit::Init, path, name);
    if (path.empty()) return;
    const Handle<Node> target = World::Current().Find(path);
    const Handle<Sprite> sprite = target ? target->GetComponent<Sprite>() : Handle<Sprite>();
    if (!sprite) return;
    Icon->SetAtlas(sprite->GetAtlas());
    Icon->SetSpriteName(sprite->SpriteName());
    Handle<Node> labelNode = target->Find("_@Label");
    if (!labelNode) labelNode = target->Find("Label");
    const Handle<Label> label = labelNode ? labelNode->GetComponent<Label>() : Handle<Label>();
    FuncName->SetText(label ? label->Text() : name);
    IsShow = true;
    GetNode().SetActive(true);
}

void FunctionTipsUnit::Reset(const std::string& path, const std::string& name) {
    PATCHABLE(FunctionTipsUnit::Reset, path, name);
    // Cleaning comes first because Init may return early; the slot is then blank instead of
    // keeping the previous tip's icon and name.
    Clean();
    Init(path, name);
}

void FunctionTipsUnit::Clean() {
    PATCHABLE(FunctionTipsUnit::Clean);
    Icon->SetSpriteName({});
    FuncName->SetText({});
    IsShow = false;
}

// ---- The window

WINDOW(UI_FunctionTipsWnd, ui_function_tips);

void UI_FunctionTipsWnd::InitWndOnAwake() {
    PATCHABLE(UI_FunctionTipsWnd::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    // A touch closes the whole window, and OnHideWnd then drops the tips still queued.
    WhenClicked(Mask, Bind(this, &UI_FunctionTipsWnd::Close));
}

void UI_FunctionTipsWnd::OnShow(const Rows* rows) {
    PATCHABLE(UI_FunctionTipsWnd::OnShow, rows);
    CreateEffect();
    if (!rows) return Log::Warning("the function tips opened without tips; a touch closes them");
    TempQueue = *rows;
}

void UI_FunctionTipsWnd::OnReadShow() {
    PATCHABLE(UI_FunctionTipsWnd::OnReadShow);
    OpenedWith::OnReadShow();
    if (!TempQueue) return;
    // The rows leave TempQueue before Push runs, because Push can close the window at once when
    // there is nothing to show, and OnHideWnd resets TempQueue.
    const Rows rows = std::move(*TempQueue);
    TempQueue.reset();
    Push(rows);
}

void UI_FunctionTipsWnd::OnHideWnd() {
    PATCHABLE(UI_FunctionTipsWnd::OnHideWnd);
    // The glow and its load go with the showing, so that the next one makes a single glow again.
    effectCtrl->Clear();
    EffectObj = {};
    m_flight.Stop();
    StopTimer();
    HighShow.clear();
    LowShow.clear();
    TempQueue.reset();
    OpenedWith::OnHideWnd();
    // The guide waits while the tips fly.
    if (!LocalRole::HasFinishedGuide()) GuideWindow::Show();
}

void UI_FunctionTipsWnd::CreateEffect() {
    PATCHABLE(UI_FunctionTipsWnd::CreateEffect);
    effectCtrl->Clear();
    EffectObj = effectCtrl->Show(std::string(kGlowName), kGlowFolder);
    // The glow is made hidden and stays so until FireEffect turns it on.
    if (EffectObj) EffectObj->SetActive(false);
}

void UI_FunctionTipsWnd::SortTips(Rows& rows) {
    PATCHABLE_STATIC(UI_FunctionTipsWnd::SortTips, rows);
    // Among rows with the same f_Effect, the lower f_limit comes first, then the lower f_TaskId.
    // Rows given as limit 10 task 7, limit 5 task 9 and limit 10 task 3 come out as 5/9, 10/3,
    // 10/7.
    std::ranges::stable_sort(rows, [](const Item_t_level_lock& a, const Item_t_level_lock& b) {
        if (a.f_Effect != b.f_Effect) return !a.f_Effect;
        if (a.f_limit != b.f_limit) return a.f_limit < b.f_limit;
        return a.f_TaskId < b.f_TaskId;
    });
}

void UI_FunctionTipsWnd::Push(const Rows& rows) {
    PATCHABLE(UI_FunctionTipsWnd::Push, rows);
    Rows sorted = rows;
    SortTips(sorted);
    Rows plain;
    for (const Item_t_level_lock& row : sorted) {
        if (row.f_Effect) {
            HighShow.push_back(row);
        } else {
            plain.push_back(row);
        }
    }
    // The plain rows of one push stay together as one list, so two pushes give two lists shown in
    // turn. An empty list is never queued, as it would hold the window open with nothing in it.
    if (!plain.empty()) LowShow.push_back(std::move(plain));
    Reset();
}

void UI_FunctionTipsWnd::Reset() {
    PATCHABLE(UI_FunctionTipsWnd::Reset);
    // A push during a flight or a list moves on at once, so the running flight and timer end first.
    m_flight.Stop();
    StopTimer();
    if (HighShow.empty() && LowShow.empty()) return Close();
    // Puts the glow back to its own origin, since the last flight left it away from there.
    EffectRoot->SetLocalPosition({0, 0, 0});
    Show();
}

void UI_FunctionTipsWnd::Show() {
    PATCHABLE(UI_FunctionTipsWnd::Show);
    // Single tips go before lists, even before a list pushed earlier. If a push brings a single
    // tip D while B and C wait as a list, D flies first.
    if (!HighShow.empty()) return DoHighShow();
    BeginTimer();
    if (!LowShow.empty()) DoLowShow();
}

void UI_FunctionTipsWnd::DoHighShow() {
    PATCHABLE(UI_FunctionTipsWnd::DoHighShow);
    CenterRoot->SetActive(true);
    ListRoot->SetActive(false);
    // Copied before the pop, which destroys the queue's own element.
    const Item_t_level_lock row = HighShow.front();
    HighShow.pop_front();
    const Handle<Node> target = World::Current().Find(row.f_Path);
    if (!target) {
        // One missing icon must not hold back the tips after it.
        Log::Warning("function tip {} of level {}: no icon at {}", row.f_TaskId, row.f_limit, row.f_Path);
        // The row is already popped, so each such call shortens the queue and the chain ends at a
        // findable icon, a list or Close.
        return Reset();
    }
    // Read once as the flight starts; the glow does not follow an icon that moves later.
    TargetPos = target->Position();
    CenterUnit->Reset(row.f_Path, row.f_TaskName());
    m_flight = StartRoutine(FireEffect());
}

Routine UI_FunctionTipsWnd::FireEffect() {
    PATCHABLE_ROUTINE(UI_FunctionTipsWnd::FireEffect);
    if (EffectObj) EffectObj->SetActive(true);
    const Vec3 start = CenterRoot->Position();
    const Vec3 turn = GetFixedPoint(start, TargetPos);
    float elapsed = 0;
    while (elapsed < DeltaTime) {
        elapsed += Time::Delta();
        // Capped at 1 so that a long last frame cannot carry the glow past the icon. With
        // DeltaTime at 3, an elapsed 1.5 gives 0.5 and 3.02 gives 1. A DeltaTime of 0 skips the
        // loop, so nothing is divided by it.
        const float progress = std::min(1.0f, elapsed / DeltaTime);
        EffectRoot->SetPosition(Utility::CalculateCubicBezierPoint(progress, start, start, turn, TargetPos));
        co_await NextFrame();
    }
    // Keeps the glow at the icon for one more frame before it is hidden.
    co_await NextFrame();
    if (EffectObj) EffectObj->SetActive(false);
    Reset();
}

// From (0, 0) to (400, 300) the length is 500, so the rise is 125; three quarters of the way is
// (300, 225), and the result is (300, 350). For an end at (400, -300) it is (300, -350). A target
// at equal height counts as upwards.
Vec3 UI_FunctionTipsWnd::GetFixedPoint(const Vec3& start, const Vec3& end) {
    PATCHABLE_STATIC(UI_FunctionTipsWnd::GetFixedPoint, start, end);
    const float x = start.x + (end.x - start.x) * kTurnAt;
    const float along = start.y + (end.y - start.y) * kTurnAt;
    // Upwards when the target lies above the start, downwards otherwise, so that the glow swings out towards it.
    const float rise = glm::distance(start, end) * kArcHeight;
    return {x, along >= start.y ? along + rise : along - rise, 0};
}

void UI_FunctionTipsWnd::DoLowShow() {
    PATCHABLE(UI_FunctionTipsWnd::DoLowShow);
    CenterRoot->SetActive(false);
    ListRoot->SetActive(true);
    const Rows rows = std::move(LowShow.front());
    LowShow.pop_front();
    const std::vector<FunctionTipsUnit*> slots = Units->GetComponentsInTree<FunctionTipsUnit>();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i < rows.size()) {
            slots[i]->Reset(rows[i].f_Path, rows[i].f_TaskName());
            // Init activates the slot only when it finds the icon, so this keeps a blank slot in
            // place for a row whose icon is missing.
            slots[i]->GetNode().SetActive(true);
        } else {
            slots[i]->Clean();
            slots[i]->GetNode().SetActive(false);
        }
    }
    // The rows beyond the last slot are not queued again; they are dropped with this warning.
    if (rows.size() > slots.size())
        Log::Warning("{} function tips do not fit in the list's {} slots", rows.size(), slots.size());
}

void UI_FunctionTipsWnd::BeginTimer() {
    PATCHABLE(UI_FunctionTipsWnd::BeginTimer);
    // Ends an earlier timer first, so that a single one is running and each list gets its full
    // time.
    StopTimer();
    AutoTimer = TimerManager::AddTimerReturn(kListSeconds, Bind(this, &UI_FunctionTipsWnd::Reset));
}

void UI_FunctionTipsWnd::StopTimer() {
    PATCHABLE(UI_FunctionTipsWnd::StopTimer);
    TimerManager::Remove(AutoTimer);
    AutoTimer = {};
}

}  // namespace Modules::UI
