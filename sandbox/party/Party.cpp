/*
 * Runs the players' party rooms: opening and closing them, their settings and skins, gifts and the
 * exchange of gift value for gems, and show cards and dances. Request handlers check first, then
 * take payment, then change state, and answer with a PartyRefusal code. A room's party state lies
 * in PartyRooms::byOwner under its owner's id, while what a player owns lies in their PartyRole
 * section. WatchRooms ties this to the general rooms: entering sends the party's state, leaving
 * ends a dance, and an owner's absence starts a countdown to closing. The Feature object at the
 * end registers it all.
 */
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "data/tables/Config_t_party_show_card.h"
#include "data/tables/Config_t_party_skin.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_scene.h"
#include "engine/base/Utf8.h"
#include "features/room/RoomMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/room/Refusals.h"
#include "sandbox/room/Roommates.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;
using Utility::ConvertExcel::ParseRewards;

// Zero has to remain the granted value, because callers test `if (code)` to find a refusal. The
// others count up from 541001, so kAlreadyOwnsParty is 541002 and kNotOffered 541022; an entry put
// in between shifts all that follow, and clients receive these numbers.
enum PartyRefusal : uint32_t {
    kPartyGranted = 0,
    kNotInParty = 541001,
    kAlreadyOwnsParty,
    kUnfitPartyName,
    kNoSuchSkin,
    kSkinNotOwned,
    kSkinOwned,
    kCannotPay,
    kNotOwner,
    kTooSoon,
    kNotSeated,
    kNoSuchEdit,
    kDancePosTaken,
    kNotDancing,
    kUnfitEdit,
    kNoSuchGift,
    kNoSuchReceiver,
    kGiftsClosed,
    kVipTooLow,
    kGiftValueTooLow,
    kAllSlotsOpen,
    kNoSuchCard,
    kNotOffered,
};

constexpr uint32_t kInfoChangeSeconds = 60;
constexpr uint16_t kMinSpeed = 50;
constexpr uint16_t kMaxSpeed = 200;
constexpr uint16_t kMaxGiftCount = 999;
constexpr size_t kMaxEdits = 8;

// The party limits, prices and rates used here come from the first row of this table.
const Item_t_popular_config& Constants() {
    return Config_t_popular_config::Instance()->First();
}

PartyRooms& PartiesOf(Game& game) {
    return game.State<PartyRooms>();
}

PartyRole& PartyOf(Session& session) {
    return session.GetRole().Section<PartyRole>();
}

/// The party room that the player is in, with its state; nulls elsewhere.
std::pair<Room*, PartyRoomState*> PartyHere(Session& session) {
    // The state can be null even in a party room, when byOwner has no matching entry. A state that
    // is not null means the room is not null either, so callers need to test only the state.
    Room* room = session.GetGame().State<Rooms>().Of(session.GetRole().id);
    if (!room || !room->IsParty()) return {nullptr, nullptr};
    return {room, PartiesOf(session.GetGame()).Of(*room)};
}

PlayerBaseInfo BaseOf(Game& game, uint32_t roleId) {
    // An id with no stored role gives an empty description instead of a failure.
    Role* role = game.GetStore().FindRole(roleId);
    return role ? DescribeRole(game, *role).Clone() : PlayerBaseInfo{};
}

bool IsFreeSkin(const Item_t_party_skin& skin) {
    return skin.f_UnlockType == 0;
}

// ---- What the player hears of parties

void SendPartyInfo(Session& session) {
    const PartyRole& party = PartyOf(session);
    OrderedMap<uint8_t, ShowDanceEdit> edits;
    // The client gets the edits keyed by their id, while the role keeps them as a list.
    for (const ShowDanceEdit& edit : party.edits) edits[edit.m_nID] = edit;
    // Slots are counted from 0: three free cards make slot 2 the last free one. A configured 0
    // counts as 1, which keeps the subtraction from wrapping round.
    const uint8_t lastFree = static_cast<uint8_t>(std::max<uint32_t>(Constants().f_showfreecardcount, 1) - 1);
    session.Send<GameMsg_S2C_SyncPartyInfo>(party.roomSkins, std::vector<uint32_t>{1},
                                            std::max(party.maxSlot, lastFree), party.showCards, edits);
    const Room* owned = PartiesOf(session.GetGame()).OwnedBy(session.GetGame(), session.GetRole().id);
    // Room id 0 tells the client that it owns no party.
    session.Send<GameMsg_S2C_SyncMyPartyRoomID>(owned ? owned->id : 0u);
}

