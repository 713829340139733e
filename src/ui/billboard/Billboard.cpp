#include "ui/billboard/Billboard.h"

#include <algorithm>

#include "core/effects/FollowPosition.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"

namespace Modules::UI {
namespace {

/// How long a plate takes to fade out of the interface's way, or back.
constexpr float kGivingWaySeconds = 0.15f;
/// Fainter than this, a part of a plate is not drawn.
constexpr float kFaintest = 0.05f;
/// In the camera's clip space, where the screen spans -1 to 1.
constexpr float kFarthestBeside = 2;
/// How long a plate takes to come most of the way to where it stands aside; nearer than the last, in its own units, it
/// is there.
constexpr float kEasingSeconds = 0.06f;
constexpr float kThere = 0.5f;
/// A step from where a plate is drawn to a new place that it takes at once, in pixels or in its heights, whichever is
/// longer: as far as what pushes it along moves in a frame of a slow machine, or of a finger that turns the ranks'
/// ring.
constexpr float kStepTakenAtOnce = 12;
constexpr float kHeightsTakenAtOnce = 0.5f;
/// Corrections of where a plate stands aside for the slant of the view.
constexpr int kSteps = 2;

uint64_t g_platesChanged = 0;

/// A text, or a picture: a pill, an icon. Bare widgets only hold and place.
/// From pixels of the view that a plate was placed in to the plate's own units, as they are at its point.
Vec2 ToUnits(const Billboard::Placing& placing, Vec2 pixels) {
    const glm::mat2 toPixels(placing.across, placing.along);
    return glm::determinant(toPixels) == 0 ? Vec2(0) : glm::inverse(toPixels) * pixels;
}

bool Draws(const Widget& widget) {
    if (const auto* label = ClassCast<Label>(widget)) return !label->Text().empty();
    return ClassCast<Sprite>(widget) || ClassCast<Picture>(widget) || ClassCast<Swatch>(widget);
}

}  // namespace

REFLECT(Billboard);

bool WithinAPixel(const Rect& one, const Rect& other) {
    return glm::all(glm::lessThan(glm::abs(one.Min() - other.Min()), Vec2(1))) &&
           glm::all(glm::lessThan(glm::abs(one.Max() - other.Max()), Vec2(1)));
}

bool MovedLessThanAPixel(const LaidAgainst& then, const Rect& hangs, std::span<const std::pair<size_t, Rect>> nearer) {
    if (!WithinAPixel(then.hangs, hangs) || then.nearer.size() != nearer.size()) return false;
    // A plate gives way to a few, each listed once: each of those it gave way to is looked for among them, first where
    // it was listed, since a crowd's plates that stand still are listed in the order they were.
    for (size_t index = 0; index < then.nearer.size(); ++index) {
        const auto& [listed, stood] = then.nearer[index];
        auto now = nearer.begin() + std::ptrdiff_t(index);
        if (now->first != listed) now = std::ranges::find(nearer, listed, &std::pair<size_t, Rect>::first);
        if (now == nearer.end() || !WithinAPixel(stood, now->second)) return false;
    }
    return true;
}

uint64_t PlatesChanged() {
    return g_platesChanged;
}

void Billboard::OnEnable() {
    PATCHABLE(Billboard::OnEnable);
    ++g_platesChanged;
}

void Billboard::OnDisable() {
    PATCHABLE(Billboard::OnDisable);
    ++g_platesChanged;
}

void Billboard::OnHierarchyChanged() {
    PATCHABLE(Billboard::OnHierarchyChanged);
    ++g_platesChanged;
}

FollowPosition& Billboard::FollowPos() const {
    PATCHABLE(Billboard::FollowPos);
    return *followPos;
}

void Billboard::Follow(Handle<Node> target, Handle<Node> lookAt) {
    PATCHABLE(Billboard::Follow, target, lookAt);
    followPos->targetTrans = target;
    followPos->lookAtTrans = lookAt;
    // Level wherever the camera shows it, however it looks down.
    followPos->isSquareToLookAt = true;
    // A plate taken from the queue no longer keeps the pace of the avatar that it was over.
    followPos->pace = nullptr;
}

void Billboard::Hide() {
    PATCHABLE(Billboard::Hide);
    GetNode().SetActive(false);
    Follow(nullptr, nullptr);
    // The next owner's plate starts in sight, where it hangs.
    drawn->SetAlpha(1);
    m_isGivingWay = m_isFadingAcross = m_isClearThere = false;
    m_aside = m_wantedAside = Vec2(0);
    m_measured.reset();
    m_lookedInVainFrom.reset();
    drawn->GetNode().SetLocalPosition(Vec3(0));
}

Handle<Camera> Billboard::FacedCamera() const {
    PATCHABLE(Billboard::FacedCamera);
    if (!followPos->lookAtTrans) return nullptr;
    // Asked for every plate looked at in a frame: its class tells the camera apart at less cost than a dynamic cast.
    for (const std::unique_ptr<Component>& component : followPos->lookAtTrans->Components()) {
        if (component->GetClass().IsA(Camera::StaticClass())) return static_cast<Camera*>(component.get());
    }
    return nullptr;
}

std::optional<Rect> Billboard::HangingRect(const View& view) const {
    PATCHABLE(Billboard::HangingRect, view);
    const std::optional<Rect> drawnRect = DrawnRect(view);
    if (!drawnRect || m_aside == Vec2(0) || !m_measured) return drawnRect;
    const Placing placing{.toClip = view.toClip * drawn->GetNode().Parent()->WorldMatrix(), .pixels = view.pixels};
    return RectAside(placing, Vec2(0));
}

std::optional<Rect> Billboard::DrawnRect(const View& view) const {
    PATCHABLE(Billboard::DrawnRect, view);
    if (!GetNode().IsActiveInWorld()) return std::nullopt;
    // A plate whose point lies behind the camera or a screen's breadth beside it draws nothing in sight; a crowd's
    // plates are mostly so.
    const Vec4 anchor = view.toClip * Vec4(GetNode().Position(), 1);
    if (anchor.w <= 0 || glm::any(glm::greaterThan(glm::abs(Vec2(anchor) / anchor.w), Vec2(kFarthestBeside))))
        return std::nullopt;
    // Where it was measured last, it is found from that: measuring looks at each of its widgets.
    if (m_measured) {
        const Placing placing{.toClip = view.toClip * drawn->GetNode().Parent()->WorldMatrix(), .pixels = view.pixels};
        return RectAside(placing, m_aside);
    }
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    ForEachDrawnCorner(view.toClip, [&](const Vec4& clip) {
        if (clip.w <= 0) return;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixels;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    });
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Rect::FromCorners(low, high);
}

template <class Take>
void Billboard::ForEachDrawnCorner(const Mat4& toSpace, const Take& take) const {
    drawn->GetNode().ForEachComponentInTree<Widget>(Node::Inactive::Skip, [&](const Widget& widget) {
        // Its own alpha, not that of the whole: a plate that has given way still knows where it would be drawn.
        if (!widget.IsEnabled() || widget.Alpha() <= kFaintest || !Draws(widget)) return;
        const auto* label = ClassCast<Label>(widget);
        const Rect local = label ? label->PrintedRect() : widget.LocalRect();
        const Mat4 toWidgetSpace = toSpace * widget.GetNode().WorldMatrix();
        for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)})
            take(toWidgetSpace * Vec4(corner, 0, 1));
    });
}

