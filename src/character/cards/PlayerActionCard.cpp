/*
 * Works out from a table row which clips and props an action card needs, loads them by pairing and
 * hands them to the avatars. The constructor fills in the clip names and creates the items to
 * load, but starts no load. LoadAnimation counts down the loads of one pairing and then calls
 * everyone who waits for it, and AddAnimClips gives each avatar the clips of its role and sex. As
 * avatars share the card, a repeated request joins a running load or is answered at once.
 */
#include "character/cards/PlayerActionCard.h"

#include "character/Player.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_equip.h"
#include "engine/base/Log.h"
#include "resources/loaders/AnimationLoaders.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {
namespace {

using Utility::Text::Format;

using PairFormats = std::pair<std::array<std::string_view, 4>, std::array<std::string_view, 4>>;

// The clip names of each phase of a card for two, after the card's animation.
constexpr PairFormats kBeginFormats{
    {"{0}_qishi_bg_01", "{0}_qishi_bb_01", "{0}_qishi_gb_01", "{0}_qishi_gg_01"},
    {"{0}_qishi_bg_02", "{0}_qishi_bb_02", "{0}_qishi_gb_02", "{0}_qishi_gg_02"},
};
// The first array is the asker's and the second the receiver's, both indexed by CardPairing. For
// an animation "hug" and G2B, the asker gets "hug_daiji_gb_01" and the receiver "hug_daiji_gb_02".
constexpr PairFormats kIdleFormats{
    {"{0}_daiji_bg_01", "{0}_daiji_bb_01", "{0}_daiji_gb_01", "{0}_daiji_gg_01"},
    {"{0}_daiji_bg_02", "{0}_daiji_bb_02", "{0}_daiji_gb_02", "{0}_daiji_gg_02"},
};
constexpr PairFormats kEndFormats{
    {"{0}_jieshu_bg_01", "{0}_jieshu_bb_01", "{0}_jieshu_gb_01", "{0}_jieshu_gg_01"},
    {"{0}_jieshu_bg_02", "{0}_jieshu_bb_02", "{0}_jieshu_gb_02", "{0}_jieshu_gg_02"},
};
constexpr PairFormats kMoveFormats{
    {"{0}_zoulu_bg_01", "{0}_zoulu_bb_01", "{0}_zoulu_gb_01", "{0}_zoulu_gg_01"},
    {"{0}_zoulu_bg_02", "{0}_zoulu_bb_02", "{0}_zoulu_gb_02", "{0}_zoulu_gg_02"},
};
// A one-shot card has a single phase, so its names carry no phase part: "hug_bg_01".
constexpr PairFormats kOnceFormats{
    {"{0}_bg_01", "{0}_bb_01", "{0}_gb_01", "{0}_gg_01"},
    {"{0}_bg_02", "{0}_bb_02", "{0}_gb_02", "{0}_gg_02"},
};

// A card that one avatar stays in.
constexpr std::string_view kSingleBegin = "{0}_qishi";
constexpr std::string_view kSingleIdle = "{0}_daiji";
constexpr std::string_view kSingleEnd = "{0}_jieshu";

struct Pair {
    CardPairing pairing;
    SexType asker;
    SexType receiver;
};

/// In the order of `CardPairing`.
constexpr std::array kPairs{
    Pair{CardPairing::B2G, SexType::Boy, SexType::Girl},
    Pair{CardPairing::B2B, SexType::Boy, SexType::Boy},
    Pair{CardPairing::G2B, SexType::Girl, SexType::Boy},
    Pair{CardPairing::G2G, SexType::Girl, SexType::Girl},
};

// Creates the item without loading it. Null stands for a card without this prop, and LoadAnimation
// skips it.
Owned<ModelAssetBundleItem> PropLoader(const std::string& name) {
    if (name.empty()) return nullptr;
    return MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, name);
}