void SendEntry(Room& room, Session& session) {
    const PartyRoomState* state = PartiesOf(session.GetGame()).Of(room);
    // A party room whose state is already gone sends no entry message.
    if (!state) return;
    Role* owner = session.GetGame().GetStore().FindRole(room.owner);
    session.Send<GameMsg_S2C_SyncEnterPartyRoomInfo>(1u, BaseOf(session.GetGame(), room.owner), state->roomGiftValue,
                                                     owner ? owner->Section<PartyRole>().totalGiftValue : 0u,
                                                     state->language, state->nextChangeTime, state->createTime,
                                                     state->declaration, state->openReward, state->dancerPos,
                                                     state->danceNotes, state->voice, state->ownerOutTime);
}

// ---- Opening and closing

void Close(Game& game, uint32_t ownerId) {
    // The room has to be looked up before the erase, since OwnedBy finds it through byOwner. With
    // the state erased before the room closes, the leave handler finds none and starts no new
    // countdown for the owner.
    Room* room = PartiesOf(game).OwnedBy(game, ownerId);
    PartiesOf(game).byOwner.erase(ownerId);
    if (room) game.State<Rooms>().Close(*room, ERoomQuitType::ERoomQuitType_RoomDestroy);
    // The owner may be offline by now, as when the countdown ends, so the message goes only to a
    // live session.
    if (const Handle<Session> owner = game.SessionOf(ownerId)) owner->Send<GameMsg_S2C_SyncMyPartyRoomID>(0u);
}

PartyRefusal CheckSettings(const std::string& name, const std::string& password, const std::string& declaration) {
    const Item_t_popular_config& limits = Constants();
    // Lengths are in UTF-16 units, not bytes: a common Chinese character is three bytes in UTF-8
    // but counts as 1, and most emoji count as 2.
    const size_t nameLength = Engine::Utf8::Utf16Length(name);
    // The search finds nothing both in an empty name and in one made only of spaces, so either is
    // refused.
    if (name.find_first_not_of(' ') == std::string::npos || nameLength > limits.f_PartyRoomNameLenth || IsRude(name))
        return kUnfitPartyName;
    if (Engine::Utf8::Utf16Length(password) > limits.f_PartyRoomPasswordLenth) return kUnfitPartyName;
    return Engine::Utf8::Utf16Length(declaration) > limits.f_PartyRoomDecLenth ? kUnfitPartyName : kPartyGranted;
}

PartyRefusal CheckCreation(Session& session, const CreatePartyInfo& info) {
    Game& game = session.GetGame();
    // One party per owner, as byOwner has room for a single state under each id.
    if (PartiesOf(game).OwnedBy(game, session.GetRole().id)) return kAlreadyOwnsParty;
    if (const PartyRefusal code = CheckSettings(info.m_strName, info.m_strPassword, info.m_strDeclaration)) return code;
    const auto skin = Config_t_party_skin::Instance()->GetConfig(static_cast<uint32_t>(info.m_nRoomSkin));
    // The skin's id doubles as a scene id, and that scene must be of the party kind.
    if (!skin || Config_t_scene::Instance()->GetSceneTypeByID(info.m_nRoomSkin) != SceneType::PartyRoom)
        return kNoSuchSkin;
    if (!IsFreeSkin(*skin) && std::ranges::count(PartyOf(session).roomSkins, info.m_nRoomSkin) == 0)
        return kSkinNotOwned;
    return kPartyGranted;
}

