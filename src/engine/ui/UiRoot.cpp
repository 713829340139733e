/*
 * Builds the interface's root node and converts between pixels, design units and the world. The
 * ratio of screen to design, chosen by the fit, gives PixelsPerUnit, from which ViewSize, the
 * node's scale and both conversions follow. The static methods go by the root registered in
 * OnEnable, not by a particular object.
 */
#include "engine/ui/UiRoot.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"

namespace Engine {
namespace {

constexpr float kCameraDepth = 100;
// How far in front of and behind the root's plane effects may reach, in halves of the screen's height.
constexpr float kCameraReach = 10;
// Makes a unit of a widget in the scene about a centimetre long.
constexpr float kSceneScale = 3.6f;

struct RunningRoot {
    Handle<UiRoot> root;
};

void AddCamera(Node& root) {
    Camera& camera = Node::Create("UICamera", root).AddComponent<Camera>();
    camera.clearMode = ClearMode::Depth;
    // Bits 5 and 8. Layer 10, which holds the scene's panel, is left out, so this camera does not
    // draw it.
    camera.layerMask = 1u << UiRoot::kLayer | 1u << UiRoot::kEffectLayer;
    camera.depth = kCameraDepth;
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.nearPlane = -kCameraReach;
    camera.farPlane = kCameraReach;
}

void AddScenePanel(Node& root) {
    Node& holder = Node::Create("SceneBillboard", root);
    holder.SetLayer(UiRoot::kSceneLayer);
    // Multiplies the root's own scale: with a view 720 units high, 2 / 720 * 3.6 is 0.01.
    holder.SetLocalScale(Vec3(kSceneScale));
    Node::Create("Panel", holder).AddComponent<Panel>().SetInWorld(true);
}

}  // namespace

REFLECT(UiRoot);

UiRoot& UiRoot::Create() {
    Node& node = Node::Create("UIRoot");
    node.SetPersistent(true);
    node.SetLayer(kLayer);
    UiRoot& root = node.AddComponent<UiRoot>();
    AddCamera(node);
    AddScenePanel(node);
    Node::Create("Panel", node).AddComponent<Panel>();
    return root;
}

Handle<UiRoot> UiRoot::Current() {
    return Service<RunningRoot>().root;
}

float UiRoot::PixelsPerUnit() {
    const Handle<UiRoot> root = Current();
    const Vec2 ratio = Screen::Size() / (root ? root->m_designSize : kDefaultDesignSize);
    if (!root) return std::min(ratio.x, ratio.y);
    // A 1600x1200 screen has ratios of 1.25 and 1.67 to the default design. `Whole` takes the
    // width's 1.25, which makes the view 1280x960 units.
    return root->FitsWidth() ? ratio.x : ratio.y;
}

Vec2 UiRoot::ViewSize() {
    return Screen::Size() / PixelsPerUnit();
}

void UiRoot::SetFit(ScreenFit fit) {
    m_fit = fit;
    FitToScreen();
}

bool UiRoot::FitsWidth() const {
    const Vec2 ratio = Screen::Size() / m_designSize;
    return m_fit == ScreenFit::Whole ? ratio.x < ratio.y : m_fit == ScreenFit::Width;
}

void UiRoot::FitToScreen() {
    const Vec3 scale(2 / ViewSize().y);
    if (scale != GetNode().LocalScale()) GetNode().SetLocalScale(scale);
}

Vec3 UiRoot::ScreenToWorld(Vec2 pixel) const {
    return GetNode().ToWorld(Vec3((pixel - Screen::Size() / 2.0f) / PixelsPerUnit(), 0));
}

Vec2 UiRoot::WorldToScreen(const Vec3& point) const {
    return Vec2(GetNode().ToLocal(point)) * PixelsPerUnit() + Screen::Size() / 2.0f;
}

void UiRoot::OnEnable() {
    // Must precede FitToScreen, which reaches the design size and fit through Current().
    Service<RunningRoot>().root = this;
    FitToScreen();
}

void UiRoot::OnDisable() {
    // Another root may have registered since, and must then stay.
    if (Current().Get() == this) Service<RunningRoot>().root = nullptr;
}

}  // namespace Engine
