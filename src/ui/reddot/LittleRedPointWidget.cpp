/*
 * Creates dots and switches them on and off together with an animation found on the parent node.
 * The `Create` overloads all end in the one that takes only a node, which finds the parent's dot
 * or copies the template, and then add depth, position, anchor or sprite. `OnFirstFrame` looks up
 * the animation, and until then `set_Show` and `OnEnable` leave it alone.
 */
#include "ui/reddot/LittleRedPointWidget.h"

#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "engine/ui/Sprite.h"
#include "ui/animation/ActionRunner.h"
#include "ui/reddot/RedPointTemplate.h"

namespace Modules::UI {

REFLECT(LittleRedPointWidget);

void LittleRedPointWidget::LoadTemplate() {
    PATCHABLE_STATIC(LittleRedPointWidget::LoadTemplate);
    const Handle<LittleRedPointWidget> dot = Service<RedPointTemplate<LittleRedPointWidget>>().Load("red_point");
    // Hides the template itself, which is a live node and would otherwise show as a dot.
    if (dot) dot->set_Show(false);
}

Handle<LittleRedPointWidget> LittleRedPointWidget::Create(Node& parent) {
    PATCHABLE_STATIC(LittleRedPointWidget::Create, parent);
    return Service<RedPointTemplate<LittleRedPointWidget>>().FindOrAdd(parent);
}

Handle<LittleRedPointWidget> LittleRedPointWidget::Create(Node& parent, const Vec3& position) {
    PATCHABLE_STATIC(LittleRedPointWidget::Create, parent, position);
    return Create(parent, kDefaultDepth, position);
}

Handle<LittleRedPointWidget> LittleRedPointWidget::Create(Node& parent, int depth, const Vec3& position) {
    PATCHABLE_STATIC(LittleRedPointWidget::Create, parent, depth, position);
    const Handle<LittleRedPointWidget> dot = Create(parent);
    if (!dot) return nullptr;
    dot->SetDepth(depth);
    dot->SetPos(position);
    return dot;
}

Handle<LittleRedPointWidget> LittleRedPointWidget::Create(Widget& parent, Location location, const Vec3& offset) {
    PATCHABLE_STATIC(LittleRedPointWidget::Create, parent, location, offset);
    const Handle<LittleRedPointWidget> dot = Create(parent.GetNode());
    if (!dot) return nullptr;
    // One above the widget's own depth: a parent at 12 gets its dot at 13, whatever
    // `kDefaultDepth` says.
    dot->SetDepth(parent.Depth() + 1);
    dot->SetAnchor(parent, location, offset);
    return dot;
}

Handle<LittleRedPointWidget> LittleRedPointWidget::Create(Widget& parent, const Vec3& position,
                                                          const std::string& spriteName) {
    PATCHABLE_STATIC(LittleRedPointWidget::Create, parent, position, spriteName);
    const Handle<LittleRedPointWidget> dot = Create(parent.GetNode(), parent.Depth() + 1, position);
    if (dot) dot->SetSprite(spriteName);
    return dot;
}

void LittleRedPointWidget::SetSprite(const std::string& name) {
    PATCHABLE(LittleRedPointWidget::SetSprite, name);
    m_icon->SetSpriteName(name);
}

void LittleRedPointWidget::SetAnchor(Widget& parent, Location location, const Vec3& offset) {
    PATCHABLE(LittleRedPointWidget::SetAnchor, parent, location, offset);
    // Checked before the fields are written, so a failure leaves the earlier anchor as it was.
    if (EnumName(location).empty()) Fail("Unknown pos: {}", static_cast<int>(location));
    // Nothing moves yet: `OnLateUpdate` of the base class reads these three fields and places the
    // icon.
    m_parent = parent;
    m_location = location;
    m_offset = offset;
}

bool LittleRedPointWidget::Show() const {
    PATCHABLE(LittleRedPointWidget::Show);
    return GetNode().IsActiveSelf();
}

void LittleRedPointWidget::set_Show(bool show) {
    PATCHABLE(LittleRedPointWidget::set_Show, show);
    GetNode().SetActive(show);
    // Empty before the first frame, and for good when the parent has no runner; the dot then just
    // appears and disappears.
    if (!m_anim) return;
    if (show) {
        m_anim->Run();
    } else {
        m_anim->Stop();
    }
}

Handle<Node> LittleRedPointWidget::ParentObj() const {
    PATCHABLE(LittleRedPointWidget::ParentObj);
    return GetNode().Parent();
}

void LittleRedPointWidget::OnEnable() {
    PATCHABLE(LittleRedPointWidget::OnEnable);
    if (!m_anim) return;
    // Stopping first makes the animation start afresh when the node is enabled again.
    m_anim->Stop();
    m_anim->Run();
}

void LittleRedPointWidget::OnFirstFrame() {
    PATCHABLE(LittleRedPointWidget::OnFirstFrame);
    GetNode().SetName("[LittleRedPoint]");
    if (const Handle<Node> parent = ParentObj()) m_anim = parent->GetComponent<UIAnimation::Actions::ActionRunner>();
}

}  // namespace Modules::UI
