#include "sandbox/room/Crowd.h"

#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "features/room/RoomMessages.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Spacing.h"

namespace Sandbox {

using namespace Spacing;

namespace {

// In metres.
// The ring of the square between the arrivals and the fountain.
constexpr float kInnerRadius = 3;
constexpr float kOuterRadius = 6;
/// Somebody who makes way for a real player may step off the ring as far as this, and keeps this far off the middle of
/// the fountain.
constexpr float kFarthestAside = 8.5f;
constexpr Vec2 kFountain(0, 10);
constexpr float kFountainRoom = 4.5f;
/// The open square beyond the ring, which those who find no room on it may stand on: short of the trees, clear of the
/// benches, the sitters who come to them and the lamp posts.
constexpr float kOpenGround = 14;
constexpr std::array kBenches{60.f, 120.f, 240.f, 300.f};
constexpr float kBenchRadius = 9;
constexpr float kBenchRoom = 2.2f;
constexpr float kLampRadius = 12.5f;
constexpr float kLampRoom = 1;
/// Kept round a real player, and off their path.
constexpr float kPersonalSpace = 1.8f;
/// Kept by somebody who sets off nearer a real player than their personal space, as they step round them.
constexpr float kSteppingRound = 1.4f;
/// Kept between two simulated players, standing or walking.
constexpr float kPassingSpace = 1.2f;
/// Kept by somebody who makes way for a real player as they pass somebody else.
constexpr float kSqueezingSpace = 0.7f;
/// The camera as the clients place it: this far behind a real player on the ground (8 m along a pitch of 10°), looking
/// over them with a view 40° high on a window 16:9 wide, which widens by this much on either side for each metre ahead.
constexpr float kCameraDistance = 7.9f;
/// The way that it looks across the square, about the vertical axis in degrees, until the player turns it.
constexpr float kCameraYaw = 300;
constexpr float kViewSpread = 0.65f;
/// Added on either side of the view, for the shoulders and the name plate of somebody at the screen's edge.
constexpr float kShoulderRoom = 0.9f;
/// Somebody less than this much farther from the camera than the player would look as big as them, or bigger.
constexpr float kBeyondThePlayer = 1.5f;
/// The strip over and behind a real player, where somebody would stand in their way.
constexpr float kViewAhead = 2.5f;
constexpr float kViewHalfWidth = 2.5f;
/// The line beyond, where somebody would stand hidden behind a real player with their name plate stacked on theirs.
constexpr float kLineOfSight = 8;
constexpr float kPlateRoom = 1.2f;
/// Name plates show this far below the camera's eye: a boy's higher than a girl's, over his taller body.
constexpr float kBoysPlateDrop = 0.85f;
constexpr float kGirlsPlateDrop = 0.95f;
/// Kept round where the camera stands, which comes nearer when scenery stands behind the player.
constexpr float kCameraRoom = 4;
/// Slower than the avatars walk, so that a walk counts for a little longer than it lasts.
constexpr float kWalkingSpeed = 1.5f;

/// How finely the ground is looked over for a way out when the tries found none, in metres out and degrees round.
constexpr float kSearchStep = 0.25f;
constexpr float kSearchTurn = 3;

/// How long somebody whose name plate covers another's, and who found no free spot on the whole ground, waits before he
/// looks it over again, in seconds: as long as the shortest rest of a stroller between strolls.
constexpr double kLookingOverAgain = 5;

constexpr int kTries = 24;
constexpr int kTriesToMakeWay = 96;
constexpr int kRoundsOfMakingWay = 3;

Vec2 Ground(const Vec3& point) {
    return {point.x, point.z};
}

Vec2 Around(float degrees, float radius) {
    return Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * radius;
}

/// Visits the spots of the ground ring by ring, from `first` metres out to `last`, and round each ring from the
/// fountain's side, until `visit` returns true.
template <class Visit>
void OverTheRings(float first, float last, Visit visit) {
    static constexpr int kTurns = [] {
        int turns = 0;
        while (turns * kSearchTurn < 360) ++turns;
        return turns;
    }();
    // The bearings round every ring, worked out once.
    static const std::array<Vec2, kTurns> kBearings = [] {
        std::array<Vec2, kTurns> bearings;
        for (int turn = 0; turn < kTurns; ++turn) bearings[turn] = Around(turn * kSearchTurn, 1);
        return bearings;
    }();
    for (int ring = 0; first + ring * kSearchStep <= last; ++ring) {
        for (const Vec2 bearing : kBearings) {
            if (visit(bearing * (first + ring * kSearchStep))) return;
        }
    }
}

/// Whether somebody may stand there without standing in the scenery or in the way of those who sit down.
bool IsOpenGround(Vec2 at) {
    if (glm::distance(at, kFountain) < kFountainRoom) return false;
    for (const float bench : kBenches) {
        if (glm::distance(at, Around(bench, kBenchRadius)) < kBenchRoom) return false;
    }
    for (int lamp = 0; lamp < 6; ++lamp) {
        if (glm::distance(at, Around(30.f + lamp * 60.f, kLampRadius)) < kLampRoom) return false;
    }
    return true;
}

/// Whether `point` lies in the near view of the camera as the clients place it behind a real player: on the screen or
/// just off its edge and not clearly beyond the player, where a dancer would look as big as them or fill the screen; by
/// the camera; or in line behind the player, hidden by them.
bool IsInNearView(const PlayerPosition& player, Vec2 point) {
    const Vec2 forward(std::sin(glm::radians(kCameraYaw)), std::cos(glm::radians(kCameraYaw)));
    const Vec2 from = point - (Ground(player.Point()) - kCameraDistance * forward);
    const float ahead = glm::dot(from, forward);
    const float aside = std::abs(forward.y * from.x - forward.x * from.y);
    if (glm::length(from) < kCameraRoom) return true;
    if (ahead < 0) return false;
    if (ahead < kCameraDistance + kBeyondThePlayer) return aside < ahead * kViewSpread + kShoulderRoom;
    if (ahead < kCameraDistance + kViewAhead) return aside < kViewHalfWidth;
    return ahead < kCameraDistance + kLineOfSight && aside < kPlateRoom;
}

/// How far `point` lies aside of the view of the camera behind `player` and ahead of the camera, in metres.
Vec2 AcrossTheView(const PlayerPosition& player, Vec2 point) {
    const Vec2 forward(std::sin(glm::radians(kCameraYaw)), std::cos(glm::radians(kCameraYaw)));
    const Vec2 from = point - (Ground(player.Point()) - kCameraDistance * forward);
    return {forward.y * from.x - forward.x * from.y, glm::dot(from, forward)};
}

float PlateDrop(SexType sex) {
    return BySex(sex, kBoysPlateDrop, kGirlsPlateDrop);
}

PlateInView PlateSeenBy(const PlayerPosition& viewer, Vec2 at, float drop) {
    const Vec2 seen = AcrossTheView(viewer, at);
    if (seen.y <= 0) return {};
    return {true, seen.x / seen.y, drop / seen.y};
}

WalkInView WalkSeenBy(const PlayerPosition& viewer, Vec2 from, Vec2 to, float drop) {
    std::array<PlateInView, kWalkSteps> plates;
    for (int step = 0; step < kWalkSteps; ++step)
        plates[step] = PlateSeenBy(viewer, glm::mix(from, to, static_cast<float>(step) / kWalkSteps), drop);
    return WalkInView(plates);
}

/// The points of a walk that are looked at, from where it sets off to where it ends.
struct WalkPoints {
    WalkPoints(Vec2 from, Vec2 to) {
        for (int step = 0; step <= kWalkSteps; ++step) {
            at[step] = glm::mix(from, to, static_cast<float>(step) / kWalkSteps);
            isOneSpot = isOneSpot && at[step] == at[0];
        }
    }