void OnCreate(Session& session, const GameMsg_C2S_CreateParty& request) {
    const CreatePartyInfo& info = request.m_CreatePartyInfo;
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_CreatePartyRes>(code, info.m_bSendGift); };
    // Runs before any payment, so a refused request costs nothing.
    if (const PartyRefusal code = CheckCreation(session, info)) return answer(code);
    Game& game = session.GetGame();
    // The permit pays for the gifts: a room without them costs nothing.
    if (info.m_bSendGift && !Take(game, session.GetRole(), ParseRewards(Constants().f_PartyRoomOpenGiftMar)))
        return answer(kCannotPay);

    Rooms& rooms = game.State<Rooms>();
    Room& room = rooms.Open(ERoomType::ERoomType_Party, info.m_nRoomSkin);
    room.name = info.m_strName;
    room.password = info.m_strPassword;
    room.owner = session.GetRole().id;
    PartyRoomState& state = PartiesOf(game).byOwner[room.owner];
    // The whole state is assigned, so a leftover entry from an earlier room of this owner is
    // replaced and every field not named here returns to its default.
    state = {.roomId = room.id,
             .language = info.m_nLanguage,
             .declaration = info.m_strDeclaration,
             .openReward = info.m_bSendGift,
             .createTime = game.NowSeconds()};
    answer(kPartyGranted);
    session.Send<GameMsg_S2C_SyncMyPartyRoomID>(room.id);
    // Comes last because the entering handler looks the state up by the room's owner and id;
    // before both are stored, the owner would enter without the party's details.
    rooms.Move(session, room);
}

void OnDestroy(Session& session, const GameMsg_C2S_OnActiveDestoryPartyRoom&) {
    Game& game = session.GetGame();
    if (!PartiesOf(game).OwnedBy(game, session.GetRole().id))
        return session.Send<GameMsg_S2C_OnActiveDestoryPartyRoomRes>(kNotOwner);
    // Answered before Close, which then sends the owner room id 0.
    session.Send<GameMsg_S2C_OnActiveDestoryPartyRoomRes>(kPartyGranted);
    Close(game, session.GetRole().id);
}

/// The owner has that long to come back.
void OwnerLeft(Game& game, Room& room) {
    PartyRoomState* state = PartiesOf(game).Of(room);
    if (!state) return;
    state->ownerOutTime = game.NowSeconds();
    state->dancerPos.erase(room.owner);
    // The timer gets the owner's id and the leaving time by value, because the room and its state
    // may be gone when it fires.
    const uint32_t owner = room.owner;
    const uint32_t leftAt = state->ownerOutTime;
    // The leaving time marks which absence the timer belongs to. An owner who leaves at 1000,
    // returns and leaves again at 1100 has 1100 stored, so the first timer does nothing and the
    // second may close the party. Returning resets the time to 0, which disarms the timer as well.
    game.After(Constants().f_PartyRoomMaxOutTime, Engine::Bind(&game, [&game, owner, leftAt] {
                   const auto state = game.State<PartyRooms>().byOwner.find(owner);
                   if (state != game.State<PartyRooms>().byOwner.end() && state->second.ownerOutTime == leftAt)
                       Close(game, owner);
               }));
}

// dancerPos maps a role to its position and danceNotes a position to its dance, so both entries
// must go together. Calling this for someone who is not dancing does nothing.
void StopDancing(Room& room, PartyRoomState& state, uint32_t roleId, uint32_t sender) {
    const auto dancer = state.dancerPos.find(roleId);
    if (dancer == state.dancerPos.end()) return;
    // Copied out because the erase below invalidates the iterator.
    const uint8_t pos = dancer->second;
    state.dancerPos.erase(roleId);
    state.danceNotes.erase(pos);
    room.Send<GameMsg_S2C_SyncShowDancing>(false, sender, roleId, pos, ShowDanceNote());
}

