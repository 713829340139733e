// The local player's systems against the sandbox: profile, other players, guide, level road, VIP and music.
#include "commons/bgm/BgmEvents.h"
#include "commons/bgm/ClientBGM.h"
#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerData.h"
#include "commons/player/ClientPlayerGuide.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/PlayerMessages.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_primp.h"
#include "engine/audio/AudioSource.h"
#include "features/login/ClientLogin.h"
#include "features/vip/ClientVip.h"
#include "features/vip/VipEvents.h"
#include "net/ClientConnent.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Beautify.h"
#include "sandbox/player/Profile.h"
#include "sandbox/vip/Vip.h"
#include "tests/data/GivenTable.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace {

using namespace Modules::Client;
using namespace Modules::Event;
using namespace Modules::Network;
using namespace Common;
using Engine::Bind;
using Modules::Clients;
using Modules::UI::UIFlag;
using Sandbox::Game;
using Sandbox::Profile;
using Sandbox::Role;
using Sandbox::Session;
using testing::ElementsAre;

// Frames to step for a request's answer or a server push to reach the client. The tests step twice
// as many after a switch of line.
constexpr int kReplyFrames = 8;

ClientPlayer& Me() {
    return Clients().CPlayer();
}

// Looks the record up on each call and dereferences it, so it needs a player who is logged in.
// Callers ask again after a login or a switch of line and do not hold the reference.
RoleInfoData& MyRole() {
    return *Me().RoleInfo();
}

/// Keeps a copy of each event of a kind.
template <class Args>
struct Heard : Engine::Object {
    // Events raised before this object exists are not in its list, so a test creates it ahead of
    // the request whose answer it counts. The handler writes through this, so the object has to
    // stay where it was made.
    Heard() {
        Modules::Events().Subscribe<Args>(Bind(this, [this](const Args& event) { events.push_back(event); }));
    }
    std::vector<Args> events;
};

/// Changes the logged-in role on the server, and lets the pushes arrive.
void OnServer(Testing::Player& player, const Testing::Player::Arrangement& change) {
    // The role is looked up by the id that the client holds, and the result is dereferenced at
    // once, so this works only between a login and the end of the test.
    const uint32_t roleId = MyRole().RoleID;
    player.sandbox.Run([&](Game& game) { change(game, *game.GetStore().FindRole(roleId)); });
    player.Step(kReplyFrames);
}

// Closes the box as soon as its text is seen, so that it does not stay up over the refusals and
// steps that follow.
void ExpectRefusal(Testing::Player& player, std::string_view text) {
    player.WaitForText(text);
    Modules::UI::UIMessageMgr::HideMessageBoxImmediate();
}

// First come three requests that the server refuses, which must leave the role as it was, then a
// batch that it accepts, and last a switch of line that must keep the result.
TEST_F(Journey, ProfileChanges) {
    // The second role exists only so that its name is in use. Item 6002 is the card that is
    // equipped further down.
    LogIn([](Game& game, Role& role) {
        game.CreateRole("Taken");
        Sandbox::Grant(game, role, {{6002, 1}});
    });
    EXPECT_TRUE(Clients().CLogin().IsLoginLoadingFull());

    Me().Profile().SendChangeRoleName("Taken");
    ExpectRefusal(*this, "That name is taken");
    Me().Profile().SendMsgChangeHeadFrame(1004);
    ExpectRefusal(*this, "You do not own that frame");
    Heard<ChangeLabelResEventArgs> labelReplies;
    // Only 99 is unknown, yet the whole group is refused: the labels stay 0, 0, 0 and do not
    // become 3, 5, 0. The refusal still raises the reply event, once.
    Me().Profile().SendMsgChangeLabelGroup(3, 5, 99);
    ExpectRefusal(*this, "There is no such mood");
    EXPECT_EQ(labelReplies.events.size(), 1u);
    EXPECT_EQ(std::tuple(MyRole().RoleName, MyRole().HeadFrame), std::tuple("Stella", 0));
    EXPECT_THAT(MyRole().LabelGroup, ElementsAre(0, 0, 0));

    // Read before the batch, because the face change is paid for in this item: the request passes
    // 2, and the count has to fall by exactly 2.
    const uint32_t liquid = Clients().CItem().GetItemAllCount(1005);
    Me().Profile().SendChangeRoleName("Nova");
    Me().Profile().SendMsgChangeSignature("Hello");
    Me().Profile().SendMsgChangeHeadPhoto(4);
    Me().Profile().SendMsgChangeLabelGroup(3, 5, 8);
    Me().Beautify().SendEquipAnimCard(6002);
    Me().Profile().SendChangeFaceInfo(0, 2, {262}, {10, 50, 90});
    Step(kReplyFrames);
    EXPECT_EQ(Clients().CItem().GetItemAllCount(1005), liquid - 2);
    EXPECT_EQ(MyRole().RoleFaceData.at(2), 90) << "by the room's face sync";
    // The accepted rename to Nova used up the card. The refused one to Taken had not, or Nova
    // would have failed here already.
    Me().Profile().SendChangeRoleName("Vega");
    ExpectRefusal(*this, "You need a rename card");

    // Run on both sides of the switch of line, and it fetches the role anew each time, so a change
    // that did not outlive the switch shows up in the second run.
    const auto expectChanged = [] {
        EXPECT_EQ(std::tuple(MyRole().RoleName, MyRole().Signature, MyRole().HeadIcon), std::tuple("Nova", "Hello", 4));
        EXPECT_THAT(MyRole().LabelGroup, ElementsAre(3, 5, 8));
        EXPECT_EQ(Me().Beautify().EquipedAnimCardId, 6002u);
    };
    expectChanged();
    Clients().CLogin().SendMsgSwitchLine(1);
    Step(2 * kReplyFrames);
    expectChanged();
    EXPECT_EQ(MyRole().RoleFaceData.at(2), 90);
    EXPECT_THAT(MyRole().RoleClothData, testing::AllOf(testing::Contains(262), testing::Not(testing::Contains(261))));
}

