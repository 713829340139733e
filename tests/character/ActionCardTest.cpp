/*
 * Follows action cards from the naming of their clips through loading to play by one avatar or a
 * pair. The tests drive `she` and `he` through `PlayActionCard` and step the world until a state
 * is reached. Where timing matters, a `SlowDisk` holds the loads back, so that a test can change
 * the world between the request and `Finish`.
 */
#include "character/cards/SceneActionData.h"
#include "tests/character/Playground.h"

namespace {

using namespace Modules;
using namespace Testing;
using ActionCards = Playground;

TEST_F(ActionCards, ClipsAreNamedAfterPhaseSexesAndRole) {
    struct Case {
        SampleCardID card;
        CardRole role;
        SexType own;
        std::optional<SexType> partner;
        CardPhase phase;
        std::string_view clip;
    };
    using enum CardRole;
    using enum CardPhase;
    using enum SexType;
    // The pair's letters put the asker's sex first, whichever side is asked about: a girl who asks
    // a boy gives `gb`, and so does that boy as receiver. The ending 01 is the asker's and 02 the
    // receiver's. An empty name means that the card has no clip for that role and phase.
    for (const Case& each : std::initializer_list<Case>{
             {kWave, Asker, Girl, {}, Begin, "wave"},
             {kWave, Receiver, Girl, Boy, Begin, ""},
             {kSit, Asker, Boy, {}, End, "sit_jieshu"},
             {kHighFive, Asker, Girl, Boy, Begin, "highfive_gb_01"},
             {kHighFive, Receiver, Boy, Girl, Begin, "highfive_gb_02"},
             {kWaltz, Receiver, Girl, Boy, Idle, "waltz_daiji_bg_02"},
             {kWaltz, Receiver, Girl, Girl, Begin, "waltz_qishi_gg_02"},
             {kWaltz, Asker, Boy, Boy, Move, ""},
             {kStroll, Asker, Boy, Boy, Move, "stroll_zoulu_bb_01"},
             {kScooterRide, Asker, Boy, Girl, Begin, ""},
         }) {
        const CardPairing pairing = PlayerActionCard::PairingOf(each.role, each.own, each.partner);
        EXPECT_EQ(SampleCard(each.card)->ClipName(each.role, pairing, each.phase), each.clip);
    }
}

TEST_F(ActionCards, EverySampleCardLoadsForEveryPairing) {
    for (const Item_t_animation_card& row : Config_t_animation_card::Instance()->Array()) {
        PlayerActionCard card(row);
        for (const CardPairing pairing : {CardPairing::B2G, CardPairing::B2B, CardPairing::G2B, CardPairing::G2G}) {
            int loaded = 0;
            card.LoadAnimation(pairing, Count(loaded));
            // Asked again for the same pairing, the card must still call back, which makes the
            // count 2.
            card.LoadAnimation(pairing, Count(loaded));
            EXPECT_EQ(loaded, 2) << row.f_id << " " << static_cast<int>(pairing);
        }
    }
}

TEST_F(ActionCards, APairOpensOnlyTheClipsOfItsOwnSexes) {
    struct Case {
        SampleCardID card;
        bool sheAsks;
        std::string_view pairing;
        std::string_view clip;
    };
    for (const Case& each : std::initializer_list<Case>{
             {kWaltz, true, "_gb_", "waltz_qishi_gb_01"},
             {kWaltz, false, "_bg_", "waltz_qishi_bg_01"},
             {kHighFive, true, "_gb_", "highfive_gb_01"},
         }) {
        Player& asker = each.sheAsks ? she : he;
        Player& receiver = each.sheAsks ? he : she;
        {
            SlowDisk disk;
            asker.PlayActionCard(SampleCard(each.card), receiver);
            // Without this check, a card that had asked for nothing would pass the zero below.
            EXPECT_GT(disk.Waiting(), 0u) << each.clip;
            // Finishes only the loads that carry this pairing in their names; a clip asked for on
            // behalf of other sexes would still be waiting.
            disk.Finish(each.pairing);
            EXPECT_EQ(disk.Waiting(), 0u) << each.clip;
        }
        Step();
        EXPECT_EQ(ClipOf(asker), each.clip);
        asker.EndActionCard();
        // The next case uses the same two avatars, perhaps with their roles swapped, so the card
        // has to be over first.
        SecondsUntil(asker, State::Idle);
    }
}

TEST_F(ActionCards, ASharedCardStartsForAllWhoWaitEvenWithoutItsProp) {
    Edit(Config_t_animation_card::Instance()->GetConfig(kCheer)).f_load_item = "no_such_prop";
    SlowDisk disk;
    const auto card = SampleCard(kCheer);
    // Both avatars wait on one card object, so the end of a single load has to start the two of
    // them.
    she.PlayActionCard(card);
    he.PlayActionCard(card);
    disk.Finish();
    while (log.TakeError("no_such_prop")) continue;
    EXPECT_EQ(ClipOf(she), "cheer");
    EXPECT_EQ(ClipOf(he), "cheer");
}

TEST_F(ActionCards, ACardDoesNotStartWhenThePartnerLeftWhileItLoaded) {
    SlowDisk disk;
    she.PlayActionCard(SampleCard(kWaltz), he);
    // He goes while the clips are still held back, so the finished load finds no partner and must
    // leave her idle and without a card.
    he.Destroy();
    disk.Finish();
    EXPECT_EQ(she.CurrentStateType(), State::Idle);
    EXPECT_FALSE(she.ActionCard());
}

TEST_F(ActionCards, ANewCardSurvivesTheStatesThatItInterruptsAndEndsWithThePartner) {
    she.PlayActionCard(SampleCard(kCheer));
    he.PlayFishingState(true, Node::Create("Point"));
    she.PlayActionCard(SampleCard(kWaltz), he);
    EXPECT_EQ(she.ActionCardPartner().Get(), &he);
    EXPECT_EQ(he.ActionCardPartner().Get(), &she);
    // Whatever the cheer or the fishing put into their hands must not be carried into the waltz.
    EXPECT_FALSE(she.CardItemObj() || he.CardItemObj());
    // Her destruction should end a pair that is already under way, not one that is still starting.
    SecondsUntil(he, State::ReceiveActionIdle);

    she.Destroy();
    EXPECT_EQ(he.CurrentStateType(), State::Idle);
    EXPECT_FALSE(he.ActionCard());
}

TEST_F(ActionCards, ASceneActionTakesTheAvatarToItsSeatAndMovesTheFurniture) {
    Node& swing = Node::Create("Swing", Node::Create("Furniture"));
    ClipPlayer& swinging = swing.AddComponent<ClipPlayer>();
    const auto clip = std::make_shared<Clip>();
    clip->length = 1;
    for (const char* name : {"skill_g", "idle"}) swinging.AddClip(clip, name);
    // The seat and the exit lie one unit apart, so a distance of 0 to one of them rules out the
    // other.
    swing.SetPosition({3, 0, 3});
    Node& exit = Node::Create("Exit");
    exit.SetPosition({3, 0, 4});
    const Item_t_scene_interaction row{.f_FurnitureName = "Swing", .f_Animate = 1};

    she.PlayActionCard(SampleCard(kSit), {},
                       std::make_shared<SceneActionData>(SceneActionData{exit, swing, &row, swing.Parent()}));
    SecondsUntil(she, State::AskerActionIdle);
    EXPECT_EQ(Distance(she, swing.Position()), 0);
    EXPECT_TRUE(swinging.IsPlaying("skill_g"));

    she.EndActionCard();
    SecondsUntil(she, State::Idle);
    EXPECT_EQ(Distance(she, exit.Position()), 0);
    EXPECT_TRUE(swinging.IsPlaying("idle"));
    EXPECT_FALSE(she.ActionCard());
}

}  // namespace