// An unknown vehicle is logged and counts as having no move clips, so the pair then moves in its
// idle clips.
bool HasMoveAnim(uint32_t vehicle) {
    const auto equip = Config_t_equip::Instance()->GetConfig(vehicle);
    if (!equip) Log::Warning("An action card names the unknown vehicle {}", vehicle);
    return equip && equip->f_CanAction;
}

}  // namespace

CardPairing PlayerActionCard::PairingOf(CardRole role, SexType own, std::optional<SexType> partner) {
    using enum CardPairing;
    // The role plays no part here: a lone boy is B2G and a lone girl G2B, the two pairings that
    // AddSingleClip fills.
    if (!partner) return BySex(own, B2G, G2B);
    // Puts the two sexes in asker, receiver order whoever calls. A girl who receives from a boy
    // gives asker Boy and receiver Girl, thus B2G, just as the boy gets from his side.
    const SexType asker = role == CardRole::Asker ? own : *partner;
    const SexType receiver = role == CardRole::Asker ? *partner : own;
    return asker == SexType::Boy ? BySex(receiver, B2B, B2G) : BySex(receiver, G2B, G2G);
}

PlayerActionCard::PlayerActionCard(const Item_t_animation_card& row)
    : m_config(row),
      m_cardItemAsset1(PropLoader(row.f_load_item)),
      m_cardItemAsset2(PropLoader(row.f_load_item_passive)) {
    // Has to precede AddPairClips, which reads the flag to decide on move clips. Cards that are no
    // ride keep the default of true.
    if (IsRide()) m_needUseMoveAnim = HasMoveAnim(row.f_item);
    if (row.f_player_count == ActionCardNumber::Single) {
        AddSingleClips();
    } else {
        AddPairClips();
    }
}

// Defined here because the header merely forward-declares the item types, which must be complete
// where their owners are destroyed.
PlayerActionCard::~PlayerActionCard() = default;

bool PlayerActionCard::IsRide() const {
    return CardType() == ActionCardType::Vehicle || CardType() == ActionCardType::PetVehicle;
}

void PlayerActionCard::AddSingleClips() {
    // A single clip is named like the card itself.
    if (AnimType() == ActionCardAnimType::Once) AddSingleClip(CardPhase::Begin, "{0}");
    // A single card that is neither Once nor Stay gets no clips, and its names stay empty.
    if (AnimType() != ActionCardAnimType::Stay) return;
    AddSingleClip(CardPhase::Begin, kSingleBegin);
    AddSingleClip(CardPhase::Idle, kSingleIdle);
    AddSingleClip(CardPhase::End, kSingleEnd);
}

void PlayerActionCard::AddPairClips() {
    if (AnimType() == ActionCardAnimType::Once) return AddPairClip(CardPhase::Begin, kOnceFormats);
    // Walking takes a Movable card for exactly two. A Movable card with another player count
    // leaves at the next check without clips.
    const bool walks = AnimType() == ActionCardAnimType::Movable && m_config.f_player_count == ActionCardNumber::Double;
    if (!walks && AnimType() != ActionCardAnimType::Stay) return;

    AddPairClip(CardPhase::Idle, kIdleFormats);
    if (walks && m_needUseMoveAnim) AddPairClip(CardPhase::Move, kMoveFormats);
    // A movable ride has no opening or closing clip, so its Begin and End names stay empty.
    if (walks && IsRide()) return;
    AddPairClip(CardPhase::Begin, kBeginFormats);
    AddPairClip(CardPhase::End, kEndFormats);
}

void PlayerActionCard::AddSingleClip(CardPhase phase, std::string_view format) {
    const std::string name = Format(format, m_config.f_animation);
    // One name is stored under both pairings a lone avatar can have. AddClip takes the folder from
    // the asker's sex, so B2G loads from the boys' folder and G2B from the girls'.
    AddClip({CardRole::Asker, CardPairing::B2G, phase}, name);
    AddClip({CardRole::Asker, CardPairing::G2B, phase}, name);
}