std::optional<Billboard::Placing> Billboard::PlacingIn(const View& view, bool measureAgain) {
    PATCHABLE(Billboard::PlacingIn, view, measureAgain);
    if (!GetNode().IsActiveInWorld()) return std::nullopt;
    // What it draws stands aside within the node that turns it to the camera.
    const Mat4 toClip = view.toClip * drawn->GetNode().Parent()->WorldMatrix();
    const Vec4 point = toClip * Vec4(0, 0, 0, 1);
    if (point.w <= 0 || glm::any(glm::greaterThan(glm::abs(Vec2(point) / point.w), Vec2(kFarthestBeside))))
        return std::nullopt;
    const auto pixel = [&](Vec2 at) {
        const Vec4 clip = toClip * Vec4(at, 0, 1);
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixels;
    };
    const Vec2 origin = pixel(Vec2(0));
    Placing placing{.across = pixel({1, 0}) - origin, .along = pixel({0, 1}) - origin};
    if (measureAgain || !m_measured) {
        // In its own units about its point, so that where it stands aside takes no part.
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high = -low;
        ForEachDrawnCorner(glm::inverse(drawn->GetNode().WorldMatrix()), [&](const Vec4& at) {
            low = glm::min(low, Vec2(at));
            high = glm::max(high, Vec2(at));
        });
        m_measured.reset();
        if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
        m_measured = Rect::FromCorners(low, high);
    }
    placing.toClip = toClip;
    placing.pixels = view.pixels;
    placing.rect = RectAside(placing, Vec2(0));
    return placing;
}

