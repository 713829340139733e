#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "data/TableSet.h"
#include "features/room/RoomMessages.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Crowd.h"
#include "sandbox/room/Room.h"
#include "scene/SceneTree.h"
#include "scene/camera/SceneCameraController.h"
#include "tests/support/Folders.h"
#include "tests/support/WorldTest.h"

namespace Sandbox {
namespace {

// In metres and seconds.
/// The server's loop steps its clock about this often.
constexpr double kTick = 0.05;
/// How fast the clients walk an avatar across the capital to where the server last put it.
constexpr float kRunningSpeed = 4;
/// After the player has arrived or moved, the crowd has this long to make way.
constexpr double kMakingWay = 8;
constexpr double kStanding = 60;

/// The scene camera as a client places it as the player arrives: behind the player along the yaw it starts from, 10°
/// above them, with the window 16:9 wide.
struct Camera {
    static constexpr float kYaw = 300;
    static constexpr float kPitch = 10;
    static constexpr float kAspect = 16.f / 9;

    explicit Camera(Vec3 player) : player(player.x, player.z) {}

    Vec2 Forward() const { return {std::sin(glm::radians(kYaw)), std::cos(glm::radians(kYaw))}; }
    Vec2 Place() const {
        return player - Forward() * (Modules::SceneCameraController::DefaultDistance * std::cos(glm::radians(kPitch)));
    }
    float Depth(Vec2 point) const { return glm::dot(point - Place(), Forward()); }
    /// Where the name plate of somebody there shows on a screen 720 pixels high, in pixels from its middle. A boy's
    /// shows higher than a girl's, over his taller body.
    Vec2 PlateOnScreen(Vec2 point, SexType sex) const {
        constexpr float kEyeHeight = 2.79f;
        const float plateHeight = sex == SexType::Boy ? 1.94f : 1.84f;
        const float pixels = 360 / std::tan(glm::radians(Modules::SceneTree::kFieldOfView / 2));
        const Vec2 from = point - Place();
        const float aside = Forward().y * from.x - Forward().x * from.y;
        return Vec2(aside, plateHeight - kEyeHeight) * (pixels / Depth(point));
    }
    static bool Cover(Vec2 plate, Vec2 other) {
        constexpr Vec2 kPlateSize(48, 18);
        const Vec2 apart = glm::abs(plate - other);
        return apart.x < kPlateSize.x && apart.y < kPlateSize.y;
    }
    /// Whether somebody there shows on the screen: any of their shoulders or of their name plate.
    bool Sees(Vec2 point) const {
        constexpr float kHalfWidth = 0.5f;
        const Vec2 from = point - Place();
        const float aside = std::abs(Forward().y * from.x - Forward().x * from.y) - kHalfWidth;
        const float spread = std::tan(glm::radians(Modules::SceneTree::kFieldOfView / 2)) * kAspect;
        return Depth(point) > 0 && aside < Depth(point) * spread;
    }

    Vec2 player;
};

/// A real player without a socket, in the capital with the crowd.
class Visitor : public Object {
public:
    explicit Visitor(Game& game, const std::string& name = "Stella") : session(game.OpenSession()) {
        session->Enter(game.CreateRole(name));
    }

    Room& Capital() const { return RoomOf(*session); }
    void MoveTo(Vec3 to, float yaw) {
        session->Request(GameMsg_C2S_PlayerMoveTo::Of(PlayerPosition{to.x, 0, to.z, yaw}));
    }
    Vec3 Where() const { return MemberOf(*session).info.m_position.Point(); }

