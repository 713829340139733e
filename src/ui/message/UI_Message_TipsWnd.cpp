#include "ui/message/UI_Message_TipsWnd.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/HitArea.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {
namespace {

constexpr Vec3 kSquashed{1, 0.001f, 1};
constexpr float kGrowSeconds = 0.2f;
/// How far a tip that makes way for buttons stands above them, in pixels.
constexpr float kClearance = 8;

/// Where a frame lies on the screen, in pixels from the bottom left corner.
Rect OnScreen(const Frame& frame, const UiRoot& root) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : frame.WorldCorners()) {
        const Vec2 pixel = root.WorldToScreen(corner);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromCorners(min, max);
}

/// The window in front at the middle of the screen, which is where a dialog stands; none over the bare scene.
Handle<UIPanelBase> WindowInFront() {
    const Hit front = HitArea::At(Screen::Size() / 2.0f);
    return front.node ? front.node->GetComponentInParents<UIPanelBase>() : nullptr;
}

/// The buttons of that window within an area of the screen that a finger can still reach: one under a dialog or a
/// shade is not.
std::vector<Rect> ReachableButtons(const UiRoot& root, const Rect& area) {
    std::vector<Rect> buttons;
    const Handle<UIPanelBase> window = WindowInFront();
    if (!window) return buttons;
    for (const HitArea* hitArea : Roster<HitArea>::All()) {
        const Node& node = hitArea->GetNode();
        const Handle<Frame> frame = node.GetComponent<Frame>();
        if (!frame || !node.GetComponent<Button>() || !node.IsInside(window->GetNode())) continue;
        const Rect button = OnScreen(*frame, root);
        if (!button.Overlaps(area)) continue;
        const Hit front = HitArea::At(hitArea->ScreenCenter());
        if (front.node && front.node->IsInside(node)) buttons.push_back(button);
    }
    return buttons;
}

/// Where the box of the window in front lies on the screen: its part at the screen's middle, right below its root.
std::optional<Rect> BoxInFront(const UiRoot& root) {
    const Hit front = HitArea::At(Screen::Size() / 2.0f);
    const Handle<UIPanelBase> window = front.node ? front.node->GetComponentInParents<UIPanelBase>() : nullptr;
    if (!window) return std::nullopt;
    Handle<Node> part = front.node;
    while (part->Parent() && part->Parent() != &window->GetNode()) part = part->Parent();
    const Handle<Frame> box = part->GetComponent<Frame>();
    if (!box || part == &window->GetNode()) return std::nullopt;
    return OnScreen(*box, root);
}

/// Whether the tip would lie on words or figures of that window that the player reads.
bool CoversWords(const UiRoot& root, const Rect& tip) {
    const Handle<UIPanelBase> window = WindowInFront();
    if (!window) return false;
    for (const Label* label : window->GetNode().GetComponentsInTree<Label>()) {
        if (label->GetNode().IsActiveInWorld() && !label->PlainText().empty() && OnScreen(*label, root).Overlaps(tip))
            return true;
    }
    return false;
}

}  // namespace

REFLECT(UI_Message_TipsWnd);

void UI_Message_TipsWnd::OnCreate() {
    PATCHABLE(UI_Message_TipsWnd::OnCreate);
    m_Home = m_BG->LocalPosition();
    for (const Handle<Node>& group : {Handle<Node>(m_BG), m_BuyRoot, levelUpObj}) {
        if (group) group->SetActive(false);
    }
    Events().Subscribe(Bind(this, &UI_Message_TipsWnd::OnShowTips));
}

void UI_Message_TipsWnd::OnShowTips(const ShowMessageTipsEventArgs& event) {
    PATCHABLE(UI_Message_TipsWnd::OnShowTips, event);
    ShowTips(event.Content);
}

void UI_Message_TipsWnd::OnShowTipsById(const std::string& text) {
    PATCHABLE(UI_Message_TipsWnd::OnShowTipsById, text);
    ShowTips(text);
}

