#include "ui/billboard/UIBillboardManager.h"

#include <algorithm>
#include <ranges>

#include "core/effects/FollowPosition.h"
#include "core/event/IEventModule.h"
#include "core/module/DanceRound.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/base/FetchAhead.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiRoot.h"
#include "resources/loaders/UILoaders.h"
#include "scene/RoomPlayerInfo.h"
#include "ui/billboard/Billboard.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/ClearPlace.h"
#include "ui/billboard/InterfaceCover.h"
#include "ui/billboard/PlayerRankBillboard.h"

namespace Modules::UI {
namespace {

constexpr Vec3 kAboveModel{0, 1, 0};
/// Metres by which a plate must be nearer the camera than one that stands aside to count as the nearer, so that two
/// about as near do not take turns to stand aside as their avatars sway.
constexpr float kNearerThanOneAside = 0.25f;
/// Pixels by which a plate's place must be clear for it to stay there, so that it does not quite touch what is nearer,
/// and by which its own place must be clear before a plate that stands aside goes back to it.
constexpr float kMarginToStay = 4;
constexpr float kMarginToGoBack = 8;
/// In the thick of a crowd, the places a plate looks at are those by this many of the nearer plates in its way, the
/// nearest: a bounded cost for each plate that looks for a place.
constexpr size_t kMostPlacesFrom = 6;
/// Pixels by which where a plate hangs, or anything in its way, must have moved for one that found no clear place to
/// look again: a crowd's avatars sway as they stand.
constexpr float kMovedToLookAgain = 2;
/// Where a plate would pass on its way to a new place is looked at in this many steps.
constexpr int kStepsOnTheWay = 8;
/// Pixels round a plate that a new place leaves clear besides the gap: moved aside from where it hangs, a plate aslant
/// to the camera is drawn a little larger or smaller.
constexpr float kMarginToLookFor = 2;
/// The share of a leader's face as its head bone bounds it that the face itself fills, across and along.
constexpr float kFaceWithinItsBounds = 0.6f;
/// Pixels by which a hall's plate must stay nearer its own leader's point than any other's to keep its place: a new
/// place must be plainly nearer, and one kept is let go before the turning ring takes it to a tie, where what it draws
/// reads as either leader's.
constexpr float kNearerToStay = 4;
/// How far a hall's plate may stand aside at the most, in its own breadths aside and heights along.
constexpr float kFarthestForTheHall = 3;
/// How far it goes in the same measures while any place that near, nearer its own leader than any other, leaves it
/// room, even over a nearer leader's body: up or down over its own leader, and across no farther than any other plate,
/// since farther it stands over nobody and reads as nobody's.
constexpr Vec2 kNearForTheHall{1, 3};
/// How far any other plate may, in the same measures: up or down twice its height, since one right behind another is
/// drawn a little smaller and higher than the nearer one over it, and still stands over what it names from there.
constexpr Vec2 kFarthestInACrowd{1, 2};
/// Room, in the interface's units, that a plate standing aside from the interface keeps from it, so that it never reads
/// as one of its labels, as it would in the gap between two of the main screen's captions: about a caption's height. It
/// may go as much farther than its usual reach.
constexpr float kRoomFromTheInterface = 12;
/// Metres by which another player must stand farther from the camera than the player herself for her own plate to keep
/// clear of his head: of two side by side, either plate may stand aside from the other, over its own player.
constexpr float kFartherOff = 1;
/// How far a head sways as its player stands, and the plate over it, in the head's heights.
constexpr float kSwayOfAHead = 0.1f;
/// How far under where a player's plate hangs her head may lie, in the plate's heights.
constexpr float kHeightsDownToTheHead = 5;

Vec2 PixelOf(const Vec4& clip, Vec2 pixels) {
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels;
}

template <class Plate>
Handle<Plate> NewPlate(const UITemplateAssetBundleItem& asset, Handle<Node> root) {
    if (!asset.Template) return nullptr;
    return SceneObjectExtensionMethods::AddChild(root, *asset.Template).GetComponent<Plate>();
}

template <class Plate>
Handle<Plate> TakePlate(std::deque<Handle<Plate>>& queue, const UITemplateAssetBundleItem& asset, Handle<Node> root) {
    while (!queue.empty()) {
        const Handle<Plate> oldest = queue.front();
        queue.pop_front();
        if (oldest) return oldest;
    }
    return NewPlate<Plate>(asset, root);
}

/// The plates of a crowd each lie elsewhere in memory, far more than the caches hold, so each is asked for this many
/// plates before it is looked at, while those before it are.
constexpr size_t kFetchAhead = 4;
constexpr size_t kPlateBytes = 2 * kCacheLine;
/// The nearer plates that a plate's kept place remembers it was laid against, with room for a round's dancers and more.
constexpr size_t kRoomForNearerPlates = 16;

/// The plate on a node below the plates' root, told apart by its class: among three hundred, a dynamic cast for every
/// plate in every frame cost about as much as working out the rectangles of the plates looked at.
Billboard* PlateOn(const Node& node) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (component->GetClass().IsA(Billboard::StaticClass())) return static_cast<Billboard*>(component.get());
    }
    return nullptr;
}

/// The plates switched on below the root, in the order of the tree.
void ListPlates(const Node& root, std::vector<Billboard*>& into) {
    into.clear();
    for (int index = 0; index < root.ChildCount(); ++index) {
        const Node& node = root.Child(index);
        if (Billboard* plate = node.IsActiveSelf() ? PlateOn(node) : nullptr) into.push_back(plate);
    }
}

