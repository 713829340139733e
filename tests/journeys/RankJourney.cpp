// The rankings against the sandbox's own players: every board by day and by month, paging, and the hall of the
// leaders on their turning platforms.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "character/Player.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "features/rank/ClientRank.h"
#include "features/rank/RankEvents.h"
#include "features/rank/RankMessages.h"
#include "features/rank/TotalRankCtrl.h"
#include "features/rank/ui/UI_RankWnd.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/vip/Vip.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/PlatesOverInterface.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "ui/billboard/InterfaceCover.h"
#include "ui/billboard/PlayerRankBillboard.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using enum ERankingType;
using testing::IsEmpty;

/// A hall with a leader of each of the five rankings, the player among them, and more spenders than a page holds.
void Leads(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::AddRankScore(game, role, ERankingType_GiftValue, 9000);
    game.CreateRole("Vera").Section<Sandbox::Vip>().growth = 1200;
    Sandbox::Role& founder = game.CreateRole("Cleo");
    Sandbox::FoundClub(game, founder, "Starlight", "");
    game.GetStore().Section<Sandbox::Clubs>().Of(founder.id)->info.m_nVillaExp = 3000;
    for (int i = 0; i < 24; ++i) {
        Sandbox::Role& fan = game.CreateRole("Fan" + std::to_string(i));
        Sandbox::AddRankScore(game, fan, ERankingType_Gem, 100 + uint32_t(i) * 10);
    }
}

bool HallHasLoaded() {
    const auto& platforms = UI::TotalRankCtrl::Instance().Platforms();
    return !platforms.empty() && std::ranges::all_of(platforms, [](const auto& platform) {
        return platform && platform->IsLoadModelComplete();
    });
}

/// The ranks window opened, once the leaders of its hall have loaded.
void OpenTheHall(Journey& journey) {
    UI::UI_RankWnd::CreateWnd();
    journey.WaitFor("ui_rank");
    journey.WaitUntil(HallHasLoaded);
}

/// The ring that carries the platforms.
Engine::Node& Ring() {
    return *UI::TotalRankCtrl::Instance().Root()->Find("PlatformRoot");
}

/// Degrees that the ring has turned about its vertical axis, from its rotation, which turns about that axis alone.
float RingDegrees() {
    const Engine::Quat& turn = Ring().LocalRotation();
    return glm::degrees(2 * std::atan2(turn.y, turn.w));
}

/// From `before` to `after`, the shorter way round.
float Turned(float before, float after) {
    return std::remainder(after - before, 360.0f);
}

// The platforms stand on a ring at equal steps from +x towards +z. A drag turns the ring by half a degree for each
// unit of its horizontal movement, against the finger, and the ring holds still under the finger; once the finger
// lifts, it turns by itself again at 10 degrees a second.
TEST_F(Journey, RankHallRingStandsAtEqualStepsAndFollowsTheFinger) {
    LogIn(Leads);
    OpenTheHall(*this);
    const size_t count = Clients().CRank().CurrRankData().generalItemDataDic.size();
    ASSERT_EQ(count, 5u);
    const float radius = glm::length(Ring().Find("Platform_0")->LocalPosition());
    ASSERT_GT(radius, 0);
    for (size_t i = 0; i < count; ++i) {
        const Engine::Vec3 at = Ring().Find("Platform_" + std::to_string(i))->LocalPosition();
        EXPECT_NEAR(glm::length(at), radius, 1e-3f) << i;
        EXPECT_NEAR(at.y, 0, 1e-4f) << i;
        const float degrees = glm::degrees(std::atan2(at.z, at.x));
        EXPECT_NEAR(Turned(360.0f / float(count) * float(i), degrees), 0, 0.01f) << i;
    }

    float before = RingDegrees();
    StepSeconds(1);
    EXPECT_NEAR(Turned(before, RingDegrees()), 10, 0.5f) << "by itself";

    float dragged = 0;
    Events().Subscribe<Event::TotalRankDragEventArgs>(
        Unowned([&dragged](const Event::TotalRankDragEventArgs& event) { dragged += event.DeltaPos.x; }));
    before = RingDegrees();
    Drag("ui_rank/totalDrag", {-120, 0});
    ASSERT_LT(dragged, 0);
    EXPECT_NEAR(Turned(before, RingDegrees()), -0.5f * dragged, 0.5f) << "the finger's turn, and nothing of its own";

    before = RingDegrees();
    StepSeconds(1);
    EXPECT_NEAR(Turned(before, RingDegrees()), 10, 0.5f) << "by itself again";
}