void PlayerActionCard::AddPairClip(CardPhase phase, const PairFormats& formats) {
    // Adds two clips for each of the four pairings, so eight names per phase.
    for (const Pair& pair : kPairs) {
        const auto index = static_cast<size_t>(pair.pairing);
        AddClip({CardRole::Asker, pair.pairing, phase}, Format(formats.first.at(index), m_config.f_animation));
        AddClip({CardRole::Receiver, pair.pairing, phase}, Format(formats.second.at(index), m_config.f_animation));
    }
}

// Maps a slot to the member that holds its name, for both writing and reading. The table relies on
// the enumerators' order in CardRole, CardPhase and CardPairing: Receiver, End, G2B is [1][2][2],
// ReceiveName_G2B_End. Reordering an enum without the table would mix up names silently.
std::string PlayerActionCard::* PlayerActionCard::NameOf(const Slot& slot) {
    using Names = std::array<std::string PlayerActionCard::*, 4>;
    using Card = PlayerActionCard;
    // By role and phase, then in the order of `CardPairing`.
    static constexpr std::array<std::array<Names, 4>, 2> kNames{{
        {{
            {&Card::AskerName_B2G_Begin, &Card::AskerName_B2B_Begin, &Card::AskerName_G2B_Begin,
             &Card::AskerName_G2G_Begin},
            {&Card::AskerName_B2G_Idle, &Card::AskerName_B2B_Idle, &Card::AskerName_G2B_Idle,
             &Card::AskerName_G2G_Idle},
            {&Card::AskerName_B2G_End, &Card::AskerName_B2B_End, &Card::AskerName_G2B_End, &Card::AskerName_G2G_End},
            {&Card::AskerName_B2G_Move, &Card::AskerName_B2B_Move, &Card::AskerName_G2B_Move,
             &Card::AskerName_G2G_Move},
        }},
        {{
            {&Card::ReceiveName_B2G_Begin, &Card::ReceiveName_B2B_Begin, &Card::ReceiveName_G2B_Begin,
             &Card::ReceiveName_G2G_Begin},
            {&Card::ReceiveName_B2G_Idle, &Card::ReceiveName_B2B_Idle, &Card::ReceiveName_G2B_Idle,
             &Card::ReceiveName_G2G_Idle},
            {&Card::ReceiveName_B2G_End, &Card::ReceiveName_B2B_End, &Card::ReceiveName_G2B_End,
             &Card::ReceiveName_G2G_End},
            {&Card::ReceiveName_B2G_Move, &Card::ReceiveName_B2B_Move, &Card::ReceiveName_G2B_Move,
             &Card::ReceiveName_G2G_Move},
        }},
    }};
    return kNames.at(static_cast<size_t>(slot.role))
        .at(static_cast<size_t>(slot.phase))
        .at(static_cast<size_t>(slot.pairing));
}

void PlayerActionCard::AddClip(const Slot& slot, const std::string& name) {
    // The name is stored even if the clip is then skipped, so ClipName still returns it.
    this->*NameOf(slot) = name;
    const bool isCouplePose = CardType() == ActionCardType::CP && AnimType() == ActionCardAnimType::Stay &&
                              m_config.f_player_count != ActionCardNumber::Single;
    // For a couple pose just the idle clips are loaded; its Begin and End clips get a name but no
    // item.
    if (isCouplePose && slot.phase != CardPhase::Idle) return;

    const Pair& pair = kPairs[static_cast<size_t>(slot.pairing)];
    // The avatar's own sex decides the folder: the receiver of G2B is a boy and loads from the
    // boys' folder.
    const SexType sex = slot.role == CardRole::Asker ? pair.asker : pair.receiver;
    const std::string_view folder = BySex(sex, AnimAssetBundleHelp::SubFolder_Boy, AnimAssetBundleHelp::SubFolder_Girl);
    m_clips.push_back({slot.role, sex, slot.pairing, MakeOwned<AnimAssetBundleItem>(folder, name)});
}