// Three backgrounds take different ways: 1 is refused while it is not owned and then bought, 2
// costs too much, and 3 is unlocked by the server and put on. Gift codes and the bind reward
// follow.
TEST_F(Journey, BackgroundsAndGiftCodes) {
    LogIn();
    const auto dots = [] { return Clients().CRedPoint().RootNum(SystemType::PlayerInfoSystem); };
    const uint32_t dotsBefore = dots();
    const int32_t gold = MyRole().GoldCount;
    Me().Beautify().SendBeautifySetting(1, EBeautifyType::Background);
    WaitForText("You do not own that yet");
    Me().Beautify().SendBeautifyBuy(2, EBeautifyType::Background);
    WaitForText("You cannot afford that");
    Me().Beautify().SendBeautifyBuy(1, EBeautifyType::Background);
    // No step is needed after the purchase above, since OnServer steps frames itself and the
    // answer arrives along with the unlock.
    OnServer(*this, [](Game& game, Role& role) { Sandbox::UnlockBeautify(game, role, EBeautifyType::Background, 3); });
    Me().Beautify().SendBeautifySetting(3, EBeautifyType::Background);
    Step(kReplyFrames);
    // Only the purchase of background 1 is paid for. The refused purchase of 2 and the unlocking
    // of 3 take no gold.
    EXPECT_EQ(MyRole().GoldCount, gold - 5000);
    // One dot for each background gained, 1 and 3. Marking 3 as seen then leaves the dot of 1.
    EXPECT_EQ(dots(), dotsBefore + 2);
    Me().Beautify().RemoveNewPrimp(3);
    EXPECT_EQ(dots(), dotsBefore + 1);

    std::vector<PrimpData> list;
    Me().Beautify().GetAllPrimpByType(list, EPrimpType::Background);
    ASSERT_EQ(list.size(), 3u);
    // Background 3, which is worn, comes ahead of 1, which is owned but not worn.
    EXPECT_EQ(std::tuple(list[0].primpConfig->f_Index, list[1].primpConfig->f_Index), std::tuple(3, 1));

    Heard<ExchangeGiftCodeResEventArgs> exchanges;
    const uint32_t gems = MyRole().GemCount;
    // The same code twice and then an unknown one: the first use gives reward 1, the second is
    // answered with 31102, and the unknown code with 31101.
    for (const char* code : {"WELCOME", "WELCOME", "nonsense"}) Me().Profile().SendMsgExchangeGiftCode(code);
    Me().Profile().SendMsgGetFirstBindReward();
    Me().Profile().SendMsgGetFirstBindReward();
    // This refusal answers the last request sent, so waiting for it also gives the three code
    // replies time to arrive before they are counted.
    WaitForText("You have already had that reward");
    ASSERT_EQ(exchanges.events.size(), 3u);
    EXPECT_EQ(std::tuple(exchanges.events[0].RewardID, exchanges.events[1].MsgCode, exchanges.events[2].MsgCode),
              std::tuple(1, 31102, 31101));
    // Two gifts, of 50 and 100 gems: the code and the bind reward were each asked for twice and
    // are paid once.
    EXPECT_EQ(MyRole().GemCount, gems + 50 + 100);
}