    Handle<Session> session;
};

/// Those of the crowd whom a player who has just come in, with the camera behind her, sees where they stand: by her,
/// before the camera, or with their name plates over each other.
std::set<std::string> SeenInTheWay(const Room& room, const Camera& camera) {
    constexpr float kTooClose = 1.2f;
    std::set<std::string> seen;
    std::vector<std::pair<std::string, Vec2>> plates;
    for (const Member& member : room.members) {
        if (!member.IsSimulated()) continue;
        const Vec2 at(member.info.m_position.m_fPosX, member.info.m_position.m_fPosZ);
        const std::string& name = member.info.m_strRoleName;
        if (glm::distance(at, camera.player) < kTooClose) seen.insert(name + " stands by her");
        if (!camera.Sees(at)) continue;
        if (camera.Depth(at) < camera.Depth(camera.player) - 1) seen.insert(name + " stands before the camera");
        const Vec2 plate = camera.PlateOnScreen(at, member.info.m_nSex);
        for (const auto& [other, otherPlate] : plates) {
            if (Camera::Cover(plate, otherPlate))
                seen.insert(fmt::format("the plates of {} and {} cover", other, name));
        }
        plates.emplace_back(name, plate);
    }
    return seen;
}

class SandboxCrowd : public Testing::WorldTest, public testing::WithParamInterface<uint64_t> {
protected:
    /// Steps the server for `seconds` of ticks, walking each simulated player as a client shows them, and notes whoever
    /// a client would see standing before the player, once the crowd has had the time to make way.
    void Watch(Visitor& visitor, double seconds) {
        const Camera camera(visitor.Where());
        for (double time = 0; time < seconds; time += kTick) {
            game.Advance(kTick);
            std::vector<std::pair<std::string, Vec2>> plates;
            for (const Member& member : visitor.Capital().members) {
                if (!member.IsSimulated()) continue;
                const Vec2 target(member.info.m_position.m_fPosX, member.info.m_position.m_fPosZ);
                const auto [shown, isNew] = m_shown.try_emplace(member.Id(), target);
                const Vec2 way = target - shown->second;
                const float step = kRunningSpeed * static_cast<float>(kTick);
                shown->second = glm::length(way) <= step ? target : shown->second + glm::normalize(way) * step;
                if (time < kMakingWay || !camera.Sees(shown->second)) continue;
                plates.emplace_back(member.info.m_strRoleName, camera.PlateOnScreen(shown->second, member.info.m_nSex));
                // Somebody a little nearer than the player is as big as the player, and leaves room on the screen.
                if (camera.Depth(shown->second) < camera.Depth(camera.player) - 1) {
                    faults.insert(fmt::format("{} comes before the camera while the player stands at {:.0f}, {:.0f}",
                                              member.info.m_strRoleName, camera.player.x, camera.player.y));
                }
            }
            NotePlatesOverEachOther(plates);
        }
    }