/// Each leader whom the hall's camera shows without their plate in full sight over them, naming them, as "Vera (VIP
/// Ranking) at (420, 388): 'Vera' at alpha 0.02".
std::vector<std::string> LeadersWithoutTheirNames() {
    const Engine::Camera& camera = *UI::TotalRankCtrl::Instance().StageCam();
    const Engine::Vec2 screen = camera.PixelSize();
    std::vector<std::string> found;
    for (const auto& [type, leader] : Clients().CRank().CurrRankData().generalItemDataDic) {
        const Engine::Vec3 at = camera.WorldToScreen(leader->character()->ModelRoot()->Position());
        if (at.z <= 0 || at.x < 0 || at.x > screen.x || at.y < 0 || at.y > screen.y) continue;
        const std::string& name = leader->rankInfo.m_aPlayerInfo.m_strRoleName;
        const Engine::Label* shown =
            leader->billboard_Player
                ? leader->billboard_Player->GetNode().FindDescendant("labName")->GetComponent<Engine::Label>().Get()
                : nullptr;
        if (shown && shown->GetNode().IsActiveInWorld() && shown->FinalAlpha() >= 0.95f && shown->PlainText() == name)
            continue;
        found.push_back(fmt::format("{} ({}) at ({:.0f}, {:.0f}): {}", name,
                                    Utility::LocalizationText::GetRankTypeText(type), at.x, at.y,
                                    shown ? fmt::format("'{}' at alpha {:.2f}", shown->PlainText(), shown->FinalAlpha())
                                          : std::string("no plate")));
    }
    return found;
}

/// Whether a leader's plate is fading in or out: one whose place a swaying leader takes fades across to another.
bool APlateFades() {
    for (const auto& [type, leader] : Clients().CRank().CurrRankData().generalItemDataDic) {
        const Engine::Node* name =
            leader->billboard_Player ? leader->billboard_Player->GetNode().FindDescendant("labName").Get() : nullptr;
        if (!name || !name->IsActiveInWorld()) continue;
        const float alpha = name->GetComponent<Engine::Label>()->FinalAlpha();
        if (alpha > 0.02f && alpha < 0.98f) return true;
    }
    return false;
}