// Changed switches are gathered for a while and go to the server in one message. The steps in
// between place that message between 4.5 and 5.5 seconds after the first call.
TEST_F(Journey, SwitchesGoOutTogether) {
    using enum EPlayerSwitch;
    LogIn();
    Me().Switches().SetPlayerSwitch(EPlayerSwitch_DanceNPC, false);
    Me().Switches().SetPlayerSwitch(EPlayerSwitch_DanceMusic, true);
    Me().Switches().SetPlayerSwitch(EPlayerSwitch_DanceMusic, false);
    StepSeconds(3);
    Me().Switches().SetPlayerSwitch(EPlayerSwitch_FriendApply, true);
    StepSeconds(1.5);
    // FriendApply has waited 1.5 seconds by now and is still unsent, while this switch must go out
    // within one second. A later change therefore joins the waiting message and does not start the
    // wait again.
    Me().Switches().SetPlayerSwitch(EPlayerSwitch_KinfolkInvite, true);
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_UpdatePlayerSwitch>().empty());
    StepSeconds(1);
    const auto sent = sandbox.Received<GameMsg_C2S_UpdatePlayerSwitch>();
    ASSERT_EQ(sent.size(), 1u);
    // Four switches were touched but two are sent, so setting a switch is not enough to have it
    // sent. DanceNPC, set to off, has no entry even after the next login.
    EXPECT_EQ(sent[0].m_mapPlayerSwitch.size(), 2u);

    LogIn();
    EXPECT_TRUE(Me().Switches().IsOpenPlayerSwitch(EPlayerSwitch_KinfolkInvite));
    EXPECT_FALSE(Me().Switches().HasPlayerSwitchType(EPlayerSwitch_DanceNPC));
}

// Another player's record is fetched, kept for a limited time and then forgotten. Requests for a
// player's looks follow, each tagged with the window that asked.
TEST_F(Journey, OtherPlayersRecords) {
    uint32_t other = 0;
    const uint32_t self = LogIn([&](Game& game, Role&) {
        other = game.CreateRole("Milo", [](Role& role) { role.Section<Profile>().sex = SexType::Boy; }).id;
    });
    Heard<GetPlayerInfoResEventArgs> records;
    Me().Others().GetOtherPlayerInfoAsync(other);
    Step(kReplyFrames);
    // Asking for the record counts as a visit: the first entry of Milo's visitor list is the
    // player who asked.
    const auto milo = records.events.at(0).PlayerInfo;
    EXPECT_EQ(std::tuple(milo->Name(), milo->Sex(), milo->VisitorList().at(0).m_nRoleID),
              std::tuple("Milo", SexType::Boy, self));
    // The clock is set by hand to test the age limit exactly: at 30 seconds the same object is
    // still handed out, and at 31 there is none.
    Me().Clock().set_SavedServerTime(milo->InitTime + 30);
    EXPECT_EQ(Me().Others().GetOtherPlayerInfo(other), milo);
    Me().Clock().set_SavedServerTime(milo->InitTime + 31);
    EXPECT_EQ(Me().Others().GetOtherPlayerInfo(other), nullptr);

    Heard<GetPlayerShowInfoResEventArgs> looks;
    Me().Others().SendMsgGetPlayerShowInfo(other, UIFlag::ui_help);
    // One's own looks can be asked for in the same way. Both requests are under way together, and
    // the flag in each reply tells which window it belongs to.
    Me().Others().SendMsgGetPlayerShowInfo(self, UIFlag::ui_guid);
    Step(kReplyFrames);
    ASSERT_EQ(looks.events.size(), 2u);
    EXPECT_EQ(std::tuple(looks.events[0].PlayerModelShowInfo.m_nRoleID, looks.events[0].CurrUIFlag),
              std::tuple(other, UIFlag::ui_help));
    EXPECT_EQ(std::tuple(looks.events[1].PlayerModelShowInfo.m_nRoleID, looks.events[1].CurrUIFlag),
              std::tuple(self, UIFlag::ui_guid));
}