/// Calls `visit` with each plate, asking for those a few ahead meanwhile.
template <class Visit>
void ForEachPlate(std::span<Billboard* const> plates, const Visit& visit) {
    for (size_t index = 0; index < plates.size(); ++index) {
        if (index + kFetchAhead < plates.size()) FetchAhead(plates[index + kFetchAhead], kPlateBytes);
        visit(*plates[index]);
    }
}

template <class Plate>
void DestroyPlates(std::deque<Handle<Plate>>& queue) {
    for (const Handle<Plate>& plate : std::exchange(queue, {})) {
        if (plate) plate->GetNode().Destroy();
    }
}

}  // namespace

REFLECT(UIBillboardManager);

UIBillboardManager::UIBillboardManager()
    : playerAsset(std::make_unique<UITemplateAssetBundleItem>("PlayerBillboard")),
      modelAsset(std::make_unique<UITemplateAssetBundleItem>("ui_model_billboard")),
      playerRankAsset(std::make_unique<UITemplateAssetBundleItem>("PlayerRankBillboard")),
      cover(std::make_unique<InterfaceCover>()) {
    PATCHABLE_CONSTRUCTOR(UIBillboardManager);
    shown.reserve(kRoomForPlates);
    nearerNow.reserve(kRoomForNearerPlates);
    keptPlaces.reserve(kRoomForPlates);
}

UIBillboardManager::~UIBillboardManager() = default;

void UIBillboardManager::Init() {
    PATCHABLE(UIBillboardManager::Init);
    billboardRoot = World::Current().Find("UIRoot/SceneBillboard/Panel");
    platesListedAt.reset();
    interfaceRoot = World::Current().Find("UIRoot/Panel");
    playerAsset->Load();
    modelAsset->Load();
    playerRankAsset->Load();
    Events().Subscribe(Bind(this, &UIBillboardManager::OnChangeAllState));
    // Once the frame has placed the plates, a round has kept them under its bars and the interface is laid out.
    World::Current().On(Phase::Layout).Add(Bind(this, &UIBillboardManager::Update));
    // Once the frame has placed the plates, and before the panels take in where their widgets are.
    World::Current().On(Phase::Simulate).Add(Bind(this, &UIBillboardManager::LayApart));
}

void UIBillboardManager::Destroy() {
    PATCHABLE(UIBillboardManager::Destroy);
    ClearAll();
    playerAsset->Destroy();
    modelAsset->Destroy();
    playerRankAsset->Destroy();
    Events().Unsubscribe(Bind(this, &UIBillboardManager::OnChangeAllState));
    if (!World::Exists()) return;
    World::Current().On(Phase::Layout).Remove(Bind(this, &UIBillboardManager::Update));
    World::Current().On(Phase::Simulate).Remove(Bind(this, &UIBillboardManager::LayApart));
}

void UIBillboardManager::ClearAll() {
    PATCHABLE(UIBillboardManager::ClearAll);
    while (!dicPlayer.empty()) RecyclePlayerBillboard(dicPlayer.back().first);
    DestroyPlates(queuePlayer);
    DestroyPlates(queueModel);
}

void UIBillboardManager::Update() {
    PATCHABLE(UIBillboardManager::Update);
    shown.clear();
    if (!ListShownPlates() || !interfaceRoot) return;
    // The interface is gathered once in a round of turns. Among a crowd each plate is looked at in its turn, a share of
    // them a frame, and the others go on fading as they were; a few plates, as in a round or on the ranks' ring, are
    // all looked at every frame.
    turn = (turn + 1) % kTurns;
    const int turns = Turns();
    if (turns == 0) return;
    if (turn == 0) cover->Gather(*interfaceRoot);
    int ordinal = 0;
    // The plates mostly face one camera, whose view is worked out once.
    const Camera* viewed = nullptr;
    Billboard::View view;
    ForEachPlate(plates, [&](Billboard& plate) {
        if (ordinal++ % turns != turn % turns) return plate.GiveWay(!plate.IsInSight());
        const Camera* camera = plate.FacedCamera().Get();
        if (!camera) return plate.GiveWay(false);
        if (camera != viewed) {
            viewed = camera;
            view = {camera->ViewProjection(), camera->PixelSize()};
        }
        shown.push_back({&plate, plate.DrawnRect(view)});
    });
    for (const ShownPlate& one : shown) one.plate->GiveWay(one.rect && cover->Meets(*one.rect));
}

int UIBillboardManager::Turns() const {
    PATCHABLE(UIBillboardManager::Turns);
    if (plates.empty()) return 0;
    return plates.size() > kPlatesLookedAtEveryFrame ? kTurns : 1;
}

bool UIBillboardManager::ListShownPlates() {
    PATCHABLE(UIBillboardManager::ListShownPlates);
    // While the root is off, plates come and go unheard of.
    if (!billboardRoot || !billboardRoot->IsActiveInWorld()) {
        platesListedAt.reset();
        return false;
    }
    if (platesListedAt == PlatesChanged()) return true;
    ListPlates(*billboardRoot, plates);
    platesListedAt = PlatesChanged();
    return true;
}