/// Where a leader's avatar is drawn on the screen: the rectangle round its skins' vertices, as their bones place them;
/// with `faceOnly`, round those that the head bone itself moves most, not the hair that swings from it.
std::optional<Engine::Rect> AvatarRect(const Engine::Node& model, const Engine::Camera& camera, bool faceOnly = false) {
    const Engine::Handle<Engine::Node> head = model.FindDescendant("Bip001 Head");
    if (faceOnly && !head) return std::nullopt;
    Engine::Vec2 low(std::numeric_limits<float>::max());
    Engine::Vec2 high = -low;
    for (Engine::SkinnedMeshRenderer* skin : model.GetComponentsInTree<Engine::SkinnedMeshRenderer>()) {
        if (!skin->IsEnabled() || !skin->mesh) continue;
        const Engine::Mesh& mesh = skin->ShapedMesh();
        const bool followsBones = !skin->bones.empty() && mesh.skin.size() == mesh.vertices.size();
        if (faceOnly && !followsBones) continue;
        const std::span<const Engine::AffineRows> pose =
            followsBones ? skin->Pose() : std::span<const Engine::AffineRows>();
        std::vector<bool> ofTheHead(skin->bones.size());
        for (size_t bone = 0; faceOnly && bone < skin->bones.size(); ++bone)
            ofTheHead[bone] = skin->bones[bone] == head;
        for (size_t index = 0; index < mesh.vertices.size(); ++index) {
            if (faceOnly) {
                const Engine::SkinWeights& weights = mesh.skin[index];
                int most = 0;
                for (int k = 1; k < 4; ++k) most = weights.weights[k] > weights.weights[most] ? k : most;
                const size_t joint = weights.joints[size_t(most)];
                if (joint >= ofTheHead.size() || !ofTheHead[joint]) continue;
            }
            const Engine::Vec4 vertex(mesh.vertices[index].position, 1);
            Engine::Vec3 world(0);
            if (followsBones) {
                const Engine::SkinWeights& weights = mesh.skin[index];
                for (int k = 0; k < 4; ++k) {
                    const Engine::AffineRows& rows = pose[weights.joints[k]];
                    world += weights.weights[k] * Engine::Vec3(glm::dot(rows[0], vertex), glm::dot(rows[1], vertex),
                                                               glm::dot(rows[2], vertex));
                }
            } else {
                world = Engine::Vec3(skin->GetNode().WorldMatrix() * vertex);
            }
            const Engine::Vec3 pixel = camera.WorldToScreen(world);
            if (pixel.z <= 0) continue;
            low = glm::min(low, Engine::Vec2(pixel));
            high = glm::max(high, Engine::Vec2(pixel));
        }
    }
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Engine::Rect::FromCorners(low, high);
}

/// Whether two rectangles on the screen share more than an edge.
bool Meet(const Engine::Rect& one, const Engine::Rect& other) {
    constexpr float kTouching = 2;
    const Engine::Vec2 shared = glm::min(one.Max(), other.Max()) - glm::max(one.Min(), other.Min());
    return shared.x > kTouching && shared.y > kTouching;
}

/// A leader of the hall as its camera shows them.
struct SeenLeader {
    std::string name;
    float distance = 0;
    /// Where the plate is seen, in full sight; where it hangs from, over the leader; and where it would be seen
    /// standing there.
    std::optional<Engine::Rect> plate;
    std::optional<Engine::Vec2> point;
    std::optional<Engine::Rect> hangs;
    /// The avatar, and the face, from the skins' vertices; and the avatar as the game measures it, from its bones.
    std::optional<Engine::Rect> avatar;
    std::optional<Engine::Rect> face;
    std::optional<Engine::Rect> bones;
};

std::vector<SeenLeader> SeenLeaders() {
    const Engine::Camera& camera = *UI::TotalRankCtrl::Instance().StageCam();
    const Engine::Vec3 eye = camera.GetNode().Position();
    const UI::Billboard::View view{camera.ViewProjection(), camera.PixelSize()};
    std::vector<SeenLeader> seen;
    for (const auto& [type, leader] : Clients().CRank().CurrRankData().generalItemDataDic) {
        const Engine::Node& model = *leader->character()->ModelRoot();
        SeenLeader& one = seen.emplace_back(SeenLeader{.name = leader->rankInfo.m_aPlayerInfo.m_strRoleName,
                                                       .distance = glm::distance(eye, model.Position()),
                                                       .avatar = AvatarRect(model, camera),
                                                       .face = AvatarRect(model, camera, true)});
        UI::PlayerRankBillboard* plate = leader->billboard_Player.Get();
        if (!plate) continue;
        if (const auto bones = plate->AvatarRect(view)) one.bones = bones->avatar;
        const Engine::Vec3 point = camera.WorldToScreen(plate->GetNode().Position());
        if (point.z <= 0) continue;
        one.point = Engine::Vec2(point);
        one.plate = SeenPlateRect(plate->GetNode());
        if (!one.plate) continue;
        const Engine::Vec2 aside =
            Engine::Vec2(camera.WorldToScreen(plate->GetNode().FindDescendant("drawn")->Position())) - *one.point;
        one.hangs = Engine::Rect{one.plate->x - aside.x, one.plate->y - aside.y, one.plate->width, one.plate->height};
    }
    return seen;
}

