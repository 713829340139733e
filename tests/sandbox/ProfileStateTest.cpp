// Titles, couples and blacklists are kept with the roles, refused when they cannot be, and outlive the server.
#include <gmock/gmock.h>

#include "commons/player/TitleMessages.h"
#include "features/family/CoupleMessages.h"
#include "features/friend/BlacklistMessages.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/family/Couples.h"
#include "sandbox/family/Kinfolk.h"
#include "sandbox/friend/Friends.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

/// What a session without a socket was answered, by message id: the first field of each, its result code.
class Replies {
public:
    // The handler keeps this object's address, so it must not move while the session sends. The
    // tests make it before Enter, so titles removed during entering would be recorded too.
    explicit Replies(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            // The message id decides the cast. A reply of another type needs its own branch here,
            // or its code goes unrecorded.
            if (message.MsgId() == GameMsg_S2C_Title_EquipRes::kId)
                codes.push_back(static_cast<const GameMsg_S2C_Title_EquipRes&>(message).m_nMsgCode);
            if (message.MsgId() == GameMsg_S2C_CPBreakUpRes::kId)
                codes.push_back(static_cast<const GameMsg_S2C_CPBreakUpRes&>(message).m_nMsgCode);
            if (message.MsgId() == GameMsg_S2C_ChangeLoveDeclarationRes::kId)
                codes.push_back(static_cast<const GameMsg_S2C_ChangeLoveDeclarationRes&>(message).m_nMsgCode);
            if (message.MsgId() == GameMsg_S2C_AddBlacklistRes::kId)
                codes.push_back(static_cast<const GameMsg_S2C_AddBlacklistRes&>(message).m_nMsgCode);
            if (message.MsgId() == GameMsg_S2C_Title_Remove::kId)
                removed.push_back(static_cast<const GameMsg_S2C_Title_Remove&>(message).m_listRemove);
        }));
    }

    // The four kinds of reply share this list in the order they were sent. ElementsAre therefore
    // also checks that each request got exactly one answer.
    std::vector<uint32_t> codes;
    // One inner list for each message, so two titles taken in a single message differ from two
    // messages.
    std::vector<std::vector<uint16_t>> removed;
};

class ProfileState : public StoreTest {};

TEST_F(ProfileState, ATitleIsWornOnlyWhileOwnedAndGoesWhenItRunsOut) {
    Server(options).Run([](Game& game) {
        Session& session = game.OpenSession();
        const Replies replies(session);
        session.Enter(game.CreateRole("Mira"));
        // Title 3 and title 99 are refused with different codes. Title 2 is put on, 0 takes it
        // off, and 2 is put on again, so the role leaves this run wearing 2.
        for (const uint16_t title : {3, 99, 2, 0, 2}) session.Request(GameMsg_C2S_Title_Equip::Of(title));
        EXPECT_THAT(replies.codes, ElementsAre(56402, 56401, 0, 0, 0));
        EXPECT_EQ(WornTitle(game, session.GetRole()), 2u);
    });
    Server(options).Run([](Game& game) {
        Session& session = game.OpenSession();
        const Replies replies(session);
        // The first run saved Mira to the same store file, so she is found by name and not created
        // again.
        Role& role = *game.GetStore().FindRoleNamed("Mira");
        session.Enter(role);
        EXPECT_EQ(WornTitle(game, role), 2u) << "kept through a restart";
        // One second past three days, when title 2 has run out.
        game.Advance(3 * 24 * 3600 + 1);
        EXPECT_THAT(replies.removed, ElementsAre(ElementsAre(2)));
        // 0 stands for no title. The worn title is cleared along with the owned one, and one other
        // title remains.
        EXPECT_EQ(WornTitle(game, role), 0u);
        EXPECT_EQ(role.Section<Titles>().owned.size(), 1u);
    });
}