const std::string& PlayerActionCard::ClipName(CardRole role, CardPairing pairing, CardPhase phase) const {
    return this->*NameOf({role, pairing, phase});
}

void PlayerActionCard::LoadAnimation(CardPairing pairing, Action<> callback, AssetDecoding decoding) {
    PairingLoad& load = LoadOf(pairing);
    // Answers inside the call, so a caller must be ready for its callback before LoadAnimation
    // returns.
    if (load.state == Loading::Complete) return callback();
    load.waiting.push_back(std::move(callback));
    if (load.state == Loading::Running) return;

    std::vector<LoadingAssetBundleBase*> loaders;
    for (const ClipAsset& clip : m_clips) {
        if (clip.pairing == pairing) loaders.push_back(clip.item.get());
    }
    // Has to be worked out before the pairing is recorded below; otherwise the first pairing would
    // wait for itself.
    const bool waitsForProps = m_propsLoadedWith && LoadOf(*m_propsLoadedWith).state != Loading::Complete;
    // The first pairing to be requested takes the props along, and later ones do not load them
    // again.
    if (!m_propsLoadedWith) {
        m_propsLoadedWith = pairing;
        if (m_cardItemAsset1) loaders.push_back(m_cardItemAsset1.get());
        if (m_cardItemAsset2) loaders.push_back(m_cardItemAsset2.get());
    }

    // The extra one keeps the callers waiting until every load has been started, also when there is none.
    load.state = Loading::Running;
    // With six clips and one prop, the first pairing counts 6 + 1 + 1 = 8. A second one begun
    // meanwhile has no props to load but waits for the first: 6 + 1 + 1 = 8 again.
    load.pending = loaders.size() + (waitsForProps ? 1 : 0) + 1;
    const Action<> loaded = Bind(this, [this, pairing] { OnAssetLoaded(pairing); });
    // The end of the other pairing's load counts as one more finished load of this one.
    if (waitsForProps) LoadOf(*m_propsLoadedWith).waiting.push_back(loaded);
    for (LoadingAssetBundleBase* loader : loaders) loader->Load(loaded, decoding);
    // Gives back the extra one. If nothing else is pending, the callers are called right here.
    OnAssetLoaded(pairing);
}

void PlayerActionCard::OnAssetLoaded(CardPairing pairing) {
    PairingLoad& load = LoadOf(pairing);
    if (--load.pending > 0) return;
    load.state = Loading::Complete;
    // The state is already Complete and the list already emptied, so a callback may call
    // LoadAnimation again without changing the list being walked.
    for (const Action<>& callback : std::exchange(load.waiting, {})) callback();
}

void PlayerActionCard::AddAnimClips(Handle<Player> asker, Handle<Player> receiver) const {
    if (!asker) return;
    const auto receiverSex = receiver ? std::optional(receiver->PlayerSex()) : std::nullopt;
    const CardPairing pairing = PairingOf(CardRole::Asker, asker->PlayerSex(), receiverSex);
    for (const ClipAsset& clip : m_clips) {
        const Handle<Player> player = clip.role == CardRole::Asker ? asker : receiver;
        // A lone asker has a null receiver, so the receiver's clips of that pairing are passed
        // over.
        if (clip.pairing == pairing && player && player->PlayerSex() == clip.sex) player->AnimationAddClip(*clip.item);
    }
}

void PlayerActionCard::Destroy() {
    m_clips.clear();
    m_cardItemAsset1.reset();
    m_cardItemAsset2.reset();
    for (PairingLoad& load : m_loads) {
        // Complete makes a later LoadAnimation call back at once instead of starting loads. The
        // clip names survive.
        load.state = Loading::Complete;
        load.waiting.clear();
    }
}

}  // namespace Modules