/// Whether the middle of a plate standing there is nearer its own leader's point than any other leader's, by `margin`
/// pixels.
bool IsNearestItsOwn(const Engine::Rect& plate, const SeenLeader& own, const std::vector<SeenLeader>& leaders,
                     float margin) {
    const float fromOwn = glm::distance(plate.Center(), *own.point);
    return std::ranges::none_of(leaders, [&](const SeenLeader& other) {
        return &other != &own && other.point && glm::distance(plate.Center(), *other.point) < fromOwn + margin;
    });
}

bool IsWithin(const Engine::Rect& rect, const Engine::Rect& screen) {
    return rect.x >= screen.x && rect.y >= screen.y && rect.Max().x <= screen.Max().x && rect.Max().y <= screen.Max().y;
}

/// Each leader's plate seen cut by the screen's edge, or nearer another leader than its own, where a plate hangs over
/// them, so that it reads as theirs: "'Vera' cut by the screen", "'Vera' 212 px from its own, 96 from Hugo".
std::vector<std::string> PlatesAstray() {
    const Engine::Rect screen =
        Engine::Rect::FromCorners({0, 0}, UI::TotalRankCtrl::Instance().StageCam()->PixelSize());
    const std::vector<SeenLeader> leaders = SeenLeaders();
    std::vector<std::string> found;
    for (const SeenLeader& one : leaders) {
        if (!one.plate) continue;
        if (!IsWithin(*one.plate, screen)) found.push_back(fmt::format("'{}' cut by the screen", one.name));
        const float fromOwn = glm::distance(one.plate->Center(), *one.point);
        for (const SeenLeader& other : leaders) {
            if (&other == &one || !other.point) continue;
            if (const float fromOther = glm::distance(one.plate->Center(), *other.point); fromOther < fromOwn)
                found.push_back(fmt::format("'{}' {:.0f} px from its own, {:.0f} from {}", one.name, fromOwn, fromOther,
                                            other.name));
        }
    }
    return found;
}

/// What a plate must keep clear of to stand there: the window and its title bar, the plates of the leaders who stand
/// nearer than its own, and all of their avatars, or only their faces.
enum class ClearOf { TheAvatars, TheFaces };

/// Where the leader's plate could stand clear of what it must keep clear of, a short way from where it hangs: on the
/// screen, and plainly nearer its own leader than any other. Looked for on a grid within `reach` times its size across
/// and along, and clear by a few pixels more than the game leaves, so that only a place that is plainly clear counts.
std::optional<Engine::Vec2> ClearPlaceNear(const SeenLeader& own, const std::vector<SeenLeader>& leaders,
                                           Engine::Vec2 reach, ClearOf clearOf) {
    constexpr float kClearBy = 8;
    constexpr float kPlainlyNearer = 12;
    constexpr float kGrid = 4;
    const Engine::Rect screen =
        Engine::Rect::FromCorners({0, 0}, UI::TotalRankCtrl::Instance().StageCam()->PixelSize());
    std::vector<Engine::Rect> inTheWay;
    UI::InterfaceCover cover;
    cover.Gather(*Engine::World::Current().Find("UIRoot/Panel"));
    cover.TakeWithin(screen, inTheWay);
    inTheWay.push_back(ScreenRect(*FindNodes("ui_rank/header").front()->GetComponent<Engine::Frame>()));
    for (const SeenLeader& other : leaders) {
        if (other.distance >= own.distance) continue;
        const auto of = clearOf == ClearOf::TheAvatars
                            ? std::vector<std::optional<Engine::Rect>>{other.plate, other.avatar, other.bones}
                            : std::vector<std::optional<Engine::Rect>>{other.plate, other.face};
        for (const std::optional<Engine::Rect>& rect : of) {
            if (rect) inTheWay.push_back(*rect);
        }
    }
    const Engine::Rect& hangs = *own.hangs;
    const Engine::Vec2 farthest = reach * hangs.Size();
    std::optional<Engine::Vec2> nearest;
    for (float x = -farthest.x; x <= farthest.x; x += kGrid) {
        for (float y = -farthest.y; y <= farthest.y; y += kGrid) {
            const Engine::Rect there{hangs.x + x, hangs.y + y, hangs.width, hangs.height};
            const Engine::Rect grown{there.x - kClearBy, there.y - kClearBy, there.width + 2 * kClearBy,
                                     there.height + 2 * kClearBy};
            if (!IsWithin(grown, screen) || !IsNearestItsOwn(there, own, leaders, kPlainlyNearer)) continue;
            if (std::ranges::any_of(inTheWay, [&](const Engine::Rect& other) { return Meet(grown, other); })) continue;
            if (!nearest || glm::length(Engine::Vec2(x, y)) < glm::length(*nearest)) nearest = Engine::Vec2(x, y);
        }
    }
    return nearest;
}

