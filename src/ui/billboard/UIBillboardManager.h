/// Hands out the name plates of a scene, one for each player, and keeps returned ones for the next request.
///
///     AppInterface::UIModule->BillboardManager()->ShowPlayerBillboard(info, headBone);
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "ui/billboard/Billboard.h"

class UITemplateAssetBundleItem;
namespace Common {
struct RoomPlayerInfo;
}
namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace Modules::Event {

/// Shows or hides all name plates at once.
struct ChangeAllUIBillboardStateEventArgs : EventOf<ChangeAllUIBillboardStateEventArgs> {
    bool IsShowBillboard = false;
    FIELDS(IsShowBillboard)
};

}  // namespace Modules::Event

namespace Modules::UI {

class Billboard_Model;
class InterfaceCover;
class Billboard_Player;
class PlayerRankBillboard;

/// Where a template could not be loaded there are no plates of that kind, and the handles are empty.
class UIBillboardManager final : public Object {
    REFLECTED(UIBillboardManager, Object)

    UIBillboardManager();
    ~UIBillboardManager() override;

    void Init();
    void Destroy();
    /// Destroys the players' plates and all free ones. Model plates that are in use stay with their owners.
    void ClearAll();
    /// Each frame, as the interface is laid out: the hall's plates are laid apart, and every plate shown gives way to
    /// what the interface shows over it.
    void Update();

    void ShowPlayerBillboard(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone);
    // These four do nothing for a player without a plate.
    void RefreshTopUI(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone);
    void RefreshTopTitle(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone);
    void ChangeTopUITarget(uint32_t roleID, Handle<Node> bone, const Vec3& offset);
    void RecyclePlayerBillboard(uint32_t roleID);
    Handle<Billboard_Player> FindPlayerBillboard(uint32_t roleID) const;

    /// It is hidden until its owner shows a text on it.
    Handle<Billboard_Model> GetModelBillboard(Handle<Node> target);
    void RecycleModelBillboard(Handle<Billboard_Model> plate);

    /// Always a new one, which the caller sets up with its `Show`.
    Handle<PlayerRankBillboard> GetPlatformTop(Handle<Node> follow, Handle<Camera> camera);
    void RecyclePlatformTopUI(Handle<PlayerRankBillboard> plate);

    /// What the last frame's laying apart had to do: the plates on the screen, those of them that met another or
    /// stood aside within another's reach, and those that looked for a new place.
    struct Laying {
        size_t onTheScreen = 0;
        size_t nearAnother = 0;
        size_t lookedForAPlace = 0;
    };
    const Laying& LastLaying() const;

private:
    void OnChangeAllState(const Event::ChangeAllUIBillboardStateEventArgs& event);
    /// The scene's camera, which need not exist before the first scene does.
    Handle<Node> LookAtCamera();