void UIBillboardManager::LayApart() {
    PATCHABLE(UIBillboardManager::LayApart);
    inView.clear();
    laying = {};
    if (!ListShownPlates()) return;
    ++layings;
    if (placesKeptFor != platesListedAt) {
        // Forgotten, each keeps the room that its list of nearer plates had, so that plates coming and going in a
        // round, as they fade, do not make the next laying allocate.
        keptPlaces.resize(plates.size());
        for (KeptPlace& kept : keptPlaces) {
            std::vector<std::pair<size_t, Rect>> nearer = std::move(kept.against.nearer);
            nearer.clear();
            nearer.reserve(kRoomForNearerPlates);
            kept = {};
            kept.against.nearer = std::move(nearer);
        }
        placesKeptFor = platesListedAt;
    }
    // Among a crowd, what each plate draws is measured in its turn, as it is looked at against the interface.
    layingTurn = (layingTurn + 1) % kTurns;
    const int turns = std::max(Turns(), 1);
    // Out of a round, where the player walks among the others, their names stand clear of the interface rather than
    // fade under it; a round's plates fade, so that its lanes and scores keep still.
    const bool standsClearOfTheInterface = !IsInDance();
    int ordinal = 0;
    size_t listed = 0;
    const Camera* viewed = nullptr;
    Billboard::View view;
    ForEachPlate(plates, [&](Billboard& shownPlate) {
        Billboard* plate = &shownPlate;
        const size_t place = listed++;
        const Node& node = plate->GetNode();
        const Camera* camera = plate->FacedCamera().Get();
        if (!camera) return;
        if (camera != viewed) {
            viewed = camera;
            view = {camera->ViewProjection(), camera->PixelSize()};
        }
        const bool measureAgain = ordinal++ % turns == layingTurn % turns;
        // One off the screen is in nobody's way, and needs no place: a crowd's plates are mostly beside the view.
        const std::optional<Billboard::Placing> placing = plate->PlacingIn(view, measureAgain);
        if (placing && ShareMoreThanAnEdge(placing->rect, Rect::FromCorners({0, 0}, view.pixels))) {
            auto* ofTheHall = plate->GetClass().IsA(PlayerRankBillboard::StaticClass())
                                  ? static_cast<PlayerRankBillboard*>(plate)
                                  : nullptr;
            const bool isAside = plate->WantedAside(*placing) != Vec2(0);
            // Only one that touches the interface where it hangs, looked at in its turn, or that stands aside already,
            // looks for a place clear of it: a crowd's plates mostly hang clear, and cost no look at the interface.
            const bool meetsTheInterface =
                standsClearOfTheInterface && !ofTheHall &&
                (isAside || (measureAgain && cover->Meets(Grown(placing->rect, kMarginToStay))));
            const std::optional<PlayerRankBillboard::AvatarRects> avatar =
                ofTheHall ? ofTheHall->AvatarRect(view) : std::nullopt;
            const std::optional<Rect> picture =
                standsClearOfTheInterface && plate->GetClass().IsA(Billboard_Model::StaticClass())
                    ? static_cast<Billboard_Model*>(plate)->PictureRect(view)
                    : std::nullopt;
            inView.push_back({.plate = plate,
                              .placing = *placing,
                              .distance = glm::distance(camera->GetNode().Position(), node.Position()) +
                                          (isAside ? kNearerThanOneAside : 0),
                              .isAside = isAside,
                              .ofTheHall = ofTheHall,
                              .avatar = avatar ? std::optional(avatar->avatar) : std::nullopt,
                              .face = avatar ? avatar->face : std::nullopt,
                              .point = PixelOf(placing->toClip * Vec4(0, 0, 0, 1), view.pixels),
                              .depth = ofTheHall && ofTheHall->FollowPos().targetTrans
                                           ? glm::distance(camera->GetNode().Position(),
                                                           ofTheHall->FollowPos().targetTrans->Position())
                                           : 0,
                              .isMeasured = measureAgain,
                              .meetsTheInterface = meetsTheInterface,
                              .isCutByTheScreen = standsClearOfTheInterface && !ofTheHall &&
                                                  !Contains(Rect::FromCorners({0, 0}, view.pixels), placing->rect),
                              .picture = picture,
                              .listed = place});
        } else {
            plate->StandWhereItHangs();
        }
    });
    const float room = kRoomFromTheInterface * UiRoot::PixelsPerUnit();
    // Not past its own breadth aside, nor past twice its height down or up, and the gap it leaves, so that it still
    // stands over what it names; one that keeps room from the interface, as much farther.
    const auto reach = [room](const Laid& one) {
        const Rect& rect = one.placing.rect;
        const Vec2 farthest = kFarthestInACrowd * rect.Size() + kPlateGap + (one.meetsTheInterface ? room : 0);
        return Rect::FromCorners(rect.Min() - farthest, rect.Max() + farthest);
    };
    for (Laid& one : inView) one.reach = reach(one);
    // Nearest first, each knowing its place in that order.
    nearestFirst.clear();
    for (Laid& one : inView) nearestFirst.push_back(&one);
    // Of two as near, the one first in view first, as a stable sort would have them, without its buffer.
    std::ranges::sort(nearestFirst, [](const Laid* one, const Laid* other) {
        return one->distance < other->distance || (one->distance == other->distance && one < other);
    });
    for (size_t order = 0; order < nearestFirst.size(); ++order) nearestFirst[order]->order = order;
    byLeftEdge.assign(nearestFirst.begin(), nearestFirst.end());
    std::ranges::sort(byLeftEdge, std::less{}, [](const Laid* one) { return one->reach.x; });
    near.clear();
    for (size_t i = 0; i < byLeftEdge.size(); ++i) {
        Laid& one = *byLeftEdge[i];
        // Read once for all the others: the sweep writes nothing that they are worked out from, which the compiler
        // cannot tell.
        const Rect mine = one.reach;
        const Rect hangs = one.placing.rect;
        const bool isAside = one.isAside;
        const Vec2 far = mine.Max();
        for (size_t j = i + 1; j < byLeftEdge.size() && byLeftEdge[j]->reach.x < far.x; ++j) {
            Laid& other = *byLeftEdge[j];
            // Two whose reaches lie apart, above and below each other, neither meet nor stand in each other's way.
            if (other.reach.y >= far.y || mine.y >= other.reach.Max().y) continue;
            // Plates that hang clear of each other cost nothing more, unless one of them stands aside, and so may stand
            // in the other's way.
            if (!ShareMoreThanAnEdge(hangs, other.placing.rect) &&
                !(isAside && ShareMoreThanAnEdge(mine, other.placing.rect)) &&
                !(other.isAside && ShareMoreThanAnEdge(hangs, other.reach)))
                continue;
            one.isNearAnother = other.isNearAnother = true;
            // Only the farther of the two is laid against the other.
            Laid& farther = one.order > other.order ? one : other;
            near.emplace_back(&farther, farther.order == one.order ? &other : &one);
            ++farther.nearerEnd;
        }
    }
    // The few that name what lies about the scene keep clear of each other's pictures, nearer or farther, which a
    // plate drawn over the scene would cover: within their reach they count as near one.
    withPictures.clear();
    for (Laid* one : nearestFirst) {
        if (one->picture) withPictures.push_back(one);
    }
    for (Laid* one : withPictures) {
        one->meetsAPicture = std::ranges::any_of(withPictures, [&](const Laid* other) {
            return other != one && ShareMoreThanAnEdge(one->reach, *other->picture);
        });
    }
    FindFartherHeads(standsClearOfTheInterface);
    // Each plate's nearer ones in a run of their own, counted out rather than sorted.
    size_t end = 0;
    for (Laid* one : nearestFirst) {
        one->nearerBegin = end;
        end += std::exchange(one->nearerEnd, one->nearerBegin);
    }
    nearer.resize(end);
    for (const auto& [farther, other] : near) nearer[farther->nearerEnd++] = other;
    std::erase_if(nearestFirst, [](Laid* one) {
        if (one->isNearAnother || one->ofTheHall || one->meetsTheInterface || one->isCutByTheScreen ||
            one->meetsAPicture || one->meetsAHead)
            return false;
        one->plate->StandWhereItHangs();
        return true;
    });
    laying.onTheScreen = inView.size();
    laying.nearAnother = nearestFirst.size();
    for (size_t index = 0; index < nearestFirst.size(); ++index) {
        Laid* one = nearestFirst[index];
        const Rect& rect = one->placing.rect;
        // The pixels of the view it was placed in, which its camera spans.
        const Rect screen = Rect::FromCorners({0, 0}, one->placing.pixels);
        // A crowd's plate that, with all it was laid against, has not moved by a pixel keeps its place.
        KeptPlace& keptPlace = keptPlaces[one->listed];
        const bool mayKeep = !one->ofTheHall && !one->meetsAPicture && !one->meetsAHead;
        if (mayKeep) {
            nearerNow.clear();
            for (size_t other = one->nearerBegin; other < one->nearerEnd; ++other)
                nearerNow.emplace_back(nearer[other]->listed, nearer[other]->stands.value_or(Rect{}));
            if (keptPlace.laying + 1 == layings && keptPlace.screen == screen.Size() && keptPlace.room == room &&
                keptPlace.meetsTheInterface == one->meetsTheInterface &&
                keptPlace.isCutByTheScreen == one->isCutByTheScreen &&
                keptPlace.standsClearOfTheInterface == standsClearOfTheInterface &&
                (!one->meetsTheInterface || keptPlace.cover == cover->Changes()) &&
                MovedLessThanAPixel(keptPlace.against, rect, nearerNow)) {
                // It means to stand where it did, clear or not as it was then, which it still knows.
                const Vec2 aside = keptPlace.aside;
                one->stands = Rect{rect.x + aside.x, rect.y + aside.y, rect.width, rect.height};
                keptPlace.laying = layings;
                continue;
            }
        }
        // Until it is laid in full once it may look for a place, it is laid again in every frame.
        bool isSettled = mayKeep;
        // A hall's plate may go farther where nothing nearer leaves it room within its own size: the leaders stand
        // close, and one in front may hide one behind with its avatar.
        // One that keeps room from the interface may go as much farther, where the interface is within its reach.
        const float roomKept = one->meetsTheInterface ? room : 0;
        Vec2 size = rect.Size();
        Vec2 farthest = (one->ofTheHall ? Vec2(kFarthestForTheHall) : kFarthestInACrowd) * size;
        const Rect area = Rect::FromCorners(rect.Min() - farthest - kPlateGap - roomKept,
                                            rect.Max() + farthest + kPlateGap + roomKept);
        // What is in the way: the nearer plates, then the interface, then the nearer leaders' faces, then the rest of
        // their avatars. The hall's few plates look at every nearer one of the hall, a crowd's at those paired with
        // them; the capital's plates under the hall's window face another camera.
        inTheWay.clear();
        const std::span<Laid* const> nearerOnes = std::span(nearestFirst).first(index);
        const auto take = [&](const std::optional<Rect>& rect) {
            if (rect && ShareMoreThanAnEdge(*rect, area)) inTheWay.push_back(*rect);
        };
        if (one->ofTheHall) {
            for (const Laid* other : nearerOnes) {
                if (other->ofTheHall) take(other->stands);
            }
        } else {
            for (size_t other = one->nearerBegin; other < one->nearerEnd; ++other) take(nearer[other]->stands);
        }
        const size_t plates = inTheWay.size();
        if (one->ofTheHall) cover->TakeWithin(area, inTheWay);
        if (one->meetsTheInterface) {
            cover->TakeWithin(Grown(area, room), inTheWay);
            for (Rect& covered : std::span(inTheWay).subspan(plates)) covered = Grown(covered, room);
            if (inTheWay.size() > plates) {
                size += roomKept;
                farthest += roomKept;
            }
        }
        // The pictures of what the others name, where it can keep clear of them as well.
        const size_t clearOfThePictures = inTheWay.size();
        if (one->meetsAPicture) {
            for (const Laid* other : withPictures) {
                if (other != one) take(other->picture);
            }
        }
        // The heads of the players farther off, with room for their sway.
        const size_t headsFrom = inTheWay.size();
        if (one->meetsAHead) {
            for (const Rect& head : fartherHeadsApart) take(head);
        }
        const size_t headsTo = inTheWay.size();
        // The leaders in front of its own, by where they stand rather than by the order in which the plates are laid,
        // which keeps one of two about as near that stands aside the farther.
        const auto takeOfTheLeadersInFront = [&](const auto& what) {
            if (!one->ofTheHall) return;
            for (const Laid& other : inView) {
                if (other.ofTheHall && other.depth < one->depth) take(what(other));
            }
        };
        // The face as the bones bound it is wider than the face itself: where nothing is clear of the whole, the plate
        // keeps clear of its middle.
        takeOfTheLeadersInFront([](const Laid& other) {
            return other.face
                       ? std::optional(RectAround(other.face->Center(), other.face->Size() * kFaceWithinItsBounds))
                       : std::nullopt;
        });
        const size_t clearOfTheFaces = inTheWay.size();
        takeOfTheLeadersInFront([](const Laid& other) { return other.face; });
        const size_t clearOfTheHeads = inTheWay.size();
        takeOfTheLeadersInFront([](const Laid& other) { return other.avatar; });
        // A hall's plate stands in full on the screen, and nearer its own leader than any other, where it reads as
        // theirs: a back plate was carried over the next leader's column, or into the screen's corner.
        otherPoints.clear();
        if (one->ofTheHall) {
            for (const Laid& other : inView) {
                if (&other != one && other.ofTheHall) otherPoints.push_back(other.point);
            }
        }
        const OwnPoint ownPoint{.own = one->point, .others = otherPoints};
        const OwnPoint* const point = one->ofTheHall ? &ownPoint : nullptr;
        const auto mayStand = [&](Vec2 shift) {
            return !point || MayStand({rect.x + shift.x, rect.y + shift.y, rect.width, rect.height}, screen, point,
                                      kNearerToStay);
        };
        const Vec2 kept = one->plate->WantedAside(one->placing);
        // A hall's plate stands no farther aside than it would near its own leader while a place there leaves it room.
        const Vec2 near = one->ofTheHall ? kNearForTheHall * size : farthest;
        const auto isWithin = [](Vec2 shift, Vec2 reach) {
            return glm::all(glm::lessThanEqual(glm::abs(shift), reach + kPlateGap));
        };
        // Out of a round, a place is clear only on the screen, as the places looked for are.
        const bool staysOnTheScreen = standsClearOfTheInterface && !one->ofTheHall;
        const auto isClearOf = [&](std::span<const Rect> of, Vec2 shift, float margin) {
            const Rect there{rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
            if (staysOnTheScreen && !Contains(screen, there)) return false;
            const Rect moved = Grown(there, margin);
            return std::ranges::none_of(of, [&moved](const Rect& other) { return ShareMoreThanAnEdge(moved, other); });
        };
        const auto isClear = [&](Vec2 shift, float margin) { return isClearOf(inTheWay, shift, margin); };
        // Where it stood, it stays while the heads as they sway leave it clear.
        const auto staysClear = [&](Vec2 shift, float margin) {
            if (!one->meetsAHead) return isClear(shift, margin);
            const std::span<const Rect> all = inTheWay;
            return isClearOf(all.first(headsFrom), shift, margin) && isClearOf(all.subspan(headsTo), shift, margin) &&
                   isClearOf(fartherHeads, shift, margin);
        };
        // Where it hangs, or where it stood last, while that is clear; else the shortest way clear within its own size,
        // and only then farther. A hall's plate that finds no place clear of everything may lie over a nearer leader,
        // never over their face; only where no such place is near its own leader either does it stand nearer another,
        // and only then does it give way to the interface, and at last to the nearer faces.
        std::optional<Vec2> shift;
        // One that stands aside goes back only once its place is clear by a margin, so that what is nearer, moving
        // a little to and fro, does not send it to and fro.
        const bool hangsClear =
            isClear(Vec2(0), kept == Vec2(0) ? kMarginToStay : kMarginToGoBack) && mayStand(Vec2(0));
        // The player's own plate that stands aside stays at a height clear of her head, over it or beside it, rather
        // than come down beside her face, where a place as near is clear of all the rest; where none is, it goes there
        // as before, and back up as soon as it may. All below the top of her head, as far as it reaches, lies below
        // where the plate hangs, clear of it by any margin, and so it is found only for one that stands lower, or that
        // looks for a place in its turn.
        if (const std::optional<Rect> below =
                !hangsClear && (kept.y < 0 || one->isMeasured) ? BelowTheOwnHead(*one, area) : std::nullopt)
            inTheWay.push_back(*below);
        if (hangsClear) {
            shift = Vec2(0);
        } else if (kept != Vec2(0) && staysClear(kept, kMarginToStay) && mayStand(kept) &&
                   (!one->ofTheHall || isWithin(kept, near))) {
            shift = kept;
        } else if (!one->isMeasured || one->plate->FoundNoneAmongTheSame(rect, inTheWay, kMovedToLookAgain)) {
            // A crowd's plates look for a new place in their turns, and one that found none clear looks again once
            // something there has moved.
            shift = kept;
            isSettled = isSettled && one->isMeasured;
        } else {
            ++laying.lookedForAPlace;
            const std::span<const Rect> all = inTheWay;
            // The hall's few plates look at every place; in the thick of a crowd, a plate looks at those by the nearest
            // of what is in its way.
            const size_t placesFrom = one->ofTheHall ? inTheWay.size() : kMostPlacesFrom;
            const Rect grown = Grown(rect, kMarginToLookFor);
            // Before it stands nearer another leader, a hall's plate looks as far up or down as its own leader's point
            // stays the nearest, which bounds the way by itself: a back leader's plate squeezed between the face and
            // the plate of the leader right in front finds its place over that leader's body, clear of the face. It
            // looks at all of that near its own leader first, and only then farther across, where it stands over
            // nobody.
            const Vec2 asFarAsItsOwn = one->ofTheHall ? screen.Size() : Vec2(0);
            const Vec2 asFarNear = one->ofTheHall ? Vec2(near.x, screen.height) : Vec2(0);
            const struct {
                std::span<const Rect> avoided;
                const OwnPoint* point;
                Vec2 within{0};
                Vec2 reach{0};
            } looks[] = {{all, point, near},
                         {one->meetsAPicture || one->meetsAHead ? all.first(clearOfThePictures) : all, point, near},
                         {all.first(clearOfTheHeads), point, near},
                         {all.first(clearOfTheFaces), point, near},
                         {all.first(clearOfTheFaces), point, near, asFarNear},
                         {all, point, farthest},
                         {all.first(clearOfTheHeads), point, farthest},
                         {all.first(clearOfTheFaces), point, farthest},
                         {all.first(clearOfTheFaces), point, farthest, asFarAsItsOwn},
                         {all.first(clearOfTheHeads), nullptr, farthest},
                         {all.first(plates), point, farthest}};
            size_t avoidedBefore = 0;
            std::optional<Vec2> leastCovered;
            const OwnPoint* pointBefore = nullptr;
            Vec2 withinBefore{0};
            for (const auto& [avoided, nearItsOwn, within, farther] : looks) {
                if (shift) break;
                // A crowd's plate has only plates, and the interface it touches, in its way: a look or two do.
                const bool isLookedAt = std::exchange(avoidedBefore, avoided.size()) == avoided.size() &&
                                        pointBefore == nearItsOwn && withinBefore == within && farther == Vec2(0);
                pointBefore = nearItsOwn;
                withinBefore = within;
                if (isLookedAt) continue;
                // A hall's plate stays where it stood last while that still does at this look, so that it does not
                // hop from place to place.
                if (one->ofTheHall && kept != Vec2(0) && isWithin(kept, farther != Vec2(0) ? farther : within) &&
                    isClearOf(avoided, kept, kMarginToStay) && mayStand(kept)) {
                    shift = kept;
                    break;
                }
                // Within its own size, and only then farther.
                const Look look = farther != Vec2(0) ? LookForAPlace(grown, avoided, screen, farther, farther,
                                                                     placesFrom, false, nearItsOwn)
                                                     : LookForAPlace(grown, avoided, screen, size, within, placesFrom,
                                                                     avoided.size() == plates, nearItsOwn);
                shift = look.clear;
                if (avoided.size() == plates) leastCovered = look.leastCovered;
            }
            if (!shift) {
                shift = leastCovered ? *leastCovered
                                     : LeastCoveredShift(grown, all.first(plates), screen, farthest, placesFrom, point);
                one->plate->FoundNoClearPlace(rect, inTheWay);
            }
        }
        const Vec2 moved = shift.value_or(Vec2(0));
        // Pushed along by what is nearer, as a fast turn of the ranks' ring does, it follows at once, so that it never
        // lags onto it; otherwise it fades across to a new place rather than slide over what lies between, where it is
        // drawn clear, or where the way there meets something that it does not meet yet; and so it never slides onto a
        // farther plate either, which keeps clear of where it goes, not of the way there. Only one drawn over another
        // eases off it.
        const auto way = [&] {
            const Vec2 shown = one->plate->ShownAside(one->placing);
            if (moved == kept || one->plate->IsAStepAway(one->placing, moved)) return Billboard::Way::AtOnce;
            if (isClear(shown, -kMarginToStay)) return Billboard::Way::FadeAcross;
            const Rect from{rect.x + shown.x, rect.y + shown.y, rect.width, rect.height};
            const bool meetsMore = std::ranges::any_of(inTheWay, [&](const Rect& other) {
                if (ShareMoreThanAnEdge(from, other)) return false;
                for (int step = 1; step <= kStepsOnTheWay; ++step) {
                    const Vec2 at = glm::mix(shown, moved, float(step) / kStepsOnTheWay);
                    if (ShareMoreThanAnEdge({rect.x + at.x, rect.y + at.y, rect.width, rect.height}, other))
                        return true;
                }
                return false;
            });
            // A hall's plate eases off another only a short way: one pushed onto a nearer plate and sent to the far
            // side of it would slide over it all the way there.
            const bool isFar = glm::any(glm::greaterThan(glm::abs(moved - shown), size));
            if (meetsMore || (one->ofTheHall && isFar)) return Billboard::Way::FadeAcross;
            if (one->plate->StandsClear()) return Billboard::Way::AtOnce;
            // Nor does it ease through where it would read as another leader's, as it would from a place that the
            // turning ring took nearer the leader in front: it fades across.
            const bool isAnothersOnTheWay =
                one->ofTheHall && std::ranges::any_of(std::views::iota(1, kStepsOnTheWay), [&](int step) {
                    return !mayStand(glm::mix(shown, moved, float(step) / kStepsOnTheWay));
                });
            return isAnothersOnTheWay ? Billboard::Way::FadeAcross : Billboard::Way::Ease;
        };
        const bool isClearThere = isClear(moved, 0);
        one->plate->StandAside(one->placing, moved, way(), isClearThere);
        one->stands = Rect{rect.x + moved.x, rect.y + moved.y, rect.width, rect.height};
        keptPlace.laying = isSettled ? layings : 0;
        if (isSettled) {
            keptPlace.against.hangs = rect;
            keptPlace.against.nearer.assign(nearerNow.begin(), nearerNow.end());
            keptPlace.screen = screen.Size();
            keptPlace.room = room;
            keptPlace.cover = cover->Changes();
            keptPlace.meetsTheInterface = one->meetsTheInterface;
            keptPlace.isCutByTheScreen = one->isCutByTheScreen;
            keptPlace.standsClearOfTheInterface = standsClearOfTheInterface;
            keptPlace.aside = moved;
        }
    }
    ForEachPlate(plates, [](Billboard& plate) { plate.EaseAside(); });
}

std::optional<Rect> UIBillboardManager::BelowTheOwnHead(const Laid& one, const Rect& area) {
    PATCHABLE(UIBillboardManager::BelowTheOwnHead, one, area);
    // The player's own, which hangs nearest and over the face she watches most: a crowd's plates, each over a face a
    // few pixels high, go where they find room, as they always have.
    if (one.ofTheHall || !ownPlate || one.plate != static_cast<Billboard*>(ownPlate.Get())) return std::nullopt;
    const Camera& camera = *one.plate->FacedCamera();
    const std::optional<Rect> head =
        static_cast<Billboard_Player*>(one.plate)->HeadRect({camera.ViewProjection(), camera.PixelSize()});
    if (!head) return std::nullopt;
    // With room for the head's sway, and never up to where the plate hangs, so that it may always hang there.
    const float top = std::min(head->Max().y + kSwayOfAHead * head->height, one.placing.rect.y - kMarginToGoBack);
    // As wide and as deep as anywhere it may go, by its reach or by the room it keeps from the interface.
    const Rect band = Rect::FromCorners(area.Min() - area.Size(), {area.Max().x + area.width, top});
    return band.height > 0 ? std::optional(band) : std::nullopt;
}

void UIBillboardManager::FindFartherHeads(bool outOfARound) {
    PATCHABLE(UIBillboardManager::FindFartherHeads, outOfARound);
    fartherHeads.clear();
    fartherHeadsApart.clear();
    if (!outOfARound) return;
    if (!ownPlate) return;
    const auto own = std::ranges::find(inView, static_cast<Billboard*>(ownPlate.Get()), &Laid::plate);
    if (own == inView.end()) return;
    // How far from the camera each stands, whether its plate stands aside or not; once it stands aside, one a little
    // less farther off still counts, so that the players' sway does not send it to and fro.
    const auto apart = [](const Laid& one) { return one.distance - (one.isAside ? kNearerThanOneAside : 0); };
    const float fartherOff = kFartherOff - (own->isAside ? kNearerThanOneAside : 0);
    for (const Laid& other : inView) {
        // A head lies under where the plate over it hangs, within a few of the plate's heights.
        const Rect& hangs = other.placing.rect;
        const Rect above = Rect::FromCorners(hangs.Min() - Vec2(0, kHeightsDownToTheHead * hangs.height), hangs.Max());
        if (&other == &*own || apart(other) < apart(*own) + fartherOff || !ShareMoreThanAnEdge(above, own->reach))
            continue;
        // What lies about the scene farther off, as a chest, is kept with its plate as a head is: pushed off its chest
        // by her own, a chest's small plate stood at the end of her club's line, and read as part of it.
        if (other.picture) {
            if (ShareMoreThanAnEdge(*other.picture, own->reach) || ShareMoreThanAnEdge(hangs, own->reach))
                fartherHeads.insert(fartherHeads.end(), {*other.picture, hangs});
            continue;
        }
        if (!other.plate->GetClass().IsA(Billboard_Player::StaticClass())) continue;
        // A head moves with the plate that hangs over it: one found since the plate was last measured, while it hung
        // within a pixel of where it hangs now, is taken as it was, shifted with it. A crowd's heads are found in the
        // turns in which their plates are measured, or once those move.
        KeptPlace& kept = keptPlaces[other.listed];
        std::optional<Rect> head;
        if (!other.isMeasured && kept.headAt != 0 && layings - kept.headAt < kTurns &&
            WithinAPixel(kept.headHangs, hangs)) {
            const Vec2 by = hangs.Min() - kept.headHangs.Min();
            if (kept.head) head = Rect{kept.head->x + by.x, kept.head->y + by.y, kept.head->width, kept.head->height};
        } else {
            const Camera& camera = *other.plate->FacedCamera();
            head = static_cast<Billboard_Player*>(other.plate)->HeadRect({camera.ViewProjection(), camera.PixelSize()});
            kept.head = head;
            kept.headHangs = hangs;
            kept.headAt = layings;
        }
        // With where the plate over it hangs, which the own plate does not push off it.
        if (head && ShareMoreThanAnEdge(*head, own->reach)) fartherHeads.insert(fartherHeads.end(), {*head, hangs});
    }
    own->meetsAHead = !fartherHeads.empty();
    // A place found keeps clear of them by as much again as a head sways as its player stands, so that it stays clear
    // while they do.
    for (size_t index = 0; index < fartherHeads.size(); ++index) {
        const float sway = kSwayOfAHead * fartherHeads[index - index % 2].height;
        fartherHeadsApart.push_back(Grown(fartherHeads[index], sway));
    }
    // Nor does it go down over her own, from which it hangs.
    const Camera& camera = *own->plate->FacedCamera();
    if (const std::optional<Rect> head =
            own->meetsAHead
                ? static_cast<Billboard_Player*>(own->plate)->HeadRect({camera.ViewProjection(), camera.PixelSize()})
                : std::nullopt) {
        fartherHeads.push_back(*head);
        fartherHeadsApart.push_back(*head);
    }
}

const UIBillboardManager::Laying& UIBillboardManager::LastLaying() const {
    SCRIPT_CALLABLE(UIBillboardManager::LastLaying);
    return laying;
}

void UIBillboardManager::ShowPlayerBillboard(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone) {
    PATCHABLE(UIBillboardManager::ShowPlayerBillboard, info, bone);
    const uint32_t roleID = info->m_nRoleID;
    if (FindPlayerBillboard(roleID)) return Log::Error("PlayerBillboardManager Show Error.Same RoleID: {}", roleID);
    const Handle<Billboard_Player> plate = TakePlate(queuePlayer, *playerAsset, billboardRoot);
    if (!plate) return;
    dicPlayer[roleID] = plate;
    if (LocalRole::IsSelf(roleID)) ownPlate = plate;
    plate->Show(info, bone, LookAtCamera());
}

void UIBillboardManager::RefreshTopUI(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone) {
    PATCHABLE(UIBillboardManager::RefreshTopUI, info, bone);
    if (const auto plate = FindPlayerBillboard(info->m_nRoleID)) plate->Show(info, bone, LookAtCamera());
}

void UIBillboardManager::RefreshTopTitle(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone) {
    PATCHABLE(UIBillboardManager::RefreshTopTitle, info, bone);
    RefreshTopUI(info, bone);
}

void UIBillboardManager::ChangeTopUITarget(uint32_t roleID, Handle<Node> bone, const Vec3& offset) {
    PATCHABLE(UIBillboardManager::ChangeTopUITarget, roleID, bone, offset);
    if (const auto plate = FindPlayerBillboard(roleID)) plate->ChangeTarget(bone, offset);
}

void UIBillboardManager::RecyclePlayerBillboard(uint32_t roleID) {
    PATCHABLE(UIBillboardManager::RecyclePlayerBillboard, roleID);
    const Handle<Billboard_Player> plate = FindPlayerBillboard(roleID);
    dicPlayer.erase(roleID);
    if (!plate) return;
    if (plate == ownPlate) ownPlate = nullptr;
    plate->Hide();
    queuePlayer.push_back(plate);
}

Handle<Billboard_Player> UIBillboardManager::FindPlayerBillboard(uint32_t roleID) const {
    PATCHABLE(UIBillboardManager::FindPlayerBillboard, roleID);
    const auto entry = dicPlayer.find(roleID);
    return entry == dicPlayer.end() ? nullptr : entry->second;
}

Handle<Billboard_Model> UIBillboardManager::GetModelBillboard(Handle<Node> target) {
    PATCHABLE(UIBillboardManager::GetModelBillboard, target);
    const Handle<Billboard_Model> plate = TakePlate(queueModel, *modelAsset, billboardRoot);
    if (!plate) return nullptr;
    plate->Follow(target, LookAtCamera());
    plate->FollowPos().offsetPos = kAboveModel;
    return plate;
}

void UIBillboardManager::RecycleModelBillboard(Handle<Billboard_Model> plate) {
    PATCHABLE(UIBillboardManager::RecycleModelBillboard, plate);
    // Queued twice, it would be handed to two owners.
    if (!plate || std::ranges::count(queueModel, plate) > 0) return;
    plate->Hide();
    queueModel.push_back(plate);
}

Handle<PlayerRankBillboard> UIBillboardManager::GetPlatformTop(Handle<Node> follow, Handle<Camera> camera) {
    PATCHABLE(UIBillboardManager::GetPlatformTop, follow, camera);
    return NewPlate<PlayerRankBillboard>(*playerRankAsset, billboardRoot);
}

void UIBillboardManager::RecyclePlatformTopUI(Handle<PlayerRankBillboard> plate) {
    PATCHABLE(UIBillboardManager::RecyclePlatformTopUI, plate);
    if (plate) plate->Hide();
}

void UIBillboardManager::OnChangeAllState(const ChangeAllUIBillboardStateEventArgs& event) {
    PATCHABLE(UIBillboardManager::OnChangeAllState, event);
    billboardRoot->SetActive(event.IsShowBillboard);
}

Handle<Node> UIBillboardManager::LookAtCamera() {
    PATCHABLE(UIBillboardManager::LookAtCamera);
    if (!lookAtCa) lookAtCa = World::Current().Find("SceneRoot/SceneCamera");
    return lookAtCa;
}

}  // namespace Modules::UI