/// How far a hall's plate may stand aside where a place nearer lets it, in its own breadths across and heights along.
constexpr Engine::Vec2 kWithinItsBreadth{1, 3};

/// Each leader's plate that stands farther aside from where it hangs than its own breadth, where it reads as nobody's,
/// though a place within its breadth lay clear of the window, the nearer plates and the nearer leaders' faces, and
/// plainly nearer its own leader than any other, as "'Vera' 165 px aside at 103 px wide, 170 px from Vera and 178
/// from Hugo, with a place 40 px from where it hangs".
std::vector<std::string> PlatesOverNobody() {
    // Pixels that a plate may go past its breadth: the gap that it leaves, and its slant.
    constexpr float kAslant = 10;
    const std::vector<SeenLeader> leaders = SeenLeaders();
    std::vector<std::string> found;
    for (const SeenLeader& one : leaders) {
        if (!one.plate) continue;
        const float aside = std::abs(one.plate->Center().x - one.hangs->Center().x);
        if (aside <= one.plate->width + kAslant) continue;
        const std::optional<Engine::Vec2> near = ClearPlaceNear(one, leaders, kWithinItsBreadth, ClearOf::TheFaces);
        if (!near) continue;
        const SeenLeader* nearestOther = nullptr;
        for (const SeenLeader& other : leaders) {
            if (&other == &one || !other.point) continue;
            if (!nearestOther || glm::distance(one.plate->Center(), *other.point) <
                                     glm::distance(one.plate->Center(), *nearestOther->point))
                nearestOther = &other;
        }
        found.push_back(fmt::format(
            "'{}' {:.0f} px aside at {:.0f} px wide, {:.0f} px from {} and {:.0f} from {}, with a place {:.0f} px from "
            "where it hangs",
            one.name, aside, one.plate->width, glm::distance(one.plate->Center(), *one.point), one.name,
            nearestOther ? glm::distance(one.plate->Center(), *nearestOther->point) : 0.0f,
            nearestOther ? nearestOther->name : "nobody", glm::length(*near)));
    }
    return found;
}

/// Each leader's plate seen over the face of a leader who stands nearer the hall's camera, as "'Otis' over Sora's
/// face"; or over the rest of that leader's avatar, though a place clear of it near its own leader lay within its
/// breadth, as "'Otis' over Sora, with a clear place 40 px away": it may lie over a nearer leader's body rather than
/// stand farther aside, over nobody.
std::vector<std::string> PlatesOverNearerLeaders() {
    const std::vector<SeenLeader> leaders = SeenLeaders();
    std::vector<std::string> found;
    for (const SeenLeader& one : leaders) {
        if (!one.plate) continue;
        for (const SeenLeader& other : leaders) {
            if (other.distance >= one.distance) continue;
            if (other.face && Meet(*one.plate, *other.face)) {
                found.push_back(fmt::format("'{}' over {}'s face", one.name, other.name));
            } else if (other.avatar && Meet(*one.plate, *other.avatar)) {
                if (const std::optional<Engine::Vec2> clear =
                        ClearPlaceNear(one, leaders, kWithinItsBreadth, ClearOf::TheAvatars))
                    found.push_back(fmt::format("'{}' over {}, with a clear place {:.0f} px away", one.name, other.name,
                                                glm::length(*clear)));
            }
        }
    }
    return found;
}