    Handle<Node> billboardRoot;
    Handle<Node> interfaceRoot;
    Handle<Node> lookAtCa;
    std::unique_ptr<UITemplateAssetBundleItem> playerAsset;
    std::unique_ptr<UITemplateAssetBundleItem> modelAsset;
    std::unique_ptr<UITemplateAssetBundleItem> playerRankAsset;
    std::unique_ptr<InterfaceCover> cover;
    /// What the interface shows is gathered once in `kTurns` frames, and more plates than this are looked at in turns,
    /// one in `kTurns` a frame: a plate gives way up to three frames later than it would if each frame looked at it
    /// against the interface as it stands, and a frame of a window of a hundred rows does not go through all of them.
    static constexpr int kPlatesLookedAtEveryFrame = 16;
    static constexpr int kTurns = 4;
    /// In how many turns the plates shown are looked at: none without plates, one among a few, `kTurns` among more.
    int Turns() const;
    /// Lists the plates shown anew where any has come or gone since they were last listed; false while the root is off.
    /// A crowd's plates were found among the root's children in each of the frame's walks over them, which read each
    /// child and its components.
    bool ListShownPlates();
    std::vector<Billboard*> plates;
    std::optional<uint64_t> platesListedAt;
    int turn = 0;
    int layingTurn = 0;
    /// The plates looked at in the last frame, kept with their memory, which starts with room for a round's dancers and
    /// a room's crowd, so that the frame in which a round's plates come takes none.
    static constexpr size_t kRoomForPlates = 64;
    struct ShownPlate {
        Billboard* plate = nullptr;
        std::optional<Rect> rect;
    };
    std::vector<ShownPlate> shown;
    /// Each frame, once the plates hang over what they name, those that would run into plates nearer the camera stand
    /// aside, as little as takes them clear, and the nearest stays where it hangs. On the ranks' hall a plate keeps
    /// clear of the nearer leaders' avatars too. Only plates near another cost more than finding where they are: they
    /// are found by a sweep across the screen. A plate keeps where it stands while what is nearer leaves it clear, and
    /// eases there. The hall's plates stand clear of the interface as last gathered as well, since its window lies over
    /// the whole scene, and so, out of a round, does a plate that touches it.
    void LayApart();
    /// The player's own plate hangs nearest, and would lie over the face of one who stands a few steps ahead: out of a
    /// round, the heads of the players farther off that lie within its reach are kept, and the pictures of what lies
    /// about the scene farther off, each with where its plate hangs, for it to stand clear of where it can.
    void FindFartherHeads(bool outOfARound);
    /// What laying the plates apart takes, kept with its memory.
    struct Laid {
        Billboard* plate = nullptr;
        Billboard::Placing placing;
        float distance = 0;
        bool isAside = false;
        /// A hall's plate keeps clear of the avatars of the leaders nearer than its own, where they are drawn.
        PlayerRankBillboard* ofTheHall = nullptr;
        std::optional<Rect> avatar;
        std::optional<Rect> face;
        /// Where on the screen it hangs from, over what it names, and how far from the camera what it follows stands.
        Vec2 point{0};
        float depth = 0;
        /// Its turn to be measured again, and to look for a new place if it needs one.
        bool isMeasured = false;
        /// Out of a round, it keeps clear of the interface as last gathered, where it touches it.
        bool meetsTheInterface = false;
        /// Out of a round, one that the screen's edge cuts comes onto the screen within its reach.
        bool isCutByTheScreen = false;
        /// Where what it names is drawn, for one over something that lies about the scene, as an egg or a chest: the
        /// others of those keep clear of it where they can.
        std::optional<Rect> picture;
        bool meetsAPicture = false;
        /// The player's own plate keeps clear of the heads of the players farther off, where they lie within its reach.
        bool meetsAHead = false;
        /// As far as it may stand aside, with the gap that it leaves.
        Rect reach;
        /// Once it is laid, where it stands.
        std::optional<Rect> stands;
        /// Its place from the nearest, and the run of `nearer` that holds the nearer plates that it is paired with.
        size_t order = 0;
        size_t nearerBegin = 0;
        size_t nearerEnd = 0;
        bool isNearAnother = false;
        /// Its place among the plates shown.
        size_t listed = 0;
    };
    /// For the player's own plate, all under the top of her head, across and down as far as it may go, which it keeps
    /// clear of when it stands aside, so that it never comes down beside her face.
    std::optional<Rect> BelowTheOwnHead(const Laid& one, const Rect& area);
    std::vector<Laid> inView;
    /// Most of a crowd's plates stand still, as their avatars only sway, before the same interface: one that, with all
    /// it was laid against, has moved by less than a pixel since it was last laid keeps its place, shifted with its
    /// hang, until one of them moves by a pixel, plates come or go, or the interface changes. By each plate's place
    /// among those shown, as long as they stay listed; only one laid or kept in the laying before keeps its place.
    struct KeptPlace {
        uint64_t laying = 0;
        LaidAgainst against;
        Vec2 screen{0};
        float room = 0;
        uint64_t cover = 0;
        bool meetsTheInterface = false;
        bool isCutByTheScreen = false;
        bool standsClearOfTheInterface = false;
        /// Where it stood aside from where it hung, in pixels.
        Vec2 aside{0};
        /// The head under it, for the player's own plate to keep clear of, where it hung then and the laying it was
        /// found in.
        std::optional<Rect> head;
        Rect headHangs;
        uint64_t headAt = 0;
    };
    std::vector<KeptPlace> keptPlaces;
    std::optional<uint64_t> placesKeptFor;
    uint64_t layings = 0;
    std::vector<std::pair<size_t, Rect>> nearerNow;
    std::vector<Laid*> byLeftEdge;
    /// Each plate, with each nearer one that meets it, or stands aside within its reach or it within the other's.
    std::vector<std::pair<Laid*, Laid*>> near;
    std::vector<Laid*> nearer;
    std::vector<Laid*> nearestFirst;
    std::vector<Rect> inTheWay;
    std::vector<Laid*> withPictures;
    /// With where their plates hang, and her own head after them; and each with room for its sway.
    std::vector<Rect> fartherHeads;
    std::vector<Rect> fartherHeadsApart;
    Laying laying;
    std::vector<Vec2> otherPoints;
    std::deque<Handle<Billboard_Player>> queuePlayer;
    OrderedMap<uint32_t, Handle<Billboard_Player>> dicPlayer;
    /// The player's own, among them.
    Handle<Billboard_Player> ownPlate;
    std::deque<Handle<Billboard_Model>> queueModel;
};

}  // namespace Modules::UI