void WatchRooms(Game& game) {
    Rooms& rooms = game.State<Rooms>();
    rooms.onEntering.Add([](Room& room, Session& session) {
        if (!room.IsParty()) return;
        // Done before SendEntry, so that the returning owner is already sent an absence time of 0.
        if (PartyRoomState* state = PartiesOf(session.GetGame()).Of(room); state && session.GetRole().id == room.owner)
            state->ownerOutTime = 0;
        SendEntry(room, session);
    });
    rooms.onLeft.Add([](Room& room, Session& session) {
        PartyRoomState* state = room.IsParty() ? PartiesOf(session.GetGame()).Of(room) : nullptr;
        if (!state) return;
        const auto dancer = state->dancerPos.find(session.GetRole().id);
        if (dancer != state->dancerPos.end()) {
            // Uses the position before the dancer's entry is erased. Unlike StopDancing, this
            // sends no dancing message to the room.
            state->danceNotes.erase(dancer->second);
            state->dancerPos.erase(dancer);
        }
        if (session.GetRole().id == room.owner) OwnerLeft(session.GetGame(), room);
    });
    rooms.onSeatChanged.Add([](Room& room, Session& session) {
        PartyRoomState* state = room.IsParty() ? PartiesOf(session.GetGame()).Of(room) : nullptr;
        const Member* member = room.Find(session.GetRole().id);
        // Positions from kPartySeats upwards are not seats, and only the seated may dance, so
        // moving there ends the dance.
        if (state && member && member->info.m_nRoomPos >= kPartySeats)
            StopDancing(room, *state, member->Id(), member->Id());
    });
}

// ---- Settings

void OnChangeInfo(Session& session, const GameMsg_C2S_OnChangeParytInfo& request) {
    const auto [room, state] = PartyHere(session);
    // Also used when there is no state, hence the fallback to 0. A refusal carries the next
    // allowed time, so the client can show the wait.
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_OnChangeParytInfoRes>(code, "", "", "", uint8_t{0},
                                                       state ? state->nextChangeTime : 0u);
    };
    if (!state) return refuse(kNotInParty);
    if (room->owner != session.GetRole().id) return refuse(kNotOwner);
    const uint32_t now = session.GetGame().NowSeconds();
    if (now < state->nextChangeTime) return refuse(kTooSoon);
    if (const PartyRefusal code = CheckSettings(request.m_strName, request.m_strPassword, request.m_strDec))
        return refuse(code);

    room->name = request.m_strName;
    room->password = request.m_strPassword;
    state->declaration = request.m_strDec;
    state->language = request.m_nLanguage;
    // A change made at second 1000 blocks the next until 1060, which is itself allowed again.
    state->nextChangeTime = now + kInfoChangeSeconds;
    session.Send<GameMsg_S2C_OnChangeParytInfoRes>(kPartyGranted, room->name, room->password, state->declaration,
                                                   state->language, state->nextChangeTime);
    // The room learns only whether a password is set; the password itself goes back to the owner
    // alone, in the answer above.
    room->Send(
        GameMsg_S2C_SyncChangePartyInfo::Of(room->name, !room->password.empty(), state->declaration, state->language),
        session.GetRole().id);
}

void OnChangeVoice(Session& session, const GameMsg_C2S_OnChangePosVoiceState& request) {
    const auto [room, state] = PartyHere(session);
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_OnChangePosVoiceStateRes>(code); };
    if (!state) return answer(kNotInParty);
    if (room->owner != session.GetRole().id) return answer(kNotOwner);
    // The position comes from the client and indexes `voice` directly, so it is checked against
    // its size first.
    if (request.m_nPos >= state->voice.size()) return answer(kSeatUnavailable);
    state->voice[request.m_nPos] = request.m_bOpen;
    answer(kPartyGranted);
    room->Send<GameMsg_S2C_SyncChangePosVoiceState>(request.m_nPos, request.m_bOpen);
}

void OnBuySkin(Session& session, const GameMsg_C2S_BuyRoomSkin& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_BuyRoomSkinRes>(code, request.m_nRoomID); };
    const auto skin = Config_t_party_skin::Instance()->GetConfig(static_cast<uint32_t>(request.m_nRoomID));
    PartyRole& party = PartyOf(session);
    if (!skin) return answer(kNoSuchSkin);
    // Refused before the payment, so nobody pays for a free skin or pays twice for one.
    if (IsFreeSkin(*skin) || std::ranges::count(party.roomSkins, request.m_nRoomID) != 0) return answer(kSkinOwned);
    if (!Take(session.GetGame(), session.GetRole(), ParseRewards(skin->f_SkinPrice))) return answer(kCannotPay);
    party.roomSkins.push_back(request.m_nRoomID);
    answer(kPartyGranted);
}

/// Show skins are carried but not sold.
void OnBuyShowSkin(Session& session, const GameMsg_C2S_BuyShowSkin& request) {
    session.Send<GameMsg_S2C_BuyShowSkinRes>(kNotOffered, request.m_nSkinID);
}