    std::array<Vec2, kWalkSteps + 1> at;
    /// Whether they all come to one spot, as they do for somebody who stays where he is.
    bool isOneSpot = true;
};

/// Whether a walk goes into the view, or ends in it. One that sets off in it may leave it.
bool CrossesTheView(const PlayerPosition& player, const WalkPoints& walk) {
    if (walk.isOneSpot) return IsInNearView(player, walk.at[0]);
    bool hasLeft = false;
    for (int step = 0; step <= kWalkSteps; ++step) {
        const bool isIn = IsInNearView(player, walk.at[step]);
        if (isIn && (hasLeft || step == kWalkSteps)) return true;
        hasLeft = hasLeft || !isIn;
    }
    return false;
}

/// How far a walk goes in the near views of the room's real players, in metres.
float WayInSight(const Room& room, Vec2 from, Vec2 to) {
    float way = 0;
    for (const Member& member : room.members) {
        if (member.IsSimulated()) continue;
        for (int step = 0; step < kWalkSteps; ++step) {
            const Vec2 at = glm::mix(from, to, (step + 0.5f) / kWalkSteps);
            if (IsInNearView(member.info.m_position, at)) way += glm::distance(from, to) / kWalkSteps;
        }
    }
    return way;
}

/// Whether a walk, as each real player's camera sees it, passes before or behind somebody whose name plate shows
/// `other` to the same cameras, with their plates over each other on the way. One that sets off so may leave.
bool PassesInLine(const std::vector<WalkInView>& walk, const PlateInView* other) {
    bool mayCover = false;
    for (size_t viewer = 0; viewer < walk.size() && !mayCover; ++viewer)
        mayCover = walk[viewer].MayCover(other[viewer]);
    if (!mayCover) return false;
    bool hasLeft = false;
    for (int step = 0; step < kWalkSteps; ++step) {
        bool isIn = false;
        for (size_t viewer = 0; viewer < walk.size() && !isIn; ++viewer)
            isIn = Cover(walk[viewer].steps[step], other[viewer]);
        if (isIn && hasLeft) return true;
        hasLeft = hasLeft || !isIn;
    }
    return false;
}

/// Whether two plates cover each other as any of the cameras sees them.
bool CoverAsSeen(const PlateInView* one, const PlateInView* other, size_t viewers) {
    for (size_t viewer = 0; viewer < viewers; ++viewer) {
        if (Cover(one[viewer], other[viewer])) return true;
    }
    return false;
}

/// Whether a walk keeps `space` from something `apart` from it; one that sets off closer may only keep its distance.
bool KeepsApart(float apart, float fromStart, float space) {
    return apart >= std::min(space, fromStart - 0.01f);
}

}  // namespace

/// The room's real players, who see the crowd, and what the rest of the crowd takes up of the ground, with where their
/// name plates show to each real player's camera.
struct Crowd::Surroundings {
    struct Other {
        Vec2 from;
        Vec2 to;
        Box way;
    };