Rect Billboard::RectAside(const Placing& placing, Vec2 units) const {
    PATCHABLE(Billboard::RectAside, placing, units);
    const Rect& measured = *m_measured;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2 corner :
         {measured.Min(), measured.Max(), Vec2(measured.x, measured.Max().y), Vec2(measured.Max().x, measured.y)}) {
        const Vec4 clip = placing.toClip * Vec4(corner + units, 0, 1);
        const Vec2 at = (Vec2(clip) / clip.w * 0.5f + 0.5f) * placing.pixels;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect::FromCorners(low, high);
}

Vec2 Billboard::WantedAside(const Placing& placing) const {
    PATCHABLE(Billboard::WantedAside, placing);
    if (m_wantedAside == Vec2(0) || !m_measured) return Vec2(0);
    return RectAside(placing, m_wantedAside).Min() - placing.rect.Min();
}

Vec2 Billboard::ShownAside(const Placing& placing) const {
    PATCHABLE(Billboard::ShownAside, placing);
    if (m_aside == Vec2(0) || !m_measured) return Vec2(0);
    return RectAside(placing, m_aside).Min() - placing.rect.Min();
}

bool Billboard::IsAStepAway(const Placing& placing, Vec2 pixels) const {
    PATCHABLE(Billboard::IsAStepAway, placing, pixels);
    const float step = std::max(kStepTakenAtOnce, kHeightsTakenAtOnce * placing.rect.height);
    return glm::length(pixels - ShownAside(placing)) <= step;
}

bool Billboard::StandsClear() const {
    PATCHABLE(Billboard::StandsClear);
    return m_isClearThere && m_aside == m_wantedAside && !m_isFadingAcross;
}

void Billboard::StandAside(const Placing& placing, Vec2 pixels, Way way, bool isClear) {
    PATCHABLE(Billboard::StandAside, placing, pixels, way, isClear);
    m_isClearThere = isClear;
    // Kept as it was where it is kept, so that it does not creep as the plate's size changes.
    if (pixels == WantedAside(placing)) return;
    // The screen shows a plate that turns to the camera a little aslant, so a step or two brings it where it is wanted.
    Vec2 units = ToUnits(placing, pixels);
    for (int step = 0; step < kSteps && pixels != Vec2(0) && m_measured; ++step)
        units += ToUnits(placing, pixels - (RectAside(placing, units).Min() - placing.rect.Min()));
    m_wantedAside = pixels == Vec2(0) ? Vec2(0) : units;
    if (m_isFadingAcross) return;
    if (way == Way::AtOnce) {
        m_aside = m_wantedAside;
        drawn->GetNode().SetLocalPosition(Vec3(m_aside, 0));
    }
    m_isFadingAcross = way == Way::FadeAcross;
}

void Billboard::StandWhereItHangs() {
    PATCHABLE(Billboard::StandWhereItHangs);
    m_wantedAside = Vec2(0);
    m_lookedInVainFrom.reset();
}

void Billboard::EaseAside() {
    PATCHABLE(Billboard::EaseAside);
    if (m_aside == m_wantedAside && !m_isFadingAcross) return;
    const Vec2 left = m_wantedAside - m_aside;
    if (m_isFadingAcross) {
        if (drawn->Alpha() > kFaintest) return;
        m_isFadingAcross = false;
        m_aside = m_wantedAside;
    } else {
        m_aside = glm::length(left) < kThere ? m_wantedAside
                                             : m_aside + left * std::min(1.0f, Time::Delta() / kEasingSeconds);
    }
    drawn->GetNode().SetLocalPosition(Vec3(m_aside, 0));
}

void Billboard::FoundNoClearPlace(const Rect& rect, std::span<const Rect> inTheWay) {
    PATCHABLE(Billboard::FoundNoClearPlace, rect, inTheWay);
    m_lookedInVainFrom = rect;
    m_inTheWayWhenLooked.clear();
    for (const Rect& other : inTheWay)
        m_inTheWayWhenLooked.push_back({other.x - rect.x, other.y - rect.y, other.width, other.height});
}

bool Billboard::FoundNoneAmongTheSame(const Rect& rect, std::span<const Rect> inTheWay, float pixels) const {
    PATCHABLE(Billboard::FoundNoneAmongTheSame, rect, inTheWay, pixels);
    const auto near = [pixels](Vec2 one, Vec2 other) {
        return glm::all(glm::lessThanEqual(glm::abs(one - other), Vec2(pixels)));
    };
    if (!m_lookedInVainFrom || !near(m_lookedInVainFrom->Min(), rect.Min()) ||
        !near(m_lookedInVainFrom->Size(), rect.Size()))
        return false;
    if (inTheWay.size() != m_inTheWayWhenLooked.size()) return false;
    for (size_t index = 0; index < inTheWay.size(); ++index) {
        const Rect& then = m_inTheWayWhenLooked[index];
        const Rect& now = inTheWay[index];
        if (!near(then.Min(), now.Min() - rect.Min()) || !near(then.Size(), now.Size())) return false;
    }
    return true;
}