// ---- Gifts

PartyRefusal CheckGift(Session& session, const GameMsg_C2S_SendRewardGift& request, const Room* room,
                       const PartyRoomState* state, const Item_t_party_rewardgift* gift) {
    // This has to be the first check: without a state the room may be null, and the receiver is
    // looked up in it below.
    if (!state) return kNotInParty;
    if (!state->openReward) return kGiftsClosed;
    if (!gift) return kNoSuchGift;
    // The upper bound also keeps the products of worth and count in OnSendGift small.
    if (request.m_nCount == 0 || request.m_nCount > kMaxGiftCount) return kNoSuchGift;
    // Nobody can gift themselves.
    if (request.m_nTargetID == session.GetRole().id || !const_cast<Room*>(room)->Find(request.m_nTargetID))
        return kNoSuchReceiver;
    return session.GetRole().Section<Vip>().Level() < gift->f_VipLV ? kVipTooLow : kPartyGranted;
}

// Moves one kind of gift from the sender's bag to a member of the same room, raising the patron
// value of the one and the gift value of the other.
void OnSendGift(Session& session, const GameMsg_C2S_SendRewardGift& request) {
    const auto [room, state] = PartyHere(session);
    const auto gift = Config_t_party_rewardgift::Instance()->GetConfig(request.m_nGiftID);
    PartyRole& sender = PartyOf(session);
    const auto answer = [&](uint32_t code) {
        session.Send<GameMsg_S2C_SendRewardGiftRes>(code, sender.goldMasterValue);
    };
    if (const PartyRefusal code = CheckGift(session, request, room, state, gift.Get())) return answer(code);
    Game& game = session.GetGame();
    // The gift's id is also the id of the item taken from the bag. This is the last step that can
    // refuse; from here on everything is credited.
    if (!Take(game, session.GetRole(), {{request.m_nGiftID, request.m_nCount}})) return answer(kCannotPay);

    Member& receiver = *room->Find(request.m_nTargetID);
    PartyRole& received = receiver.session->GetRole().Section<PartyRole>();
    // Three gifts worth 10 each add 30. The sender's patron value is worked out in the same way
    // from its own column.
    const uint32_t value = gift->f_GiftValue * request.m_nCount;
    const uint32_t given = gift->f_GoldMasterValue * request.m_nCount;
    sender.goldMasterValue += given;
    // What a party gift is worth is what the charm and patron boards count.
    AddRankScore(game, session.GetRole(), ERankingType::ERankingType_GoldMaster, given);
    AddRankScore(game, receiver.session->GetRole(), ERankingType::ERankingType_GiftValue, value);
    // The total only grows here, whereas the current value is the balance that OnExchange spends.
    received.totalGiftValue += value;
    received.currentGiftValue += value;
    // The member's own tally in this room. The owner's tally doubles as the room's gift value, so
    // it is copied over only when the owner receives.
    receiver.info.m_nExtendValue += value;
    if (receiver.Id() == room->owner) state->roomGiftValue = receiver.info.m_nExtendValue;

    answer(kPartyGranted);
    // Cloned after the tallies were raised, so the messages show the receiver's new value.
    const PlayerBaseInfo from = MemberOf(session).info.Clone();
    const PlayerBaseInfo to = receiver.info.Clone();
    room->Send<GameMsg_S2C_SyncSendRewardGift>(from, to, request.m_nGiftID, request.m_nCount, value);
    receiver.session->Send<GameMsg_S2C_UpdateGiftValue>(received.totalGiftValue, received.currentGiftValue);
    // This announcement goes to all players in the game, not just to those in the room.
    for (const Handle<Session>& player : game.Players()) {
        player->Send<GameMsg_S2C_PartySendGiftAnnoun>(from, to, room->name, room->id, request.m_nGiftID,
                                                      request.m_nCount);
    }
}