// Covers the reports that a login sends by itself, then how a step is held back while its report
// is unanswered and released when the server refuses it.
TEST_F(Journey, GuideReports) {
    LogIn([](Game&, Role& role) { role.Section<Profile>().guide = {3}; });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_SkipGuide>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_SyncGuideInfo>().size(), 5u);
    EXPECT_TRUE(Me().Guide().FinishStrongGuide);

    // Drops the reports of the login, so that the counts below start from zero.
    sandbox.ForgetReceived();
    // Stands in for the server's own handler: step 1008 gets the result 1, a refusal, and every
    // other step gets 0.
    sandbox.GetGame().Intercept<GameMsg_C2S_SyncGuideInfo>([](Session& session, const auto& request) {
        session.Send<GameMsg_S2C_SyncGuideInfoRes>(request.m_nID == 1008 ? 1u : 0u);
    });
    const auto report = [](uint32_t id) {
        Me().Guide().SendGuideSyncGuideInfo(id, EGuideStepSignType::eGoOn, ESkipGuideType::eNormal);
    };
    for (const uint32_t id : {1007, 1008, 1008}) report(id);
    Step(kReplyFrames);
    // Three reports were made but two sent: the second 1008 is held back because the first has no
    // answer yet.
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_SyncGuideInfo>().size(), 2u);
    // The five ids from 1002 to 1006 match the five reports counted after the login. 1007 was
    // accepted and joins them, while the refused 1008 does not.
    EXPECT_THAT(Me().Guide().AllGuideInfo.m_setWeakGuide, ElementsAre(1002, 1003, 1004, 1005, 1006, 1007));
    report(1008);
    Step(kReplyFrames);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_SyncGuideInfo>().size(), 3u) << "a refused step can be reported again";
}

// Free rewards for the levels gained are collected first. A purchase then opens further rewards
// for those same levels.
TEST_F(Journey, LevelRoad) {
    LogIn();
    const auto dot = [] { return Clients().CRedPoint().RootNum(SystemType::LevelRoad); };
    Me().LevelRoad().SendGetLVReward();
    WaitForText("No reward is waiting");
    OnServer(*this, [](Game& game, Role& role) {
        for (const uint32_t exp : {100, 200, 50}) Sandbox::AddExp(game, role, exp);
    });
    // RoleExp is the running total, 100 + 200 + 50 = 350, and does not start again at each level.
    // The role rises from level 1 to 3, which leaves two rewards under one dot.
    EXPECT_EQ(std::tuple(MyRole().RoleLevel, MyRole().RoleExp, dot()), std::tuple(3, 350, 1));
    // The function tips read the levels gained, for the level-up window, and so leave none to read.
    EXPECT_EQ(Me().OldLevel() + Me().NewLevel(), 0u);

    Heard<GetLevelRewardResEventArgs> rewards;
    const int32_t gold = MyRole().GoldCount;
    Me().LevelRoad().SendGetLVReward();
    Step(kReplyFrames);
    // One request collects the rewards of both levels, 1000 and 1500, which make up the 2500 gold
    // checked next.
    EXPECT_THAT(rewards.events.at(0).RewardList, ElementsAre(ItemInfo{1, 1000}, ItemInfo{1, 1500}));
    EXPECT_EQ(std::tuple(MyRole().GoldCount, dot()), std::tuple(gold + 2500, 0));

    OnServer(*this, [](Game& game, Role& role) { Sandbox::DeliverPurchase(game, role, 5001, "order"); });
    EXPECT_EQ(std::tuple(Me().LevelRoad().IsLvRecharege, dot()), std::tuple(true, 1));
    Me().LevelRoad().SendGetLVReward();
    Step(kReplyFrames);
    // Only the rewards that the purchase opened arrive. The gold already taken is not given again.
    EXPECT_THAT(rewards.events.at(1).RewardList, ElementsAre(ItemInfo{3, 20}, ItemInfo{3, 30}));
}