    /// Two walkers may pass each other in the camera's eye; two whose plates cover each other for longer stand wrong.
    void NotePlatesOverEachOther(const std::vector<std::pair<std::string, Vec2>>& plates) {
        constexpr double kLongestPassing = 1.5;
        std::map<std::string, double> now;
        for (size_t i = 0; i < plates.size(); ++i) {
            for (size_t j = i + 1; j < plates.size(); ++j) {
                if (!Camera::Cover(plates[i].second, plates[j].second)) continue;
                const std::string pair =
                    fmt::format("the plates of {} and {} cover each other", plates[i].first, plates[j].first);
                now[pair] = m_covering[pair] + kTick;
                if (now[pair] > kLongestPassing) faults.insert(pair);
            }
        }
        m_covering = std::move(now);
    }

    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    Game game{{}, 1'800'000'000, Random(GetParam())};
    std::set<std::string> faults;

private:
    std::map<uint32_t, Vec2> m_shown;
    /// How long each pair's plates have covered each other.
    std::map<std::string, double> m_covering;
};

TEST_P(SandboxCrowd, KeepsOutOfTheNearViewOfTheCameraAsThePlayerStandsAndMoves) {
    Visitor stella(game);
    Watch(stella, kStanding);
    EXPECT_GE(std::ranges::count_if(stella.Capital().members, &Member::IsSimulated), 4);

    // Across the square, facing the camera, and to its edge facing away.
    const std::array<std::pair<Vec3, float>, 3> moves{{{{3, 0, 2}, 120}, {{-4, 0, -3}, 300}, {{1, 0, 6}, 30}}};
    for (const auto& [to, yaw] : moves) {
        stella.MoveTo(to, yaw);
        Watch(stella, kStanding);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_P(SandboxCrowd, StandsClearOfTheFirstPlayerAsSheComesIn) {
    // The crowd is there before the first player comes in, and nobody has seen it: she finds it clear of her at once.
    Visitor stella(game);
    EXPECT_THAT(SeenInTheWay(stella.Capital(), Camera(stella.Where())), testing::IsEmpty());
    Watch(stella, kStanding);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SandboxCrowd, testing::Range<uint64_t>(1, 21));

class PlacedCrowd : public Testing::WorldTest {
protected:
    Session& Stroller(const std::string& name, SexType sex) {
        Session& session = game.OpenSession();
        session.Enter(SimulatedRoleNamed(game, name, sex));
        return session;
    }
    static void StandAt(Session& session, Vec2 spot) { MemberOf(session).info.m_position = {spot.x, 0, spot.y, 0}; }

    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    Game game{{}, 1'800'000'000, Random(1)};
};

TEST_F(PlacedCrowd, NobodyMayStandWhereTheirPlateCoversAnothersBeforeThePlayersCamera) {
    game.State<Company>().isExpected = false;
    Visitor stella(game);
    const Camera camera(stella.Where());
    std::map<SexType, std::array<Session*, 2>> strollers;
    for (const SexType sex : {SexType::Girl, SexType::Boy}) {
        const std::string name = sex == SexType::Girl ? "Mika" : "Ren";
        strollers[sex] = {&Stroller(name, sex), &Stroller(name + "2", sex)};
    }
    // The spots of the square before the camera, with where a girl's or a boy's plate there shows, across the screen.
    struct Seen {
        Vec2 spot;
        Vec2 plate;
    };
    std::map<SexType, std::vector<Seen>> seen;
    for (float x = -9; x <= 9; x += 0.25f) {
        for (float z = -9; z <= 9; z += 0.25f) {
            const Vec2 spot(x, z);
            if (glm::length(spot) > 9 || camera.Depth(spot) <= 0) continue;
            for (const SexType sex : {SexType::Girl, SexType::Boy})
                seen[sex].push_back({spot, camera.PlateOnScreen(spot, sex)});
        }
    }
    for (auto& [sex, spots] : seen) std::ranges::sort(spots, {}, [](const Seen& at) { return at.plate.x; });

    // Those who are not looked at stand far off to either side.
    const Vec2 across(camera.Forward().y, -camera.Forward().x);
    for (const auto& [one, other] :
         {std::pair(SexType::Girl, SexType::Boy), {SexType::Girl, SexType::Girl}, {SexType::Boy, SexType::Boy}}) {
        Session& first = *strollers[one][0];
        Session& second = *strollers[other][one == other ? 1 : 0];
        float side = 60;
        for (auto& [sex, pair] : strollers) {
            for (Session* session : pair) {
                if (session != &first && session != &second) StandAt(*session, across * (side *= -2));
            }
        }
        std::set<std::string> faults;
        for (const Seen& a : seen[one]) {
            const auto near =
                std::ranges::lower_bound(seen[other], a.plate.x - 48, {}, [](const Seen& at) { return at.plate.x; });
            for (auto b = near; b != seen[other].end() && b->plate.x < a.plate.x + 48; ++b) {
                if (b->spot == a.spot || !Camera::Cover(a.plate, b->plate)) continue;
                StandAt(first, a.spot);
                StandAt(second, b->spot);
                for (Session* stroller : {&first, &second}) {
                    const Vec3 at = MemberOf(*stroller).info.m_position.Point();
                    if (!game.State<Crowd>().IsClear(stella.Capital(), stroller->GetRole().id, at)) continue;
                    faults.insert(fmt::format("{} at {}, {} beside {} at {}, {}", EnumName(one), a.spot.x, a.spot.y,
                                              EnumName(other), b->spot.x, b->spot.y));
                }
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << faults.size();
    }
}

TEST_F(PlacedCrowd, TwoMayStandWhereTheirPlatesShowALittleMoreThanAPlatesWidthApartBeforeThePlayersCamera) {
    game.State<Company>().isExpected = false;
    Visitor stella(game);
    const Camera camera(stella.Where());
    Session& mika = Stroller("Mika", SexType::Girl);
    Session& jules = Stroller("Jules", SexType::Boy);
    const auto isClear = [&](Session& session) {
        return game.State<Crowd>().IsClear(stella.Capital(), session.GetRole().id,
                                           MemberOf(session).info.m_position.Point());
    };
    // The spots of the square on the screen where each may stand while the other is far off to the side.
    const Vec2 farOff = 60.f * Vec2(camera.Forward().y, -camera.Forward().x);
    std::vector<Vec2> mikas, juleses;
    for (float x = -9; x <= 9; x += 0.5f) {
        for (float z = -9; z <= 9; z += 0.5f) {
            const Vec2 spot(x, z);
            if (glm::length(spot) > 9 || !camera.Sees(spot)) continue;
            for (auto [one, other, spots] : {std::tuple(&mika, &jules, &mikas), {&jules, &mika, &juleses}}) {
                StandAt(*other, farOff);
                StandAt(*one, spot);
                if (isClear(*one)) spots->push_back(spot);
            }
        }
    }
    // Side by side at one height on the screen, their plates between a third and two thirds of a plate's width clear
    // of each other.
    std::set<std::string> refused;
    int pairs = 0;
    for (const Vec2 girl : mikas) {
        for (const Vec2 boy : juleses) {
            const Vec2 apart =
                glm::abs(camera.PlateOnScreen(girl, SexType::Girl) - camera.PlateOnScreen(boy, SexType::Boy));
            if (apart.x < 64 || apart.x >= 80 || apart.y >= 18 || glm::distance(girl, boy) < 2) continue;
            ++pairs;
            StandAt(mika, girl);
            StandAt(jules, boy);
            if (!isClear(mika) || !isClear(jules))
                refused.insert(fmt::format("{}, {} beside {}, {}", girl.x, girl.y, boy.x, boy.y));
        }
    }
    EXPECT_GT(pairs, 100);
    EXPECT_THAT(refused, testing::IsEmpty()) << refused.size() << " of " << pairs;
}

TEST_F(PlacedCrowd, SomebodyThePlayerWalksUpToStepsRoundHerOutOfTheCamerasView) {
    game.State<Company>().isExpected = false;
    Visitor stella(game);
    stella.MoveTo({3, 0, 2}, 120);
    // Mika stands close by, between Stella and the camera, which is east of them; out of its view lie the spots beyond
    // Stella, a few of which Jules takes.
    Session& mika = Stroller("Mika", SexType::Girl);
    Session& jules = Stroller("Jules", SexType::Boy);
    StandAt(mika, {4.61f, 2.76f});
    StandAt(jules, {2.78f, 6.36f});
    Crowd& crowd = game.State<Crowd>();
    const Vec3 here = MemberOf(mika).info.m_position.Point();
    ASSERT_FALSE(crowd.IsClear(stella.Capital(), mika.GetRole().id, here));
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::optional<Vec3> spot = crowd.ChooseSpot(stella.Capital(), mika.GetRole().id, here);
        ASSERT_TRUE(spot) << "attempt " << attempt;
        // Nearest point of the walk to Stella.
        const Vec2 from(here.x, here.z), way = Vec2(spot->x, spot->z) - from, player(3, 2);
        const float along = std::clamp(glm::dot(player - from, way) / glm::dot(way, way), 0.f, 1.f);
        EXPECT_GT(glm::distance(player, from + along * way), 1.2f) << "she walks into Stella";
    }
}

TEST_F(PlacedCrowd, SomebodyInTheWayOfAPlayerFindsAWayOutWhereOthersLeaveOnlyAFew) {
    game.State<Company>().isExpected = false;
    Visitor stella(game);
    stella.MoveTo({3, 0, 2}, 120);
    Visitor luna(game, "Luna");
    // As the crowd once stood when Luna came in: Mika before her camera, where nearly every walk off crosses Stella's
    // view, ends in one of the two, or comes too near somebody else.
    const std::array<std::tuple<std::string, SexType, Vec2>, 6> crowd{{{"Mika", SexType::Girl, {1.42f, 4.39f}},
                                                                       {"Coco", SexType::Girl, {2.60f, 5.49f}},
                                                                       {"Jules", SexType::Boy, {-1.74f, -4.91f}},
                                                                       {"Ren", SexType::Boy, {-2.92f, -2.23f}},
                                                                       {"Poppy", SexType::Girl, {2.63f, -4.69f}},
                                                                       {"Theo", SexType::Boy, {-2.84f, 1.22f}}}};
    std::vector<Session*> strollers;
    for (const auto& [name, sex, spot] : crowd) {
        strollers.push_back(&Stroller(name, sex));
        StandAt(*strollers.back(), spot);
    }
    Session& mika = *strollers.front();
    const uint32_t self = mika.GetRole().id;
    const Vec3 here = MemberOf(mika).info.m_position.Point();
    ASSERT_FALSE(game.State<Crowd>().IsClear(luna.Capital(), self, here));
    const std::array<Camera, 2> cameras{Camera(stella.Where()), Camera(luna.Where())};
    int ways = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::optional<Vec3> spot = game.State<Crowd>().ChooseSpot(luna.Capital(), self, here);
        if (!spot) continue;
        ++ways;
        for (const Camera& camera : cameras) {
            const Vec2 at(spot->x, spot->z);
            EXPECT_GT(glm::distance(at, camera.player), 1.2f) << "attempt " << attempt;
            EXPECT_FALSE(camera.Sees(at) && camera.Depth(at) < camera.Depth(camera.player) + 1)
                << "attempt " << attempt;
        }
    }
    EXPECT_EQ(ways, 20);
}

TEST_F(PlacedCrowd, AStrollerWalksNotPastSomebodyWhoStandsOrIsOnTheWayWhereTheirPlatesShowOverEachOther) {
    game.State<Company>().isExpected = false;
    Visitor stella(game);
    const Camera camera(stella.Where());
    // Mika stands beyond Stella and to one side of her; Jules nearer and farther to that side, where their plates show
    // well apart, and many of the spots beyond lie across Mika's from him.
    const Vec2 across(camera.Forward().y, -camera.Forward().x);
    const Vec2 mikasSpot = camera.player + 4.f * camera.Forward() + 2.5f * across;
    const Vec2 julesSpot = camera.player + 2.f * camera.Forward() + 4.5f * across;
    Session& mika = Stroller("Mika", SexType::Girl);
    Session& jules = Stroller("Jules", SexType::Boy);
    StandAt(mika, mikasSpot);
    StandAt(jules, julesSpot);
    Crowd& crowd = game.State<Crowd>();
    const Vec3 here = MemberOf(jules).info.m_position.Point();
    const Vec2 mikasPlate = camera.PlateOnScreen(mikasSpot, SexType::Girl);
    // Then Mika has only set off to that spot from farther off; the clients show her there well before the server
    // takes her walk to end.
    for (const bool isOnTheWay : {false, true}) {
        SCOPED_TRACE(isOnTheWay ? "on the way" : "standing");
        const Vec2 mikasStart = mikasSpot + 3.f * camera.Forward();
        if (isOnTheWay) crowd.Walk(mika.GetRole().id, {mikasStart.x, 0, mikasStart.y}, {mikasSpot.x, 0, mikasSpot.y});
        ASSERT_TRUE(crowd.IsClear(stella.Capital(), jules.GetRole().id, here));
        ASSERT_TRUE(crowd.IsClear(stella.Capital(), mika.GetRole().id, MemberOf(mika).info.m_position.Point()));
        std::set<std::string> faults;
        int walks = 0;
        for (int attempt = 0; attempt < 500; ++attempt) {
            const std::optional<Vec3> spot = crowd.ChooseSpot(stella.Capital(), jules.GetRole().id, here);
            if (!spot) continue;
            ++walks;
            constexpr int kSteps = 40;
            for (int step = 0; step <= kSteps; ++step) {
                const Vec2 at = glm::mix(julesSpot, Vec2(spot->x, spot->z), static_cast<float>(step) / kSteps);
                if (camera.Sees(at) && Camera::Cover(camera.PlateOnScreen(at, SexType::Boy), mikasPlate)) {
                    faults.insert(fmt::format("{:.2f}, {:.2f}", spot->x, spot->z));
                    break;
                }
            }
        }
        EXPECT_GT(walks, 250);
        EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " walks of " << walks;
    }
}

TEST_F(PlacedCrowd, SomebodyWhoStandsOnAnothersSpotWhereNoPlayerLooksStepsAside) {
    game.State<Company>().isExpected = false;
    Session& mika = Stroller("Mika", SexType::Girl);
    Session& jules = Stroller("Jules", SexType::Boy);
    StandAt(mika, {4, 1});
    StandAt(jules, {4, 1});
    Room& square = RoomOf(mika);
    ASSERT_EQ(&square, &RoomOf(jules));
    const Vec3 here = MemberOf(mika).info.m_position.Point();
    ASSERT_FALSE(game.State<Crowd>().IsClear(square, mika.GetRole().id, here));
    const std::optional<Vec3> spot = game.State<Crowd>().ChooseSpot(square, mika.GetRole().id, here);
    ASSERT_TRUE(spot);
    EXPECT_GE(glm::distance(*spot, here), 1.2f);
}

/// Strollers come into Stella's capital until it holds `crowd`.
void FillCapital(Game& game, Room& capital, size_t crowd) {
    capital.cityCapacity = static_cast<uint16_t>(crowd);
    Company& company = game.State<Company>();
    for (size_t i = capital.members.size(); i < crowd; ++i)
        company.AddStroller(fmt::format("Walker {}", i), i % 2 ? SexType::Boy : SexType::Girl);
    ASSERT_EQ(capital.members.size(), crowd);
}

Vec2 GroundOf(const Member& member) {
    return {member.info.m_position.m_fPosX, member.info.m_position.m_fPosZ};
}

TEST(CrowdTest, ACapitalFilledFarBeyondTheRingStandsApartOnTheOpenSquare) {
    // Far more than the ring holds come in while Stella is there: those who find no room on it stand farther out on the
    // square, apart from everybody and out of the scenery, and none on the spot where players arrive.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    constexpr size_t kCrowd = 200;
    constexpr float kPassing = 1.2f;
    constexpr Vec2 kFountain(0, 10);
    for (const uint64_t seed : {1, 2}) {
        Game game{{}, 1'800'000'000, Random(seed)};
        Visitor stella(game);
        Room& capital = stella.Capital();
        FillCapital(game, capital, kCrowd);

        std::vector<std::string> faults;
        for (size_t i = 0; i < capital.members.size(); ++i) {
            const Member& one = capital.members[i];
            if (!one.IsSimulated()) continue;
            const Vec2 at = GroundOf(one);
            if (glm::length(at) > 14.01f || glm::distance(at, kFountain) < 4.5f)
                faults.push_back(fmt::format("{} stands off the open square at {:.1f}, {:.1f}", i, at.x, at.y));
            for (size_t j = i + 1; j < capital.members.size(); ++j) {
                if (glm::distance(at, GroundOf(capital.members[j])) < kPassing)
                    faults.push_back(fmt::format("{} and {} stand together", i, j));
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << "seed " << seed << ", " << faults.size() << " faults";
    }
}

TEST(CrowdTest, ACapitalFilledBeyondWhatTheOpenSquareKeepsApartSpreadsOverItOutOfThePlayersNearView) {
    // The open square keeps some 220 apart. Those who come after stand where they find the most room, closer than the
    // passing space, and still out of Stella's near view and off her spot, where they once stood all on one spot beside
    // her, before the camera.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    constexpr size_t kCrowd = 300;
    constexpr float kSqueezed = 0.6f;
    constexpr float kPersonalSpace = 1.8f;
    Game game{{}, 1'800'000'000, Random(1)};
    Visitor stella(game);
    Room& capital = stella.Capital();
    FillCapital(game, capital, kCrowd);

    const Camera camera(stella.Where());
    std::vector<std::string> faults;
    for (size_t i = 0; i < capital.members.size(); ++i) {
        const Member& one = capital.members[i];
        if (!one.IsSimulated()) continue;
        const Vec2 at = GroundOf(one);
        if (glm::length(at) > 14.01f)
            faults.push_back(fmt::format("{} stands off the open square at {:.1f}, {:.1f}", i, at.x, at.y));
        const bool isBeforeTheCamera = camera.Sees(at) && camera.Depth(at) < camera.Depth(camera.player) + 1;
        if (glm::distance(at, camera.player) < kPersonalSpace || isBeforeTheCamera)
            faults.push_back(fmt::format("{} stands in Stella's near view at {:.1f}, {:.1f}", i, at.x, at.y));
        for (size_t j = i + 1; j < capital.members.size(); ++j) {
            if (glm::distance(at, GroundOf(capital.members[j])) < kSqueezed)
                faults.push_back(fmt::format("{} and {} stand together", i, j));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " faults";
}

TEST(CrowdTest, ThoseInTheWayOfAPlayerWhoComesInWhereOthersHaveSeenThemWalkOffAtOnce) {
    // Each time the crowd has settled round Stella away from where players arrive, Luna comes in there. Those in her
    // way walk off at once, and she is shown them at the end of their walks; now and then two who step aside end with
    // their plates over each other, or one is hemmed in, with no free spot that a walk clear of Stella's view reaches,
    // until their next thought, when the walks under way have gone on.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    constexpr int kArrivals = 40;
    std::vector<std::string> inTheWay;
    for (uint64_t seed = 1; seed <= kArrivals; ++seed) {
        Game game{{}, 1'800'000'000, Random(seed)};
        Visitor stella(game);
        stella.MoveTo({3, 0, 2}, 120);
        for (double time = 0; time < kStanding; time += kTick) game.Advance(kTick);
        Visitor luna(game, "Luna");
        ASSERT_EQ(&luna.Capital(), &stella.Capital());
        for (const std::string& seen : SeenInTheWay(luna.Capital(), Camera(luna.Where())))
            inTheWay.push_back(fmt::format("seed {}: {}", seed, seen));
    }
    EXPECT_LE(inTheWay.size(), kArrivals / 20) << testing::PrintToString(inTheWay);
}

/// A real player without a socket who notes the kinds of the messages sent to her, in their order.
class Listener : public Object {
public:
    Listener(Game& game, const std::string& name) : session(game.OpenSession()) {
        session.onSend.Add(Bind(this, [this](const GameMsgBase& message) { heard.push_back(message.MsgId()); }));
        session.Enter(game.CreateRole(name));
    }

    Session& session;
    std::vector<uint16_t> heard;
};

TEST(CrowdTest, ThoseWhoMakeWayForAPlayerComingInAreToldHerOnlyInTheRoomThatSheIsSent) {
    // The crowd's steps aside as Luna comes in are in the room that she is sent; a step that came before it would name
    // somebody whom her client does not know yet. Stella, who was there, sees each step.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    constexpr int kArrivals = 20;
    int stepsAside = 0;
    for (uint64_t seed = 1; seed <= kArrivals; ++seed) {
        Game game{{}, 1'800'000'000, Random(seed)};
        Visitor stella(game);
        stella.MoveTo({3, 0, 2}, 120);
        for (double time = 0; time < kStanding; time += kTick) game.Advance(kTick);
        Listener stellaHears(game, "Mira");
        Listener luna(game, "Luna");
        const auto room = std::ranges::find(luna.heard, GameMsg_S2C_CreateRoomSuc::kId);
        ASSERT_NE(room, luna.heard.end());
        EXPECT_EQ(std::count(luna.heard.begin(), room, GameMsg_S2C_NotifyPlayerMoveTo::kId), 0) << "seed " << seed;
        stepsAside += static_cast<int>(std::ranges::count(stellaHears.heard, GameMsg_S2C_NotifyPlayerMoveTo::kId));
    }
    EXPECT_GT(stepsAside, 0) << "nobody stood in the way of the players who came in";
}

}  // namespace
}  // namespace Sandbox