void UI_Message_TipsWnd::ShowTips(const std::string& text) {
    PATCHABLE(UI_Message_TipsWnd::ShowTips, text);
    m_ShowTimer.Stop();
    m_grown = false;
    m_Conent->SetText(text);
    m_BG->SetActive(false);
    m_BG->SetLocalScale(Vec3(1));
    Place();
    m_BG->SetLocalScale(kSquashed);
    m_BG->SetActive(true);
    m_TsBG = ScaleTween::Begin(*m_BG, kGrowSeconds, Vec3(1));
    m_TsBG->onFinish.Set(Bind(this, &UI_Message_TipsWnd::OnShowFinish));
}

// A window may come up under a tip that is already shown, as the offer to buy what a tip says is lacking does: the
// tip that has grown in makes way for that window's buttons as well.
void UI_Message_TipsWnd::OnLateUpdate() {
    PATCHABLE(UI_Message_TipsWnd::OnLateUpdate);
    if (m_grown && m_BG->IsActiveSelf()) Place();
}

// The tip stands low on the screen, unless it would lie across a button of the window in front that is still to be
// tapped there, as a dialog's own are: then it goes up above them, or to the top of the screen where it would lie on
// the dialog's words there. Where there is no room above, it stays. A tip that stays low goes below a dialog's rim.
void UI_Message_TipsWnd::Place() {
    PATCHABLE(UI_Message_TipsWnd::Place);
    m_BG->SetLocalPosition(m_Home);
    const Handle<UiRoot> root = UiRoot::Current();
    const Handle<Frame> frame = m_BG->GetComponent<Frame>();
    if (!root || !frame) return;
    const Rect home = OnScreen(*frame, *root);
    const auto top = static_cast<float>(Screen::Height());
    const std::vector<Rect> buttons = ReachableButtons(*root, Rect::FromCorners({home.x, home.y}, {home.Max().x, top}));
    // The tip only rises, and past each button at most once.
    Rect tip = home;
    for (bool rose = true; rose;) {
        rose = false;
        for (const Rect& button : buttons) {
            if (!tip.Overlaps(button)) continue;
            tip.y = button.Max().y + kClearance;
            rose = true;
        }
    }
    // Above a dialog's buttons lie its figures and words, which a dialog as tall as the screen fills to its top: the
    // tip goes to the top of the screen instead, over no more of the dialog than its rim.
    if (tip.y != home.y && CoversWords(*root, tip)) tip.y = top - tip.height;
    // Where it stays low across the lower rim of a dialog, it goes down clear of the rim, where the screen has room.
    const std::optional<Rect> box = BoxInFront(*root);
    if (tip.y == home.y && box && tip.y < box->y && box->y < tip.Max().y)
        tip.y = std::max(box->y - kClearance - tip.height, 0.0f);
    if (tip.y == home.y || tip.Max().y > top) return;
    const Vec3 world = root->ScreenToWorld(root->WorldToScreen(m_BG->Position()) + Vec2(0, tip.y - home.y));
    const Handle<Node> parent = m_BG->Parent();
    Vec3 local = parent ? parent->ToLocal(world) : world;
    local.z = m_Home.z;
    m_BG->SetLocalPosition(local);
}

// Not a `TimerManager` timer: a restart removes those, and the tip that explains the restart would stay for ever.
void UI_Message_TipsWnd::OnShowFinish() {
    PATCHABLE(UI_Message_TipsWnd::OnShowFinish);
    m_ShowTimer.Stop();
    m_grown = true;
    m_ShowTimer = CallAfter(m_ShowDuration, Bind(this, &UI_Message_TipsWnd::OnHideTips));
}

void UI_Message_TipsWnd::OnHideTips() {
    PATCHABLE(UI_Message_TipsWnd::OnHideTips);
    m_ShowTimer.Stop();
    m_grown = false;
    m_BG->SetActive(false);
}

}  // namespace Modules::UI