void Billboard::GiveWay(bool isInTheWay) {
    PATCHABLE(Billboard::GiveWay, isInTheWay);
    m_isGivingWay = isInTheWay;
    // Across to a new place it fades only until it counts as not drawn, and its panel still draws it, which keeps its
    // vertices where they are: fading on out of sight, it would leave its batch and come back to it, and a crowd's
    // plates, some of which move across in every frame, would have the whole panel batched anew each time.
    const float wanted = isInTheWay ? 0.0f : m_isFadingAcross ? kFaintest : 1.0f;
    if (drawn->Alpha() == wanted) return;
    drawn->SetAlpha(MoveTowards(drawn->Alpha(), wanted, Time::Delta() / kGivingWaySeconds));
}

bool Billboard::IsInSight() const {
    PATCHABLE(Billboard::IsInSight);
    return !m_isGivingWay;
}

REFLECT(Billboard_Model);

void Billboard_Model::Show(const std::string& text) {
    PATCHABLE(Billboard_Model::Show, text);
    labModelName->SetText(Literal(text));
    GetNode().SetActive(true);
}

void Billboard_Model::NamesThePictureOf(Handle<Node> model) {
    PATCHABLE(Billboard_Model::NamesThePictureOf, model);
    m_picture = model;
}

std::optional<Rect> Billboard_Model::PictureRect(const View& view) const {
    PATCHABLE(Billboard_Model::PictureRect, view);
    if (!m_picture || !m_picture->IsActiveInWorld()) return std::nullopt;
    // A box round the spheres in the world: a skin's own bounds take in all that its clips may reach, far more than
    // an egg that sways where it lies, so its bones' bounds are taken as they are posed.
    SpheresBox box;
    m_picture->ForEachComponentInTree<Renderer>(Node::Inactive::Skip, [&](const Renderer& renderer) {
        if (!renderer.IsEnabled()) return;
        const auto* skin = ClassCast<SkinnedMeshRenderer>(renderer);
        if (!skin) {
            if (const std::optional<BoundingSphere> bounds = renderer.WorldBounds()) Enclose(box, *bounds);
            return;
        }
        if (!skin->mesh) return;
        const std::vector<std::optional<BoundingSphere>>& bounds = skin->mesh->BoneBounds();
        for (size_t index = 0; index < bounds.size() && index < skin->bones.size(); ++index) {
            const Node* bone = skin->bones[index].Get();
            if (bounds[index] && bone)
                Enclose(box, bounds[index]->Transformed(bone->WorldMatrix() * skin->mesh->bindPoses[index]));
        }
    });
    // A picture partly behind the camera lies round it, in nobody's way in particular.
    return OnScreen(box, view, CornersBehind::SeenNowhere);
}

void Billboard_Model::Hide() {
    PATCHABLE(Billboard_Model::Hide);
    m_picture = nullptr;
    Billboard::Hide();
}

void Enclose(SpheresBox& box, const BoundingSphere& sphere) {
    box.low = glm::min(box.low, sphere.center - Vec3(sphere.radius));
    box.high = glm::max(box.high, sphere.center + Vec3(sphere.radius));
}

bool HasAny(const SpheresBox& box) {
    return box.low.x <= box.high.x;
}

Vec3 Corner(const SpheresBox& box, int corner) {
    return {corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
            corner & 4 ? box.high.z : box.low.z};
}

std::optional<Rect> OnScreen(const SpheresBox& box, const Billboard::View& view, CornersBehind behind) {
    if (!HasAny(box)) return std::nullopt;
    Vec2 lowest(std::numeric_limits<float>::max());
    Vec2 highest = -lowest;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = view.toClip * Vec4(Corner(box, corner), 1);
        if (clip.w <= 0) {
            if (behind == CornersBehind::SeenNowhere) return std::nullopt;
            continue;
        }
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixels;
        lowest = glm::min(lowest, pixel);
        highest = glm::max(highest, pixel);
    }
    if (!(lowest.x < highest.x && lowest.y < highest.y)) return std::nullopt;
    return Rect::FromCorners(lowest, highest);
}

}  // namespace Modules::UI