// Requests that are refused before any payment are followed by three purchases and then by the
// collecting of what those brought.
TEST_F(Journey, VipAndPurchases) {
    LogIn();
    ClientVip& vip = Clients().CVip();
    Heard<GetFirstRechargeRewardEventArg> firstRewards;
    vip.SendGetFirstChargeReward();
    WaitForText("No first top-up reward is waiting");
    vip.SendChangeVIPNameColor(2);
    WaitForText("Your VIP level is too low");
    // A refused reward raises no event, and the refused colour leaves NameColor at 0.
    EXPECT_EQ(std::tuple(firstRewards.events.size(), vip.CurType(), vip.NameColor),
              std::tuple(0, FirstRechargeType::NoRecharge, 0));

    Heard<GetMonthCardRechargeRewardsResEventArgs> cardRewards;
    const uint32_t gems = MyRole().GemCount;
    OnServer(*this, [](Game& game, Role& role) {
        for (const uint32_t product : {1001, 2001, 3001}) Sandbox::DeliverPurchase(game, role, product, "order");
    });
    WaitUntil([&] { return !cardRewards.events.empty(); });
    // The three deliveries add 480 gems together, the base for the sum after the rewards are
    // collected.
    EXPECT_EQ(MyRole().GemCount, gems + 120 + 300 + 60);
    // Two level rewards, the weekly one and the cumulative recharge's 60 gems.
    EXPECT_EQ(std::tuple(vip.VipLevel, vip.CurType(), vip.VIPAllRewardCount),
              std::tuple(2, FirstRechargeType::NoGetReward, 4));
    // Product 3001 is not listed as charged. The purchase count of special gift 1 is checked next
    // to it.
    EXPECT_THAT(vip.ChargedIdList, ElementsAre(1001, 2001));
    EXPECT_EQ(vip.SpecialGiftInfoDic.at(1).m_nBuyCount, 1u);

    vip.SendGetFirstChargeReward();
    vip.SendGetVipLevelReward(1);
    // The VIP level is 2, so this one is not granted, and the list of rewards taken holds level 1
    // alone.
    vip.SendGetVipLevelReward(3);
    vip.SendGetDailyVipReward();
    vip.SendGetMonthCardDailyReward(1);
    vip.SendGetMonthCardDailyReward(1);
    vip.SendChangeVIPNameColor(2);
    vip.SendMsgHideVip(true);
    Step(kReplyFrames);
    EXPECT_EQ(MyRole().GemCount, gems + 480 + 20) << "the card's daily gems come once";
    // Of the four rewards waiting, two were taken, level 1's and the one asked for by
    // SendGetDailyVipReward, so two remain. Colour 2, refused earlier, is granted at VIP level 2.
    EXPECT_EQ(std::tuple(vip.CurType(), vip.VIPAllRewardCount, vip.NameColor, vip.HideVip),
              std::tuple(FirstRechargeType::Close, 2, 2, true));
    EXPECT_THAT(vip.HasGotVipRewardList, ElementsAre(1));
    EXPECT_NE(vip.MonthCardInfoDic.at(1).m_nGotDailyRewardTime, 0u);
}

// The server swallows one request of the login. The client must not wait forever, but give up and
// tell the player.
TEST_F(Journey, ChargeInformationThatNeverComes) {
    sandbox.GetGame().Intercept<GameMsg_C2S_GetChargeInfo>([](Session&, const auto&) {});
    // Only starts the login, because this one never gets as far as being complete.
    BeginLogIn();
    StepSeconds(19);
    // After 19 seconds the client is still waiting: the connection is up but the loading is not
    // full. The message comes only after that.
    EXPECT_TRUE(Clients().CConnent().IsConnented());
    EXPECT_FALSE(Clients().CLogin().IsLoginLoadingFull());
    WaitForText("The connection to the server was lost.");
}