TEST_F(ProfileState, ACoupleKeepsItsDeclarationUntilABreakUpThatOnlyAPartnerMayAskFor) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& leo = game.CreateRole("Leo");
        MakeCouple(game, mira, leo);
        Session& session = game.OpenSession();
        const Replies replies(session);
        session.Enter(mira);
        // The couple has an id of its own, which the requests must name. It is not the id of a
        // role.
        const uint32_t cpId = mira.Section<Couple>().data.m_nCPID;
        session.Request(GameMsg_C2S_ChangeLoveDeclaration::Of(cpId, std::string("[b]forever[/b]")));
        // 41 characters are too many. The declaration checked below is still the earlier one, so
        // the refusal did not overwrite it.
        session.Request(GameMsg_C2S_ChangeLoveDeclaration::Of(cpId, std::string(41, 'x')));
        // An id that is not her couple's is refused, and the couple goes on.
        session.Request(GameMsg_C2S_CPBreakUp::Of(cpId + 1));
        EXPECT_THAT(replies.codes, ElementsAre(0, 55803, 55802));
        // Read from Leo's side although Mira made the request: the change reaches both partners'
        // sections, and the [b] tags are stripped from the text.
        EXPECT_EQ(leo.Section<Couple>().data.m_strLoveDeclaration, "forever");
    });
    Server(options).Run([](Game& game) {
        Role& mira = *game.GetStore().FindRoleNamed("Mira");
        Role& leo = *game.GetStore().FindRoleNamed("Leo");
        // PartnerOf takes one's own id and gives the other's, or 0 when there is no couple.
        EXPECT_EQ(mira.Section<Couple>().PartnerOf(mira.id), leo.id);
        Session& session = game.OpenSession();
        session.Enter(leo);
        session.Request(GameMsg_C2S_CPBreakUp::Of(leo.Section<Couple>().data.m_nCPID));
        // Only Leo has a session in this run, yet Mira's section is cleared too, so a break-up
        // does not need both partners online.
        EXPECT_EQ(mira.Section<Couple>().PartnerOf(mira.id), 0u);
        // The wait also applies to Mira, who did not ask for the break-up.
        EXPECT_GT(mira.Section<Couple>().coolDownEnd, game.NowSeconds());
    });
}

TEST_F(ProfileState, TheBlacklistRefusesOneselfAndTheSamePlayerTwice) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        const uint32_t leo = game.CreateRole("Leo").id;
        Session& session = game.OpenSession();
        const Replies replies(session);
        session.Enter(mira);
        // Leo is accepted once and then refused as already listed, with 18263. Mira herself and
        // the unknown id 424242 both get 18261.
        for (const uint32_t roleId : {leo, leo, mira.id, 424242u})
            session.Request(GameMsg_C2S_AddBlacklist::Of(roleId));
        EXPECT_THAT(replies.codes, ElementsAre(0, 18263, 18261, 18261));
    });
    Server(options).Run([](Game& game) {
        Session& session = game.OpenSession();
        const Replies replies(session);
        session.Enter(*game.GetStore().FindRoleNamed("Mira"));
        // The refusal as a duplicate is the proof that the entry was saved, without looking into
        // the section itself.
        session.Request(GameMsg_C2S_AddBlacklist::Of(game.GetStore().FindRoleNamed("Leo")->id));
        EXPECT_THAT(replies.codes, ElementsAre(18263)) << "kept through a restart";
    });
}

TEST_F(ProfileState, APlayerPutOnTheBlacklistLosesTheOtherAsAFriend) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& leo = game.CreateRole("Leo");
        Befriend(game, mira, leo);
        // Makes them family as well as friends, to show below that the blacklist ends only the
        // friendship.
        JoinKinfolk(game, mira, leo, 3);
        Session& session = game.OpenSession();
        session.Enter(mira);
        session.Request(GameMsg_C2S_AddBlacklist::Of(leo.id));
        // The friendship is held separately on each side, and blacklisting removes it only from
        // the one who was blacklisted.
        EXPECT_FALSE(leo.Section<Friends>().IsFriend(mira.id)) << "his client was told she is gone";
        EXPECT_TRUE(mira.Section<Friends>().IsFriend(leo.id)) << "she keeps him among her friends";

        // Friends again, they are still family.
        session.Request(GameMsg_C2S_RemoveBlacklist::Of(leo.id));
        // Leo's side has to be restored, while Mira still has him as a friend. Befriend is called
        // with one side already in place.
        Befriend(game, leo, mira);
        EXPECT_TRUE(leo.Section<Friends>().IsFriend(mira.id));
        // The family tie was not touched by the blacklist, so it is found without joining again.
        EXPECT_TRUE(mira.Section<Kinfolk>().Find(leo.id));
    });
}

}  // namespace
}  // namespace Sandbox