/// Gems come in steps: each costs a fixed amount of gift value, and only a store above a threshold may be exchanged.
void OnExchange(Session& session, const GameMsg_C2S_OnGiftValueExchangeGem& request) {
    PartyRole& party = PartyOf(session);
    const auto answer = [&](uint32_t code) {
        session.Send<GameMsg_S2C_OnGiftValueExchangeGemRes>(code, party.currentGiftValue);
    };
    const Item_t_popular_config& rates = Constants();
    // Rounds down to whole steps: with 10 gems to a step, a request for 25 makes 2 steps and gives
    // 20 gems. A request of 0 or less, or a configured step of 0, makes no steps and is refused
    // below, so nothing is divided by 0.
    const uint32_t steps = request.m_nGemCount > 0 && rates.f_ExchangeAddGem > 0
                               ? static_cast<uint32_t>(request.m_nGemCount) / rates.f_ExchangeAddGem
                               : 0;
    // Worked out in 64 bits, since a large request could overflow 32 bits and come out cheap.
    const uint64_t cost = uint64_t{steps} * rates.f_ExchangeDelGiftValue;
    if (steps == 0 || party.currentGiftValue < rates.f_ExchangeStartGiftValue || party.currentGiftValue < cost)
        return answer(kGiftValueTooLow);
    // The narrowing loses nothing: the cost was just found to be no more than the 32-bit balance.
    party.currentGiftValue -= static_cast<uint32_t>(cost);
    AddCurrency(session.GetGame(), session.GetRole(), CurrencyType::CurrencyType_Gem, steps * rates.f_ExchangeAddGem);
    answer(kPartyGranted);
}

// ---- Show cards and show dances

bool IsUsableCard(const PartyRole& party, uint16_t card) {
    // A card without a table row is unusable even if the role's list holds it.
    const auto row = Config_t_party_show_card::Instance()->GetConfig(card);
    return row && (row->f_Free || std::ranges::count(party.showCards, card) != 0);
}

// The index of the last slot, not a count. With three free cards, a stored maxSlot of 0 gives 2
// and a stored 4 gives 4, so raising the free count opens slots for existing roles without
// touching their data.
uint8_t LastOpenSlot(const PartyRole& party) {
    const uint32_t free = std::max<uint32_t>(Constants().f_showfreecardcount, 1);
    return std::max<uint8_t>(party.maxSlot, static_cast<uint8_t>(free - 1));
}

void OnBuySlot(Session& session, const GameMsg_C2S_OnBuyShowCardSlot&) {
    PartyRole& party = PartyOf(session);
    const auto answer = [&](uint32_t code) {
        session.Send<GameMsg_S2C_OnBuyShowCardSlotRes>(code, LastOpenSlot(party));
    };
    const std::vector<ItemInfo> prices = ParseRewards(Constants().f_unlockcarditem);
    // Prices are listed for the paid slots only. With three free cards and nothing bought, the
    // last slot is 2 and the next price is 2 + 1 - 3 = 0, the first in the list; after one
    // purchase it is 1.
    const size_t next = LastOpenSlot(party) + 1 - Constants().f_showfreecardcount;
    if (next >= prices.size()) return answer(kAllSlotsOpen);
    if (!Take(session.GetGame(), session.GetRole(), {prices[next]})) return answer(kCannotPay);
    // Only a paid purchase stores the new index; until then the free slots are worked out from the
    // table.
    party.maxSlot = static_cast<uint8_t>(LastOpenSlot(party) + 1);
    answer(kPartyGranted);
}

void OnBuyCards(Session& session, const GameMsg_C2S_OnBuyShowCard& request) {
    PartyRole& party = PartyOf(session);
    const auto answer = [&](uint32_t code, std::vector<uint16_t> cards) {
        session.Send<GameMsg_S2C_OnBuyShowCardRes>(code, cards);
    };
    std::vector<ItemInfo> price;
    std::vector<uint16_t> cards;
    for (const uint16_t card : request.m_setUnlockShowCard) {
        const auto row = Config_t_party_show_card::Instance()->GetConfig(card);
        // One unknown or unpriced card refuses the whole request, and nothing has been taken by
        // then.
        if (!row || !row->PriceInfo()) return answer(kNoSuchCard, {});
        // Cards already usable and repeats within the request are skipped, so they are not charged
        // for.
        if (IsUsableCard(party, card) || std::ranges::count(cards, card) != 0) continue;
        cards.push_back(card);
        price.push_back(*row->PriceInfo());
    }
    // Also the answer when every requested card was already usable.
    if (cards.empty()) return answer(kNoSuchCard, {});
    if (!Take(session.GetGame(), session.GetRole(), price)) return answer(kCannotPay, {});
    party.showCards.insert(party.showCards.end(), cards.begin(), cards.end());
    // The answer lists only the cards newly bought, which may be fewer than were asked for.
    answer(kPartyGranted, cards);
}