// Takes the music through the end of a song, a room's picker opening and closing, a picker that
// interrupts decoding, and the collection of songs.
TEST_F(Journey, BackgroundMusic) {
    LogIn();
    ClientBGM& bgm = Clients().CBGM();
    AudioManager& audio = AudioManager::Instance();
    const Engine::AudioSource& source = audio.BgmAudioSource();
    const auto current = [] { return ClientBGM::State().currSongItemData; };
    WaitUntil([&] { return current() && source.IsPlaying(); });
    // In this mode another song follows the first, which the wait for a changed song below relies
    // on.
    ClientBGM::State().bgmPlayMode = eBGMPlayMode::Order;

    const ClientBGM::Song first = current();
    bgm.currSongTimeLength = 1000;
    // Frames divided by sample rate give the clip's length in seconds, so a clip of 441000 frames
    // at 44100 would be set to 9.5. Half a second is left to play.
    audio.SetBGMAudioTime(static_cast<float>(source.Clip()->Frames()) / source.Clip()->SampleRate() - 0.5f);
    audio.PauseBGM();
    // Far longer than the half second that is left, so a pause that did not hold would have
    // brought the next song by now.
    StepSeconds(7);
    EXPECT_EQ(current(), first) << "paused music stays";
    bgm.ReplayMucicBG();
    WaitUntil([&] { return current() != first && source.IsPlaying(); }, 3);

    const auto clip = source.Clip();
    // Sets by hand what an open picker records: that music was playing, and that it stood at 12
    // seconds. RecoverBGMState is expected to return to that point.
    ClientBGM::State().isInRoomSelect = true;
    bgm.recordIsPlayingBGM = true;
    bgm.recordTime = 12;
    bgm.PlaySelectSong(first);
    EXPECT_FALSE(source.IsPlaying()) << "a song that is not cached is decoded off the frame that asks for it";
    WaitUntil([&] { return source.IsPlaying() && source.Clip() != clip; });
    EXPECT_LT(audio.GetBGMAudioTime(), 0.1f) << "and plays from its start once decoded";
    // The flag is cleared before the recovery, as it is again further down. The earlier clip then
    // plays on from the recorded 12 seconds.
    ClientBGM::State().isInRoomSelect = false;
    bgm.RecoverBGMState();
    // Lets go of the song that was tried out in the picker. The next part needs it unloaded, so
    // that it has to be decoded again.
    bgm.ClearListeningAudioRes();
    EXPECT_TRUE(source.IsPlaying() && source.Clip() == clip);
    EXPECT_NEAR(audio.GetBGMAudioTime(), 12, 0.1);

    // A room's picker that opens while the music's next song decodes has the music to itself, and the song starts once
    // it closes.
    ASSERT_FALSE(audio.IsLoaded(first->musicConfig->f_Resources));
    bgm.PlaySelectSong(first);
    ASSERT_TRUE(audio.IsMusicDecoding());
    ClientBGM::State().isInRoomSelect = true;
    bgm.recordIsPlayingBGM = true;
    bgm.recordTime = audio.GetBGMAudioTime();
    // With the picker open, this call drops the decoding under way and starts nothing, so the
    // second that follows stays silent.
    bgm.ReplayMucicBG();
    EXPECT_FALSE(audio.IsMusicDecoding());
    StepSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    ClientBGM::State().isInRoomSelect = false;
    bgm.RecoverBGMState();
    WaitUntil([&] { return source.IsPlaying() && audio.IsLoaded(first->musicConfig->f_Resources); });
    // Though its decoding was dropped, the song chosen before the picker opened is still the
    // current one, and it starts from its beginning.
    EXPECT_EQ(current(), first);
    EXPECT_LT(audio.GetBGMAudioTime(), 1);

    const uint32_t songId = first->musicId;
    bgm.SendMsgChangeCollectMusic(songId, true);
    WaitUntil([&] { return bgm.IsInCollect(songId); });
    // The server knows no song 1. Its refusal must leave the collection with the song added
    // before, which is still first after the switch of line.
    bgm.SendMsgChangeCollectMusic(1, true);
    WaitForText("There is no such song");
    Clients().CLogin().SendMsgSwitchLine(1);
    Step(2 * kReplyFrames);
    EXPECT_EQ(Clients().CBGM().GetBGMDataListByLanguage(MusicLanguage::Collection).at(0)->musicId, songId);
}

// The table holds a single song whose resource does not exist, so whatever the player moves on to
// is that same song again.
TEST_F(Journey, BackgroundMusicThatFailsToLoad) {
    LogIn();
    Testing::GivenTable<Config_t_music>({"f_MusicId;f_Resources;f_Time", "1;absent;60"});
    // Comes after the table is replaced and before the song list is read, so that the list's first
    // entry is the absent song.
    Clients().CBGM().RegisterMessage();
    Heard<RefreshBgmDataEventArgs> starts;
    Clients().CBGM().PlaySelectSong(Clients().CBGM().AllBGMDataList().at(0));
    StepSeconds(7);
    // One start is the request and the other follows the failure, well before the listed 60
    // seconds are over. Exactly two in 7 seconds also shows that a failing song is not started
    // again on every frame.
    EXPECT_EQ(starts.events.size(), 2u);
    EXPECT_TRUE(log.TakeError("absent"));
}

}  // namespace