/// Each leader's plate that the player sees fade or move while the ring stands still for a few seconds, as "'Vera'
/// at alpha 0.41 after 2.3 s" or "'Vera' 96 px from where it stood after 2.3 s": the leaders sway as they stand, and
/// their plates keep their places through a whole sway.
std::vector<std::string> PlatesThatMoveWhileTheRingStandsStill(Journey& journey) {
    // The leaders' idle sway comes round in 4 s.
    constexpr int kFrames = 5 * 60;
    constexpr float kMoved = 1;
    std::map<std::string, Engine::Vec2> stood;
    std::vector<std::string> found;
    for (int frame = 0; frame < kFrames; ++frame) {
        journey.Step();
        for (const auto& [type, leader] : Clients().CRank().CurrRankData().generalItemDataDic) {
            const std::string& name = leader->rankInfo.m_aPlayerInfo.m_strRoleName;
            if (!leader->billboard_Player ||
                std::ranges::any_of(found, [&](const std::string& one) { return one.starts_with("'" + name + "'"); }))
                continue;
            const Engine::Node& plate = leader->billboard_Player->GetNode();
            const float alpha = plate.FindDescendant("labName")->GetComponent<Engine::Label>()->FinalAlpha();
            const std::optional<Engine::Rect> seen = SeenPlateRect(plate);
            const float seconds = float(frame + 1) / 60;
            if (alpha < 0.98f) {
                found.push_back(fmt::format("'{}' at alpha {:.2f} after {:.1f} s", name, alpha, seconds));
            } else if (seen) {
                const Engine::Vec2 at = seen->Center();
                const auto [where, isNew] = stood.try_emplace(name, at);
                if (const float moved = glm::distance(at, where->second); moved > kMoved)
                    found.push_back(
                        fmt::format("'{}' {:.0f} px from where it stood after {:.1f} s", name, moved, seconds));
            }
        }
    }
    return found;
}

// The hall's plates stand one behind another as the ring turns. All round the ring, every leader in sight is named by
// a plate in full sight on the screen, nearer its own leader than any other, none running into another, seen over the
// window's tabs and buttons or over a nearer leader's face, none over a nearer leader at all where a clear place lay
// within its breadth near its own, and none farther aside than its breadth, over nobody, where a place within it near
// its own leader was clear of the faces (Vera's stood 158 to 171 px aside). While the ring stands still, no plate
// moves or fades as the leaders sway.
TEST_F(Journey, RankHallPlatesRunIntoNeitherEachOtherNorTheWindow) {
    for (const Language language : {Language::English, Language::Chinese}) {
        const char* const shown = language == Language::English ? "en" : "zh";
        SCOPED_TRACE(shown);
        ChooseLanguage(language);
        LogIn(Leads);
        OpenTheHall(*this);
        // The welcome scrolls by over the hall a few seconds after the player came in, when the leaders may have
        // taken more or fewer frames to load: the plates step out of its way as its words pass, and so they would
        // between the turns.
        WaitUntil([] { return IsShown("ui_message_marquee/root"); }, 20);
        WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 40);
        StepSeconds(0.5);
        // Held by a finger, the ring stands still between the turns, long enough for the plates to ease to where they
        // stand. The leaders sway as they stand, and a plate whose place one of them takes fades across to another
        // within a third of a second: it is looked at once it has.
        constexpr int kTurns = 36;
        for (int turn = 0; turn < kTurns; ++turn) {
            Events().FireNow(nullptr, Event::TotalRankDragEventArgs::Create(Engine::Vec2(-20, 0), false));
            StepSeconds(0.5);
            WaitUntil([] { return !APlateFades(); }, 2);
            EXPECT_THAT(LeadersWithoutTheirNames(), IsEmpty()) << "at " << RingDegrees() << " degrees";
            EXPECT_THAT(PlatesOverPlates(), IsEmpty()) << "at " << RingDegrees() << " degrees";
            EXPECT_THAT(PlatesOverNearerLeaders(), IsEmpty()) << "at " << RingDegrees() << " degrees";
            EXPECT_THAT(PlatesOverInterface(), IsEmpty()) << "at " << RingDegrees() << " degrees";
            EXPECT_THAT(PlatesAstray(), IsEmpty()) << "at " << RingDegrees() << " degrees";
            EXPECT_THAT(PlatesOverNobody(), IsEmpty()) << "at " << RingDegrees() << " degrees";
            if (turn == 0) Shot(std::string("plates.") + shown);
            // Through a whole sway of the leaders, now and then.
            if (turn % 4 == 0)
                EXPECT_THAT(PlatesThatMoveWhileTheRingStandsStill(*this), IsEmpty())
                    << "at " << RingDegrees() << " degrees";
        }
    }
}