    /// Where the name plate of the `other`th of the others shows to each of the viewers.
    const PlateInView* PlatesOf(size_t other) const { return plates.data() + other * viewers.size(); }
    /// Whether `keeps` holds for all those who stand still near the square that may lie no farther than `space` off the
    /// box: the others lie farther, by more than any rounding.
    template <class Keeps>
    bool AllStandingNear(const Box& box, float space, Keeps keeps) const {
        if (!isInColumns) {
            return std::ranges::all_of(standing, [&](const Standing& standing) { return keeps(standing.other); });
        }
        const float reach = space + Box::kRounding + kBeyondRounding;
        const Vec2 least = box.least - reach, greatest = box.greatest + reach;
        const int last = std::min(ColumnOf(greatest.x), firstColumn + static_cast<int>(columns.size()) - 2);
        for (int column = std::max(ColumnOf(least.x), firstColumn); column <= last; ++column) {
            const auto end = standing.begin() + columns[column - firstColumn + 1];
            auto at = std::ranges::lower_bound(standing.begin() + columns[column - firstColumn], end, least.y, {},
                                               [](const Standing& standing) { return standing.other.to.y; });
            for (; at != end && at->other.to.y <= greatest.y; ++at) {
                if (!keeps(at->other)) return false;
            }
        }
        return true;
    }

    /// Somebody who stands still less than the passing space from `at`, measured as a spot there is weighed against
    /// them.
    const Other* StandingCloseTo(Vec2 at) const {
        const Other* close = nullptr;
        AllStandingNear(Box(at, at), kPassingSpace, [&](const Other& other) {
            if (glm::distance(at, other.from) < kPassingSpace) close = &other;
            return !close;
        });
        return close;
    }