PartyRefusal CheckEdit(const PartyRole& party, const ShowDanceEdit& edit) {
    const ShowDanceNote& note = edit.m_ShowDanceNote;
    const size_t name = Engine::Utf8::Utf16Length(edit.m_strName);
    // Id 0 is refused, and the name must pass the same length limit and rudeness check as a room's
    // name.
    if (edit.m_nID == 0 || name == 0 || name > Constants().f_PartyRoomNameLenth || IsRude(edit.m_strName))
        return kUnfitEdit;
    // The last slot is an index, so a last slot of 2 allows three notes. An empty dance is refused
    // too.
    if (note.m_listShowDanceNote.empty() || note.m_listShowDanceNote.size() > size_t{LastOpenSlot(party)} + 1u)
        return kUnfitEdit;
    if (note.m_nSpeed < kMinSpeed || note.m_nSpeed > kMaxSpeed) return kUnfitEdit;
    const auto unusable = [&](uint16_t card) { return !IsUsableCard(party, card); };
    if (std::ranges::any_of(note.m_listShowDanceNote, unusable)) return kNoSuchCard;
    // The limit holds for new ids only: with eight edits kept, saving over one of them still
    // works, while a ninth id is refused.
    const bool isNew = std::ranges::none_of(party.edits, [&](const auto& kept) { return kept.m_nID == edit.m_nID; });
    return isNew && party.edits.size() >= kMaxEdits ? kUnfitEdit : kPartyGranted;
}

void OnSaveEdit(Session& session, const GameMsg_C2S_OnShowDanceEdit& request) {
    ShowDanceEdit edit = request.m_ShowDanceEdit;
    // A saved edit has no beginning; OnShowDancing stamps the time on its own copy when the dance
    // starts.
    edit.m_ShowDanceNote.m_nBeginTime = 0;
    if (const uint32_t code = KeepEdit(session.GetRole(), edit))
        return session.Send<GameMsg_S2C_OnShowDanceEditRes>(code, ShowDanceEdit());
    session.Send<GameMsg_S2C_OnShowDanceEditRes>(kPartyGranted, edit);
}

PartyRefusal CheckStart(Session& session, const GameMsg_C2S_OnShowDancing& request, const PartyRoomState& state) {
    const Member& dancer = MemberOf(session);
    // The dancer must sit in a seat, though the dance position they ask for need not be the one
    // they sit at.
    if (dancer.info.m_nRoomPos >= kPartySeats) return kNotSeated;
    if (request.m_nPos >= kPartySeats) return kDancePosTaken;
    const auto taken = state.danceNotes.find(request.m_nPos);
    const auto own = state.dancerPos.find(dancer.Id());
    // A position in use is refused unless the player's own dance is there, so they can switch to
    // another edit on the spot.
    if (taken != state.danceNotes.end() && (own == state.dancerPos.end() || own->second != request.m_nPos))
        return kDancePosTaken;
    const auto& edits = PartyOf(session).edits;
    const bool hasEdit =
        std::ranges::any_of(edits, [&](const auto& edit) { return edit.m_nID == request.m_nShowEditID; });
    return hasEdit ? kPartyGranted : kNoSuchEdit;
}

