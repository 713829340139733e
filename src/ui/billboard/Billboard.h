/// Name plates: widgets that stand in the scene, hang above a node and face the camera.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Common {
class FollowPosition;
}
namespace Engine {
struct BoundingSphere;
class Camera;
class Label;
class Widget;
}  // namespace Engine

namespace Modules::UI {

class Billboard : public Component {
    REFLECTED(Billboard, Component)

    FollowPosition& FollowPos() const;
    void Follow(Handle<Node> target, Handle<Node> lookAt);
    /// Also lets go of the target and the camera.
    virtual void Hide();

    /// How a camera shows the world: into its clip space, and the pixels that the clip space spans.
    struct View {
        Mat4 toClip{1};
        Vec2 pixels{0};
    };
    /// The camera that it faces, if it faces one.
    Handle<Camera> FacedCamera() const;
    /// The pixels, from the screen's bottom left corner, round what the plate draws as that view shows it, however
    /// far it has given way, and as it was last measured; none while it draws nothing there.
    std::optional<Rect> DrawnRect(const View& view) const;
    /// The same standing where it hangs, however far it stands aside: what the interface places by a player's plate
    /// follows where it hangs, so that the plate, standing clear of it, does not push it along.
    std::optional<Rect> HangingRect(const View& view) const;
    /// Fades the plate out while it is in the way, or on its way across to where it stands, and back in once it is
    /// neither.
    void GiveWay(bool isInTheWay);
    /// Whether it shows, or is coming back into sight.
    bool IsInSight() const;

    /// What a view shows of the plate standing where it hangs, whatever it stands aside: the pixels round what it
    /// draws, and the pixels that a step of its own units across and along spans on the screen.
    struct Placing {
        Rect rect;
        Vec2 across{0};
        Vec2 along{0};
        /// From the plate's own units to the view's clip space, and the pixels that it spans.
        Mat4 toClip{1};
        Vec2 pixels{0};
    };
    /// What it draws is measured again with `measureAgain`, and otherwise taken as it was last measured, where it
    /// hangs: a crowd's plates are measured in turns, and only found where their avatars have taken them in between.
    std::optional<Placing> PlacingIn(const View& view, bool measureAgain);
    /// Where it means to stand aside from where it hangs, so as to keep clear of what is nearer, in the pixels of the
    /// view that it was placed in; it keeps that in its own units, which grow and shrink with it.
    Vec2 WantedAside(const Placing& placing) const;
    /// Where it is drawn aside now, on its way there or standing, in the same pixels.
    Vec2 ShownAside(const Placing& placing) const;
    /// Whether the place, so many pixels aside, is a short step from where it is drawn.
    bool IsAStepAway(const Placing& placing, Vec2 pixels) const;
    /// Whether it stands where it means to, drawn clear of what is nearer as it was last laid.
    bool StandsClear() const;
    /// How it goes to a new place: at once, as a nearer plate pushes it along, so that it never lags onto that plate;
    /// by easing there; or by fading out where it is and back in there, rather than slide over what lies between. Once
    /// on its way across, it goes on so.
    enum class Way { AtOnce, Ease, FadeAcross };
    /// `isClear`: nothing nearer is in its way there.
    void StandAside(const Placing& placing, Vec2 pixels, Way way, bool isClear);
    void StandWhereItHangs();
    /// Eases what it draws towards where it means to stand, or takes it there once it has faded out on its way across.
    void EaseAside();
    /// That it looked for a place, hanging at `rect`, and found none clear of what was in its way: in the thick of a
    /// crowd most plates find none, and it need not look again until something there has moved.
    void FoundNoClearPlace(const Rect& rect, std::span<const Rect> inTheWay);
    /// Whether it found none when it last looked, and neither where it hangs nor anything in its way, by where it lies
    /// from it, has since moved by more than `pixels`.
    bool FoundNoneAmongTheSame(const Rect& rect, std::span<const Rect> inTheWay, float pixels) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    /// The pixels round what it draws, standing that far aside.
    Rect RectAside(const Placing& placing, Vec2 units) const;
    /// Each corner of what it draws, through `toSpace` from the world.
    template <class Take>
    void ForEachDrawnCorner(const Mat4& toSpace, const Take& take) const;

    Bound<FollowPosition> followPos;
    /// Holds everything that the plate draws; its alpha is the plate's giving way.
    Bound<Widget> drawn;
    FIELDS(followPos, drawn)

    bool m_isGivingWay = false;
    bool m_isFadingAcross = false;
    bool m_isClearThere = false;
    Vec2 m_aside{0};
    Vec2 m_wantedAside{0};
    /// What it draws where it hangs, in its own units about its point, as last measured.
    std::optional<Rect> m_measured;
    /// Where it hung when it last looked and found no clear place, and what was in its way then, from there.
    std::optional<Rect> m_lookedInVainFrom;
    std::vector<Rect> m_inTheWayWhenLooked;
};

/// How often a plate has been switched on or off in the scene, or come or gone or moved among the nodes around it: what
/// the plates shown are changes only with it.
uint64_t PlatesChanged();

/// Whether each corner of one rectangle lies within less than a pixel of the same corner of the other, across and
/// along.
bool WithinAPixel(const Rect& one, const Rect& other);
/// What a plate was last laid against: where it hung, and where each nearer plate that it gave way to stood, each
/// told by its place among the plates shown.
struct LaidAgainst {
    Rect hangs;
    std::vector<std::pair<size_t, Rect>> nearer;
};
/// Whether neither where a plate hangs nor anything it was laid against has moved by a pixel since, and it gives way
/// to the same nearer plates: then it keeps its place, shifted with its hang, without being laid again.
bool MovedLessThanAPixel(const LaidAgainst& then, const Rect& hangs, std::span<const std::pair<size_t, Rect>> nearer);

/// A box round bounding spheres, in the space they are given in: round what a model's meshes and bones bound.
struct SpheresBox {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{-std::numeric_limits<float>::max()};
};
void Enclose(SpheresBox& box, const BoundingSphere& sphere);
bool HasAny(const SpheresBox& box);
/// One of its eight corners, by the bits of `corner`: x, y and z high.
Vec3 Corner(const SpheresBox& box, int corner);
/// What the corners of a box that lie behind the camera do to the pixels round it: they are left out, or the box,
/// lying round the camera, is seen nowhere in particular.
enum class CornersBehind { LeftOut, SeenNowhere };
/// The pixels round the box as a view draws it, the view's clip space reached from the box's space; none for an empty
/// box or one that the view draws as no area.
std::optional<Rect> OnScreen(const SpheresBox& box, const Billboard::View& view, CornersBehind behind);

/// The one line over a pet, an egg, a collect point or a tool chest.
class Billboard_Model final : public Billboard {
    REFLECTED(Billboard_Model, Billboard)

    /// The text is shown exactly as it is written, since players name their pets.
    void Show(const std::string& text);
    /// What lies about a scene, as an egg or a chest, whose picture the plates of the others keep clear of where they
    /// can: a chest's plate lay over an egg behind it. Until it is recycled; a pet, which walks with its player, has
    /// none.
    void NamesThePictureOf(Handle<Node> model);
    /// The pixels round where that view draws the model that it names, within the bounds of its meshes and of what
    /// each bone of its skins moves; none without one, or while it draws nothing there.
    std::optional<Rect> PictureRect(const View& view) const;
    void Hide() override;

private:
    Bound<Label> labModelName;
    FIELDS(labModelName)
    Handle<const Node> m_picture;
};

}  // namespace Modules::UI