/// Each leader whose plate is seen over the window's title bar, as "'Tilly' over the title bar".
std::vector<std::string> PlatesOverTheTitleBar() {
    const Engine::Rect bar = ScreenRect(*FindNodes("ui_rank/header").front()->GetComponent<Engine::Frame>());
    std::vector<std::string> found;
    for (const auto& [type, leader] : Clients().CRank().CurrRankData().generalItemDataDic) {
        const std::optional<Engine::Rect> plate =
            leader->billboard_Player ? SeenPlateRect(leader->billboard_Player->GetNode()) : std::nullopt;
        if (plate && Meet(*plate, bar))
            found.push_back(fmt::format("'{}' over the title bar", leader->rankInfo.m_aPlayerInfo.m_strRoleName));
    }
    return found;
}

/// What of the hall a player sees run into what in the `frame`th frame: plates into plates, onto nearer leaders, over
/// the window's texts and icons, or over its title bar; and plates astray.
std::vector<std::string> PlatesInTheWay(PlatesOverInterfaceInEachFrame& overInterface, int frame) {
    std::vector<std::string> found = PlatesOverPlates();
    for (std::vector<std::string> more :
         {PlatesOverNearerLeaders(), overInterface.Look(frame), PlatesOverTheTitleBar(), PlatesAstray()})
        found.insert(found.end(), more.begin(), more.end());
    return found;
}

// The trial saw back plates on nearer ones and on the title bar while the ring turned: a back plate eased to a place
// across a front one and slid over it, or over the bar, and one pushed along by a front one lagged onto it. In every
// frame of a whole turn by itself, and of a fast drag, no plate runs into anything, but for the few frames that one
// takes to give way to something of the interface that has just come over it. A back plate was also carried far
// aside, over another leader's column, and thrown by a drag into the screen's corner: each stays on the screen, nearer
// its own leader than any other.
TEST_F(Journey, RankHallPlatesStayApartInEveryFrameWhileTheRingTurns) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn(Leads);
        OpenTheHall(*this);
        StepSeconds(0.5);
        std::vector<std::string> found;
        // The welcome's strip opens over the hall as it turns, and a plate under its icon gives way a few frames
        // later.
        PlatesOverInterfaceInEachFrame overInterface;
        int frames = 0;
        const auto look = [&](const char* how, int stepped) {
            frames += stepped;
            for (const std::string& one : PlatesInTheWay(overInterface, frames)) {
                if (found.size() < 12)
                    found.push_back(fmt::format("{} at {:.1f} degrees: {}", how, RingDegrees(), one));
            }
        };
        // At 10 degrees a second; what the plates run into is looked at every other frame.
        for (int frame = 0; frame < 36 * 30; ++frame) {
            Step(2);
            look("by itself", 2);
        }
        // A finger that turns it at 90 degrees a second.
        for (int frame = 0; frame < 180; ++frame) {
            Events().FireNow(nullptr, Event::TotalRankDragEventArgs::Create(Engine::Vec2(-3, 0), false));
            Step();
            look("dragged", 1);
        }
        EXPECT_THAT(found, IsEmpty());
    }
}