    /// Those who stand still are kept in columns across the square this wide, in metres, each from south to north.
    static constexpr float kColumn = 2;
    /// Far more than a float's rounding near the square.
    static constexpr float kBeyondRounding = 0.05f;
    static int ColumnOf(float x) { return static_cast<int>(std::floor(x / kColumn)); }

    struct Standing {
        int column = 0;
        Other other;
    };

    std::vector<const PlayerPosition*> viewers;
    /// The real players other than the one whose spots are weighed.
    std::vector<const PlayerPosition*> players;
    /// Everybody else, as they stand in the room, and where each one's plate shows to each viewer.
    std::vector<Other> others;
    std::vector<PlateInView> plates;
    /// The same people again: those who stand still near the square, column by column from west to east where they are
    /// looked up for many spots, and the rest.
    std::vector<Standing> standing;
    bool isInColumns = false;
    /// Where each column begins among those who stand, from the westernmost, and where the last one ends.
    int firstColumn = 0;
    std::vector<size_t> columns;
    std::vector<Other> moving;
};

Crowd::Surroundings Crowd::Gather(const Room& room, uint32_t self, bool isForManySpots) const {
    Surroundings around;
    around.others.reserve(room.members.size());
    around.standing.reserve(room.members.size());
    for (const Member& member : room.members) {
        if (member.IsSimulated()) continue;
        around.viewers.push_back(&member.info.m_position);
        if (member.Id() != self) around.players.push_back(&member.info.m_position);
    }
    around.plates.reserve(room.members.size() * around.viewers.size());
    for (const Member& member : room.members) {
        if (member.Id() == self || !member.IsSimulated()) continue;
        const Path taken = TakenBy(member);
        const Surroundings::Other& other =
            around.others.emplace_back(Ground(taken.from), Ground(taken.to), Box(Ground(taken.from), Ground(taken.to)));
        if (other.from == other.to && other.way.IsNearTheSquare()) {
            around.standing.push_back({Surroundings::ColumnOf(other.to.x), other});
        } else {
            around.moving.push_back(other);
        }
        const float drop = PlateDrop(member.info.m_nSex);
        for (const PlayerPosition* viewer : around.viewers)
            around.plates.push_back(PlateSeenBy(*viewer, other.to, drop));
    }
    // For one spot, looking at all who stand still costs less than putting them in order.
    if (!isForManySpots) return around;
    // Those who stand on one spot are measured alike: once is enough. Several stand on the spot where people arrive
    // when the square is full.
    around.isInColumns = true;
    std::ranges::sort(around.standing, {}, [](const Surroundings::Standing& standing) {
        return std::tuple(standing.column, standing.other.to.y, standing.other.to.x);
    });
    const auto [left, end] = std::ranges::unique(
        around.standing, [](const Surroundings::Standing& one, const Surroundings::Standing& other) {
            const auto bits = [](Vec2 at) {
                return std::pair(std::bit_cast<uint32_t>(at.x), std::bit_cast<uint32_t>(at.y));
            };
            return bits(one.other.to) == bits(other.other.to);
        });
    around.standing.erase(left, end);
    if (around.standing.empty()) return around;
    around.firstColumn = around.standing.front().column;
    for (size_t at = 0; at < around.standing.size();) {
        const int column = around.firstColumn + static_cast<int>(around.columns.size());
        around.columns.push_back(at);
        while (at < around.standing.size() && around.standing[at].column == column) ++at;
    }
    around.columns.push_back(around.standing.size());
    return around;
}

std::optional<Vec3> Crowd::ChooseSpot(const Room& room, uint32_t self, const std::optional<Vec3>& from) {
    return ChooseSpot(m_game.GetRandom(), room, self, from);
}

std::optional<Vec3> Crowd::ChooseSpot(Engine::Random& random, const Room& room, uint32_t self,
                                      const std::optional<Vec3>& from) {
    // Somebody in the way steps aside by the walk that is soonest out of sight, then by one that leaves the name plates
    // clear of each other, then by the shortest; anybody else strolls to the first free spot.
    const Surroundings around = Gather(room, self, true);
    const float drop = PlateDropOf(self);
    const bool isInTheWay = from && !IsClearPath(around, drop, *from, *from, kPassingSpace);
    const auto cost = [&](const Vec3& spot) {
        return std::tuple(WayInSight(room, Ground(*from), Ground(spot)), CoversAPlate(around, drop, spot),
                          glm::distance(*from, spot));
    };
    const float passing = isInTheWay ? kSqueezingSpace : kPassingSpace;
    const bool mindsPlates = !isInTheWay;
    const auto isFree = [&](const Vec3& spot) {
        return glm::distance(Ground(spot), kFountain) >= kFountainRoom &&
               IsClearPath(around, drop, spot, spot, kPassingSpace, mindsPlates) &&
               (!from || IsClearPath(around, drop, *from, spot, passing, mindsPlates));
    };
    std::optional<Vec3> chosen;
    std::optional<decltype(cost(Vec3()))> chosenCost;
    const auto weigh = [&](const Vec3& spot) {
        const auto spotCost = cost(spot);
        if (chosen && !(spotCost < *chosenCost)) return;
        chosen = spot;
        chosenCost = spotCost;
    };
    for (int i = 0; i < (isInTheWay ? kTriesToMakeWay : kTries); ++i) {
        const float bearing = glm::radians(random.Range(0.f, 360.f));
        const float radius = random.Range(kInnerRadius, isInTheWay ? kFarthestAside : kOuterRadius);
        const Vec3 spot = Vec3(std::sin(bearing), 0, std::cos(bearing)) * radius;
        if (!isFree(spot)) continue;
        if (!isInTheWay) return spot;
        weigh(spot);
    }
    if (chosen || !isInTheWay) return chosen;
    // The ways out may be few, and lie between the tries: somebody in the way looks over the whole of where he may step
    // before he stays where he is seen. One who is in the way only where his name plate covers another's, and found no
    // free spot at all there, looks it over again on a slower beat, or as soon as he or a real player has moved.
    const bool isInTheWayOfPlatesOnly = IsClearPath(around, drop, *from, *from, kPassingSpace, false);
    LookedOver lookedOver{*from, WhereThePlayersAre(room), m_game.Now() + kLookingOverAgain};
    const auto looked = m_lookedOver.find(self);
    if (isInTheWayOfPlatesOnly && looked != m_lookedOver.end() && m_game.Now() < looked->second.until &&
        looked->second.from == lookedOver.from && looked->second.players == lookedOver.players)
        return std::nullopt;
    // A spot less than the passing space from somebody who stands is taken, and the spots that follow round the ring
    // mostly lie by the same one.
    const Surroundings::Other* taker = nullptr;
    OverTheRings(kInnerRadius, kFarthestAside, [&](Vec2 at) {
        if (taker && glm::distance(at, taker->from) < kPassingSpace) return false;
        const Vec3 spot(at.x, 0, at.y);
        if (isFree(spot)) {
            weigh(spot);
        } else if (const Surroundings::Other* close = around.StandingCloseTo(at)) {
            taker = close;
        }
        return false;
    });
    if (isInTheWayOfPlatesOnly && !chosen) {
        m_lookedOver.insert_or_assign(self, std::move(lookedOver));
    } else {
        m_lookedOver.erase(self);
    }
    return chosen;
}

std::vector<uint32_t> Crowd::WhereThePlayersAre(const Room& room) {
    std::vector<uint32_t> bits;
    for (const Member& member : room.members) {
        if (member.IsSimulated()) continue;
        bits.push_back(member.Id());
        bits.push_back(std::bit_cast<uint32_t>(member.info.m_position.m_fPosX));
        bits.push_back(std::bit_cast<uint32_t>(member.info.m_position.m_fPosZ));
    }
    return bits;
}

std::optional<Vec3> Crowd::SpotFartherOut(const Room& room, uint32_t self) const {
    const Surroundings around = Gather(room, self, true);
    const float drop = PlateDropOf(self);
    for (const bool mindsPlates : {true, false}) {
        std::optional<Vec3> found;
        OverTheRings(kOuterRadius + kSearchStep, kOpenGround, [&](Vec2 at) {
            const Vec3 spot(at.x, 0, at.y);
            if (IsOpenGround(at) && IsClearPath(around, drop, spot, spot, kPassingSpace, mindsPlates)) found = spot;
            return found.has_value();
        });
        if (found) return found;
    }
    // A square so full would otherwise have everybody else who comes stand on one spot, by the player and before the
    // camera.
    return SpotWithMostRoom(around);
}

std::optional<Vec3> Crowd::SpotWithMostRoom(const Surroundings& around) {
    std::optional<Vec2> roomiest;
    float mostRoom = 0;
    OverTheRings(kInnerRadius, kOpenGround, [&](Vec2 at) {
        if (!IsOpenGround(at)) return false;
        for (const PlayerPosition* viewer : around.viewers) {
            const bool isByThePlayer = glm::distance(at, Ground(viewer->Point())) < kPersonalSpace;
            if (isByThePlayer || IsInNearView(*viewer, at)) return false;
        }
        // Only a spot with more room than the roomiest so far is measured to the end.
        float room = kPassingSpace;
        for (const Surroundings::Other& other : around.others) {
            room = std::min(room, DistanceToSegment(at, other.from, other.to));
            if (roomiest && room <= mostRoom) return false;
        }
        roomiest = at;
        mostRoom = room;
        return false;
    });
    if (!roomiest) return std::nullopt;
    return Vec3(roomiest->x, 0, roomiest->y);
}

bool Crowd::IsClear(const Room& room, uint32_t self, const Vec3& at) const {
    return IsClearPath(Gather(room, self, false), PlateDropOf(self), at, at, kPassingSpace);
}

void Crowd::Walk(uint32_t self, const Vec3& from, const Vec3& to) {
    m_walks[self] = {from, to, m_game.Now(), m_game.Now() + glm::distance(from, to) / kWalkingSpeed};
}

void Crowd::MakeWayFor(Room& room, const Member& newcomer) {
    const bool isSeen = std::ranges::any_of(
        room.members, [&](const Member& member) { return !member.IsSimulated() && member.Id() != newcomer.Id(); });
    // One who steps aside may come to stand in line with somebody who stood clear before, and one who found no spot
    // may find one at the next look.
    for (int round = 0; round < kRoundsOfMakingWay; ++round) {
        bool isClear = true;
        for (const Member& member : room.members) {
            const uint32_t self = member.Id();
            const Vec3 here = member.info.m_position.Point();
            if (!member.IsSimulated() || room.IsBusy(self) || IsClear(room, self, here)) continue;
            isClear = false;
            // Somebody whom nobody has seen yet may stand at any free spot, found with as many tries as a walk out of
            // the way has; failing that, they walk out of the way.
            std::optional<Vec3> spot;
            for (int tries = 0; !isSeen && !spot && tries < kTriesToMakeWay; tries += kTries)
                spot = ChooseSpot(m_random, room, self, std::nullopt);
            const bool walks = !spot;
            if (walks) spot = ChooseSpot(m_random, room, self, here);
            // Whoever finds no spot now tries again at their next thought.
            if (!spot) continue;
            Walk(self, walks ? here : *spot, *spot);
            const Vec3 way = *spot - here;
            const float facing = walks ? glm::degrees(std::atan2(way.x, way.z)) : member.info.m_position.m_fAngle;
            member.session->Request(GameMsg_C2S_PlayerMoveTo::Of(PlayerPosition{spot->x, spot->y, spot->z, facing}));
        }
        if (isClear) return;
    }
}

bool Crowd::CoversAPlate(const Surroundings& around, float drop, const Vec3& at) {
    std::vector<PlateInView> plates;
    for (const PlayerPosition* viewer : around.viewers) plates.push_back(PlateSeenBy(*viewer, Ground(at), drop));
    for (size_t other = 0; other < around.others.size(); ++other) {
        if (CoverAsSeen(plates.data(), around.PlatesOf(other), plates.size())) return true;
    }
    return false;
}

bool Crowd::IsClearPath(const Surroundings& around, float drop, const Vec3& from, const Vec3& to, float passing,
                        bool mindsPlates) {
    const Vec2 start = Ground(from), end = Ground(to);
    // Any of these rules out the walk: first the real players and their views, who are few.
    const WalkPoints points(start, end);
    for (const PlayerPosition* position : around.players) {
        if (CrossesTheView(*position, points)) return false;
    }
    for (const PlayerPosition* position : around.players) {
        const Vec2 player = Ground(position->Point());
        const float apart = DistanceToSegment(player, start, end);
        // Somebody who sets off nearer than the personal space may step round the player.
        const float fromStart = glm::distance(player, start);
        const float kept = fromStart < kPersonalSpace ? std::min(fromStart, kSteppingRound) : fromStart;
        if (!KeepsApart(apart, kept, kPersonalSpace)) return false;
        if (glm::distance(player, end) < kPersonalSpace) return false;
    }
    // Only those of the crowd near it are measured: the box round somebody's way shows when they keep well clear of it.
    const Box way(start, end);
    const float space = std::max(passing, kPassingSpace);
    const bool isNearTheSquare = way.IsNearTheSquare();
    const bool isStanding = start == end;
    const auto keepsApart = [&](const Surroundings::Other& other) {
        // Between somebody who stays on a spot and somebody who stands, each measure below comes to the distance
        // between the two, worked out alike: once is enough.
        if (isStanding && other.from == other.to) {
            const float apart = glm::distance(start, other.from);
            return KeepsApart(apart, apart, passing) && !(apart < kPassingSpace);
        }
        const float apart = SegmentsDistance(start, end, other.from, other.to);
        return KeepsApart(apart, DistanceToSegment(start, other.from, other.to), passing) &&
               !(DistanceToSegment(end, other.from, other.to) < kPassingSpace);
    };
    if (isNearTheSquare) {
        const bool isClear = around.AllStandingNear(way, space, [&](const Surroundings::Other& other) {
            return way.IsApart(other.way, space) || keepsApart(other);
        });
        if (!isClear) return false;
    } else {
        for (const Surroundings::Standing& standing : around.standing) {
            if (!keepsApart(standing.other)) return false;
        }
    }
    // Two walks whose boxes lie apart may still cross as rounding has it, when they lie all but along one line; not
    // when either stays on one spot.
    for (const Surroundings::Other& other : around.moving) {
        const bool isApart = isNearTheSquare && other.way.IsNearTheSquare() && way.IsApart(other.way, space) &&
                             (isStanding || other.from == other.to || !Cross(start, end, other.from, other.to));
        if (!isApart && !keepsApart(other)) return false;
    }
    if (!mindsPlates || around.viewers.empty()) return true;
    std::vector<PlateInView> ending;
    std::vector<WalkInView> walk;
    for (const PlayerPosition* viewer : around.viewers) {
        ending.push_back(PlateSeenBy(*viewer, end, drop));
        walk.push_back(WalkSeenBy(*viewer, start, end, drop));
    }
    for (size_t other = 0; other < around.others.size(); ++other) {
        const PlateInView* plates = around.PlatesOf(other);
        if (CoverAsSeen(ending.data(), plates, ending.size())) return false;
        // Somebody still under way is shown at the end of their walk long before the walk is taken to end here.
        if (PassesInLine(walk, plates)) return false;
    }
    return true;
}

float Crowd::PlateDropOf(uint32_t self) const {
    const Engine::Handle<Session> session = m_game.SessionOf(self);
    return PlateDrop(session ? session->GetRole().Section<Profile>().sex : Profile().sex);
}

Crowd::Path Crowd::TakenBy(const Member& member) const {
    const Vec3 spot = member.info.m_position.Point();
    const auto walk = m_walks.find(member.Id());
    if (walk == m_walks.end() || walk->second.until < m_game.Now()) return {spot, spot};
    // The way behind where even the slowest walker has got to is free again.
    const Path& path = walk->second;
    const auto walked = static_cast<float>((m_game.Now() - path.since) / (path.until - path.since));
    return {glm::mix(path.from, path.to, path.until > path.since ? walked : 1.f), path.to};
}

}  // namespace Sandbox
