/// Where the simulated players of a city stand and walk: on the ring of the square, apart from each other, off the
/// paths to anybody and out of the near view of the camera behind a real player, where they would fill the screen or
/// hide behind the player. `game.State<Crowd>()`.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Random.h"
#include "sandbox/room/Room.h"

namespace Sandbox {

class Crowd {
public:
    /// Its own random source starts from where the game's stands, and draws nothing from it.
    explicit Crowd(Game& game) : m_game(game), m_random(Engine::Random(game.GetRandom()).Next()) {}

    /// A spot that `self` may walk to from `from`, or arrive at without a walk; none when every spot tried was taken.
    /// Somebody who stands in the way takes the walk that leaves sight soonest, and has none only when no spot that he
    /// may step to is free.
    std::optional<Vec3> ChooseSpot(const Room& room, uint32_t self, const std::optional<Vec3>& from);
    /// A spot for `self` to arrive at when the ring has no room: the first free one on the open square farther out,
    /// ring by ring and round each from the fountain's side, off the benches and lamp posts. Plates may cover each
    /// other there when no spot keeps them clear, and when the open square keeps nobody apart any more, the spot of it
    /// that leaves the most room, out of the real players' near views. None only when those views cover all of it.
    std::optional<Vec3> SpotFartherOut(const Room& room, uint32_t self) const;
    /// Whether `self` may stay where it stands.
    bool IsClear(const Room& room, uint32_t self, const Vec3& at) const;
    /// Records a walk that `self` sets off on now.
    void Walk(uint32_t self, const Vec3& from, const Vec3& to);
    /// Moves those of the crowd whom a real player's arrival puts in the way, before the player is shown where they
    /// stand: where no other real player has seen them yet, straight to a free spot, else by a walk out of the way.
    /// Draws from the crowd's own random source, so that what the rest of the game draws stays as it was.
    void MakeWayFor(Room& room, const Member& newcomer);

private:
    struct Surroundings;

    std::optional<Vec3> ChooseSpot(Engine::Random& random, const Room& room, uint32_t self,
                                   const std::optional<Vec3>& from);

    struct Path {
        Vec3 from;
        Vec3 to;
        double since = 0;
        double until = 0;
    };

    /// What the spots and walks of `self` are weighed against, gathered once for the many that one choice weighs, or
    /// for one spot.
    Surroundings Gather(const Room& room, uint32_t self, bool isForManySpots) const;
    /// Whether a walk keeps clear of the room's real players and their views, and `passing` from everybody else; with
    /// `mindsPlates`, also whether it ends where the name plate of `self`, `drop` below the camera's eye, would cover
    /// another's, or passes somebody who stands, or the end of somebody's walk, with the plates over each other on the
    /// way.
    static bool IsClearPath(const Surroundings& around, float drop, const Vec3& from, const Vec3& to, float passing,
                            bool mindsPlates = true);
    /// The spot of the open square that lies farthest from everybody else and clear of the real players, out of their
    /// near views.
    static std::optional<Vec3> SpotWithMostRoom(const Surroundings& around);
    /// Whether a name plate there, `drop` below the camera's eye, would cover that of somebody else, as a real player's
    /// camera sees them.
    static bool CoversAPlate(const Surroundings& around, float drop, const Vec3& at);
    /// How far below the camera's eye the name plate of `self` shows.
    float PlateDropOf(uint32_t self) const;
    /// Who the room's real players are and where they stand, bit for bit.
    static std::vector<uint32_t> WhereThePlayersAre(const Room& room);
    /// What somebody takes up of the ground: the rest of a walk until it ends, then the spot.
    Path TakenBy(const Member& member) const;

    Game& m_game;
    Engine::Random m_random;
    std::unordered_map<uint32_t, Path> m_walks;
    struct LookedOver {
        Vec3 from;
        std::vector<uint32_t> players;
        double until = 0;
    };
    /// Those whose name plates cover others' and who found no free spot on the whole ground: where they and the real
    /// players stood as they looked, and until when they may wait before they look again.
    std::unordered_map<uint32_t, LookedOver> m_lookedOver;
};

}  // namespace Sandbox
