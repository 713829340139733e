/*
 * Shows or hides an icon as the count of one tree node changes. `BindFunc` leaves the old node,
 * looks up the tree for the system type and subscribes `Func`, which sets the icon. The binding is
 * dropped again in `OnDestroy`.
 */
#include "ui/reddot/UI_RedPoint.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "engine/ui/Sprite.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointTemplate.h"

namespace Modules::UI {

REFLECT(UI_RedPoint);

void UI_RedPoint::LoadTemplate() {
    PATCHABLE_STATIC(UI_RedPoint::LoadTemplate);
    Service<RedPointTemplate<UI_RedPoint>>().Load("ui_red_point");
}

Handle<UI_RedPoint> UI_RedPoint::Create(Node& parent) {
    PATCHABLE_STATIC(UI_RedPoint::Create, parent);
    return Service<RedPointTemplate<UI_RedPoint>>().FindOrAdd(parent);
}

Handle<UI_RedPoint> UI_RedPoint::Create(Node& parent, int depth, const Vec3& position, SystemType type,
                                        const std::string& key) {
    PATCHABLE_STATIC(UI_RedPoint::Create, parent, depth, position, type, key);
    const Handle<UI_RedPoint> dot = Create(parent);
    if (!dot) return nullptr;
    dot->SetDepth(depth);
    dot->SetPos(position);
    dot->BindFunc(type, key);
    return dot;
}

void UI_RedPoint::BindFunc(SystemType type, const std::string& key) {
    PATCHABLE(UI_RedPoint::BindFunc, type, key);
    // Should the new key name no node, the last entry's count must not go on showing.
    if (m_tree) m_icon->GetNode().SetActive(false);
    // Must run before `curKey` changes, because it finds the old node by that key.
    Unbind();
    curType = type;
    curKey = key;
    m_tree = Clients().CRedPoint().FindSystem(type);
    // The tree calls `Func` during this call, so the icon is right from the start if the node
    // exists.
    if (m_tree) m_tree->RedPointCallBack(key, Bind(this, &UI_RedPoint::Func));
}

void UI_RedPoint::OnCreate() {
    PATCHABLE(UI_RedPoint::OnCreate);
    // Binds only a dot that has a key but no tree yet, so an existing binding is not repeated.
    if (!m_tree && !curKey.empty()) BindFunc(curType, curKey);
}

void UI_RedPoint::OnDestroy() {
    PATCHABLE(UI_RedPoint::OnDestroy);
    Unbind();
}

void UI_RedPoint::Unbind() {
    PATCHABLE(UI_RedPoint::Unbind);
    // Relies on a new `Bind` of the same object and method comparing equal to the subscribed one.
    if (m_tree) m_tree->RemoveCallBack(curKey, Bind(this, &UI_RedPoint::Func));
    m_tree = nullptr;
}

void UI_RedPoint::Func(const Client::RedPointInfo& node) {
    PATCHABLE(UI_RedPoint::Func, node);
    if (m_icon) m_icon->GetNode().SetActive(node.CachePointNum != 0);
}

}  // namespace Modules::UI