// The club board ranks the clubs that the club list shows, though the player has not looked at that list, by fame,
// and places those that have gained none yet too, as the list does; a board without rows says why.
TEST_F(Journey, RankOfClubsHoldsTheClubsThatTheListShows) {
    LogIn();
    OpenTheHall(*this);
    TapText("Dance Clubs", "ui_rank/oneTagManager");
    WaitForText("Beat Breakers");
    EXPECT_TRUE(Shows("Moonlight Waltz", "ui_rank/cellRoot"));
    EXPECT_EQ(WhyEmpty("ui_rank/cellRoot"), "");

    sandbox.Run([](Sandbox::Game& game) {
        for (Sandbox::Club& club : game.GetStore().Section<Sandbox::Clubs>().list) club.info.m_nVillaExp = 0;
    });
    TapText("Big Spenders", "ui_rank/oneTagManager");
    TapText("Dance Clubs", "ui_rank/oneTagManager");
    // Of equal fame, the club founded first stands higher.
    const auto names = [] {
        std::vector<Label*> labels = ShownLabels("ui_rank/cellRoot/labName");
        std::ranges::sort(labels, std::greater(), [](const Label* name) { return name->GetNode().Position().y; });
        std::string text;
        for (const Label* name : labels) text += name->PlainText() + " ";
        return text;
    };
    WaitUntil([&] { return names() == "Neon Steps Moonlight Waltz Beat Breakers "; });

    TapText("VIPs", "ui_rank/oneTagManager");
    WaitUntil([] { return WhyEmpty("ui_rank/cellRoot") == "Nobody is on this board yet."; });
}

TEST_F(Journey, Rank) {
    LogIn(Leads);
    // It opens on the hall of the day.
    OpenTheHall(*this);
    const auto& hall = Clients().CRank().CurrRankData().generalItemDataDic;
    EXPECT_EQ(hall.size(), 5u);
    EXPECT_TRUE(hall.contains(ERankingType_GiftValue));
    StepSeconds(1);
    Shot("hall");
    // A drag turns the ring; when it ends the ring turns again by itself.
    Drag("ui_rank/totalDrag", {-200, 0});
    StepSeconds(1);
    Shot("hallTurned");

    // Each board by day, then by month.
    for (const char* board : {"Big Spenders", "VIPs", "Dance Clubs", "Most Loved", "Most Generous"}) {
        const size_t asked = sandbox.Received<GameMsg_C2S_Ranking_GetData>().size();
        TapText(board, "ui_rank/oneTagManager");
        WaitUntil([&] { return sandbox.Received<GameMsg_C2S_Ranking_GetData>().size() > asked; });
        StepSeconds(0.5);
        Shot(std::string("day.") + board);
    }
    TapText("Big Spenders", "ui_rank/oneTagManager");
    WaitForText("NO.4");
    Tap("ui_rank/twoTagManager/tab0");
    WaitUntil([&] { return sandbox.Received<GameMsg_C2S_Ranking_GetData>().back().m_nDetailType == 1; });
    StepSeconds(0.5);
    Shot("month");

    // Pulling the list past its end asks for the next page, which then shows.
    Drag("ui_rank/sliderInPage/view", {0, 2400});
    WaitUntil([&] { return sandbox.Received<GameMsg_C2S_Ranking_GetData>().back().m_nPage == 1; });
    WaitForText("NO.21");
    Shot("page2");

    // The rewards of the board and period shown.
    Tap("ui_rank/btnPreview");
    WaitFor("ui_rank_preview");
    Tap("ui_rank_preview/btnClose");
    WaitForGone("ui_rank_preview");

    // Closed and opened again, it shows the board and period it showed last, from their first page.
    Tap("ui_rank/btnClose");
    WaitForGone("ui_rank");
    UI::UI_RankWnd::CreateWnd();
    WaitUntil([&] {
        const auto asked = sandbox.Received<GameMsg_C2S_Ranking_GetData>().back();
        return asked.m_nPage == 0 && asked.m_nType == ERankingType_Gem && asked.m_nDetailType == 1;
    });
    WaitForText("NO.4");
    EXPECT_GE(Clients().CRank().TotalPages(), 1) << "twenty-four fans and the regulars fill more than a page";
}

}  // namespace
}  // namespace Modules
