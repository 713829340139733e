/*
 * Chooses the child that a scroll view comes to rest on and springs the view to it. The view hands
 * over its finished drags through Settle and its wheel turns through Step; these and Recenter lead
 * to CenterOn, which notes the child in m_centered and starts the view's PanelSpring. Children are
 * compared by the view position that would centre them, from PositionFor.
 */
#include "engine/ui/scrolling/Centering.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace Engine {
namespace {

constexpr float kPageTurnDistance = 60;

}  // namespace

REFLECT(Centering);

void Centering::CenterOn(Node& child) {
    ScrollView& view = View();
    m_centered = child;
    view.SpringTo(view.PositionAt(PositionFor(child)), strength);
    // SpringTo has to come first, as it adds the spring that is looked up here.
    view.GetNode().GetComponent<PanelSpring>()->onFinish.Add(Bind(this, &Centering::OnArrived));
    onCenter(child);
}

void Centering::Recenter() {
    if (const Handle<Node> nearest = NearestTo(View().Position())) CenterOn(*nearest);
}

void Centering::Step(int places) {
    std::vector<Node*> children = ChildrenToPlace(GetNode(), true, false);
    // Times Onward, the positions rise from the first child to the last on either axis.
    std::ranges::stable_sort(children, {}, [&](const Node* child) { return PositionFor(*child) * View().Onward(); });
    const auto current = std::ranges::find(children, m_centered.Get());
    if (current == children.end()) {
        Recenter();
        return;
    }
    CenterOn(*children[std::clamp<ptrdiff_t>(current - children.begin() + places, 0, std::ssize(children) - 1)]);
}

void Centering::OnCreate() {
    // From here on the view no longer holds itself to its content: its WayBack gives 0 while this
    // is set.
    View().m_centering = this;
}

void Centering::OnFirstFrame() {
    if (m_centered) return;
    if (const Handle<Arranger> arranger = GetNode().GetComponent<Arranger>()) arranger->Reposition();
    Recenter();
}

void Centering::Settle(float glide) {
    const float landing = View().Position() + glide;
    if (paged && m_centered) {
        // With the current child centred at 200 in a vertical view, a landing at 280 is 80 onward
        // and turns to the next child; one at 150 is -50 and returns to the same child.
        const float onward = (landing - PositionFor(*m_centered)) * View().Onward();
        Step(std::abs(onward) < kPageTurnDistance ? 0 : onward > 0 ? 1 : -1);
    } else if (const Handle<Node> nearest = NearestTo(landing)) {
        CenterOn(*nearest);
    }
}

ScrollView& Centering::View() const {
    return *GetNode().GetComponentInParents<ScrollView>();
}

float Centering::PositionFor(const Node& child) const {
    const ScrollView& view = View();
    const Vec2 place = RelativeMatrix(child, view.GetNode()).value()[3];
    // A child 30 to the right of the middle needs the view 30 further left: from 100 that is 100 -
    // 30 = 70.
    return view.Position() + (view.GetPanel().LocalRect().Center() - place)[view.AxisIndex()];
}

Handle<Node> Centering::NearestTo(float position) const {
    const std::vector<Node*> children = ChildrenToPlace(GetNode(), true, false);
    if (children.empty()) return nullptr;
    return std::ranges::min(children, {}, [&](const Node* child) { return std::abs(PositionFor(*child) - position); });
}

}  // namespace Engine