void OnShowDancing(Session& session, const GameMsg_C2S_OnShowDancing& request) {
    const auto [room, state] = PartyHere(session);
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_OnShowDancingRes>(code); };
    if (!state) return answer(kNotInParty);
    const uint32_t self = session.GetRole().id;
    // A player starts and stops only their own dance.
    if (request.m_nTargetID != self) return answer(kNoSuchPlayer);
    // With m_bUpDancing off, the request stops the dance, and the position and edit id in it are
    // not looked at.
    if (!request.m_bUpDancing) {
        if (!state->dancerPos.contains(self)) return answer(kNotDancing);
        answer(kPartyGranted);
        return StopDancing(*room, *state, self, self);
    }
    if (const PartyRefusal code = CheckStart(session, request, *state)) return answer(code);
    const auto& edits = PartyOf(session).edits;
    // The search cannot come up empty, as CheckStart has just found an edit with this id. The note
    // is copied, so the saved edit keeps its time of 0.
    ShowDanceNote note = std::ranges::find(edits, request.m_nShowEditID, &ShowDanceEdit::m_nID)->m_ShowDanceNote;
    note.m_nBeginTime = session.GetGame().NowSeconds();
    // Frees the old position when the player moves to another one; otherwise it would remain taken
    // with no dancer to clear it.
    if (const auto before = state->dancerPos.find(self); before != state->dancerPos.end())
        state->danceNotes.erase(before->second);
    state->dancerPos[self] = request.m_nPos;
    state->danceNotes[request.m_nPos] = note;
    answer(kPartyGranted);
    room->Send<GameMsg_S2C_SyncShowDancing>(true, self, self, request.m_nPos, note);
}

// ---- A new role

void GivePermits(Game& game, Role& role) {
    Grant(game, role, {{4000, 2}, {4001, 20}, {4002, 5}});
}

// Building this object at program start registers the handlers. WatchRooms hooks into the rooms,
// GivePermits supplies new roles, and SendPartyInfo runs when a player enters the game.
const Feature kParty("party", [](Handlers& on) {
    on.Start(WatchRooms);
    on.NewRole(GivePermits, Turn::Normal);
    on.Enter(SendPartyInfo);
    on.Request(OnCreate);
    on.Request(OnDestroy);
    on.Request(OnChangeInfo);
    on.Request(OnChangeVoice);
    on.Request(OnBuySkin);
    on.Request(OnBuyShowSkin);
    on.Request(OnSendGift);
    on.Request(OnExchange);
    on.Request(OnBuySlot);
    on.Request(OnBuyCards);
    on.Request(OnSaveEdit);
    on.Request(OnShowDancing);
});

}  // namespace

// Checks and stores an edit without a session, so that it serves callers outside the request
// handlers too. It returns 0 when the edit is kept.
uint32_t KeepEdit(Role& role, const ShowDanceEdit& edit) {
    PartyRole& party = role.Section<PartyRole>();
    if (const PartyRefusal code = CheckEdit(party, edit)) return code;
    // Saving over an existing id removes the old edit and appends the new one, so ids stay unique
    // and the edit moves to the end of the list.
    std::erase_if(party.edits, [&](const ShowDanceEdit& kept) { return kept.m_nID == edit.m_nID; });
    party.edits.push_back(edit);
    return kPartyGranted;
}

PartyRoomState* PartyRooms::Of(const Room& room) {
    const auto state = byOwner.find(room.owner);
    // The room id is compared as well, so a room does not get the state of another room with the
    // same owner.
    return state == byOwner.end() || state->second.roomId != room.id ? nullptr : &state->second;
}

// An entry alone does not prove a party: the room must still exist and still belong to this role.
// A leftover entry therefore does not stop its owner from creating a new party.
Room* PartyRooms::OwnedBy(Game& game, uint32_t roleId) {
    const auto state = byOwner.find(roleId);
    if (state == byOwner.end()) return nullptr;
    Room* room = game.State<Rooms>().Find(ERoomType::ERoomType_Party, state->second.roomId);
    return room && room->owner == roleId ? room : nullptr;
}

void DescribeParty(Game& game, const Room& room, RoomBriefInfo& brief) {
    const PartyRoomState* state = game.State<PartyRooms>().Of(room);
    brief.m_nCapacity = kPartyCapacity;
    brief.m_nCurCount = static_cast<uint16_t>(room.members.size());
    brief.m_OwnerBaseInfo = BaseOf(game, room.owner);
    // Without a state, capacity, headcount and owner are still filled in, and the remaining fields
    // stay as the caller left them.
    if (!state) return;
    brief.m_bOpenGift = state->openReward;
    brief.m_strRoomDec = state->declaration;
    brief.m_nLanguage = state->language;
}

}  // namespace Sandbox
