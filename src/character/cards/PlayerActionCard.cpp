#include "character/cards/PlayerActionCard.h"

#include "character/Player.h"
#include "data/tables/Config_t_equip.h"
#include "engine/base/Log.h"
#include "resources/loaders/AnimationLoaders.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {
namespace {

constexpr std::string_view kBegin = "_qishi";
constexpr std::string_view kIdle = "_daiji";
constexpr std::string_view kEnd = "_jieshu";
constexpr std::string_view kMove = "_zoulu";

struct Pair {
    CardPairing pairing;
    std::string_view letters;
    SexType asker;
    SexType receiver;
};

/// In the order of `CardPairing`.
constexpr std::array kPairs{
    Pair{CardPairing::B2G, "bg", SexType::Boy, SexType::Girl},
    Pair{CardPairing::B2B, "bb", SexType::Boy, SexType::Boy},
    Pair{CardPairing::G2B, "gb", SexType::Girl, SexType::Boy},
    Pair{CardPairing::G2G, "gg", SexType::Girl, SexType::Girl},
};

Owned<ModelAssetBundleItem> PropLoader(const std::string& name) {
    if (name.empty()) return nullptr;
    return MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, name);
}

bool HasMoveAnim(uint32_t vehicle) {
    const auto equip = Config_t_equip::Instance()->GetConfig(vehicle);
    if (!equip) Log::Warning("An action card names the unknown vehicle {}", vehicle);
    return equip && equip->f_CanAction;
}

}  // namespace

CardPairing PlayerActionCard::PairingOf(CardRole role, SexType own, std::optional<SexType> partner) {
    using enum CardPairing;
    if (!partner) return BySex(own, B2G, G2B);
    const SexType asker = role == CardRole::Asker ? own : *partner;
    const SexType receiver = role == CardRole::Asker ? *partner : own;
    return asker == SexType::Boy ? BySex(receiver, B2B, B2G) : BySex(receiver, G2B, G2G);
}

PlayerActionCard::PlayerActionCard(const Item_t_animation_card& row)
    : m_config(row),
      m_cardItemAsset1(PropLoader(row.f_load_item)),
      m_cardItemAsset2(PropLoader(row.f_load_item_passive)) {
    if (IsRide()) m_needUseMoveAnim = HasMoveAnim(row.f_item);
    if (row.f_player_count == ActionCardNumber::Single) {
        AddSingleClips();
    } else {
        AddPairClips();
    }
}

PlayerActionCard::~PlayerActionCard() = default;

bool PlayerActionCard::IsRide() const {
    return CardType() == ActionCardType::Vehicle || CardType() == ActionCardType::PetVehicle;
}

void PlayerActionCard::AddSingleClips() {
    if (AnimType() == ActionCardAnimType::Once) AddSingleClip(CardPhase::Begin, "");
    if (AnimType() != ActionCardAnimType::Stay) return;
    AddSingleClip(CardPhase::Begin, kBegin);
    AddSingleClip(CardPhase::Idle, kIdle);
    AddSingleClip(CardPhase::End, kEnd);
}

void PlayerActionCard::AddPairClips() {
    if (AnimType() == ActionCardAnimType::Once) return AddPairClip(CardPhase::Begin, "");
    const bool walks = AnimType() == ActionCardAnimType::Movable && m_config.f_player_count == ActionCardNumber::Double;
    if (!walks && AnimType() != ActionCardAnimType::Stay) return;

    AddPairClip(CardPhase::Idle, kIdle);
    if (walks && m_needUseMoveAnim) AddPairClip(CardPhase::Move, kMove);
    if (walks && IsRide()) return;
    AddPairClip(CardPhase::Begin, kBegin);
    AddPairClip(CardPhase::End, kEnd);
}

void PlayerActionCard::AddSingleClip(CardPhase phase, std::string_view suffix) {
    const std::string name = m_config.f_animation + std::string(suffix);
    AddClip({CardRole::Asker, CardPairing::B2G, phase}, name);
    AddClip({CardRole::Asker, CardPairing::G2B, phase}, name);
}

void PlayerActionCard::AddPairClip(CardPhase phase, std::string_view suffix) {
    for (const Pair& pair : kPairs) {
        const std::string stem = fmt::format("{}{}_{}", m_config.f_animation, suffix, pair.letters);
        AddClip({CardRole::Asker, pair.pairing, phase}, stem + "_01");
        AddClip({CardRole::Receiver, pair.pairing, phase}, stem + "_02");
    }
}

void PlayerActionCard::AddClip(const Slot& slot, const std::string& name) {
    m_clipNames[slot] = name;
    const bool isCouplePose = CardType() == ActionCardType::CP && AnimType() == ActionCardAnimType::Stay &&
                              m_config.f_player_count != ActionCardNumber::Single;
    if (isCouplePose && slot.phase != CardPhase::Idle) return;

    const Pair& pair = kPairs[static_cast<size_t>(slot.pairing)];
    const SexType sex = slot.role == CardRole::Asker ? pair.asker : pair.receiver;
    const std::string_view folder = BySex(sex, AnimAssetBundleHelp::SubFolder_Boy, AnimAssetBundleHelp::SubFolder_Girl);
    m_clips.push_back({slot.role, sex, MakeOwned<AnimAssetBundleItem>(folder, name)});
}

std::string PlayerActionCard::ClipName(CardRole role, CardPairing pairing, CardPhase phase) const {
    const auto found = m_clipNames.find({role, pairing, phase});
    return found == m_clipNames.end() ? std::string() : found->second;
}

void PlayerActionCard::LoadAnimation(Action<> callback) {
    if (m_loading == Loading::Complete) return callback();
    m_waiting.push_back(std::move(callback));
    if (m_loading == Loading::Running) return;

    std::vector<LoadingAssetBundleBase*> loaders;
    for (const ClipAsset& clip : m_clips) loaders.push_back(clip.item.get());
    if (m_cardItemAsset1) loaders.push_back(m_cardItemAsset1.get());
    if (m_cardItemAsset2) loaders.push_back(m_cardItemAsset2.get());

    // The extra one keeps the callers waiting until every load has been started, also when there is none.
    m_loading = Loading::Running;
    m_pendingLoads = loaders.size() + 1;
    for (LoadingAssetBundleBase* loader : loaders) loader->Load(Bind(this, &PlayerActionCard::OnAssetLoaded));
    OnAssetLoaded();
}

void PlayerActionCard::OnAssetLoaded() {
    if (--m_pendingLoads > 0) return;
    m_loading = Loading::Complete;
    for (const Action<>& callback : std::exchange(m_waiting, {})) callback();
}

void PlayerActionCard::AddAnimClips(Handle<Player> asker, Handle<Player> receiver) const {
    for (const ClipAsset& clip : m_clips) {
        const Handle<Player> player = clip.role == CardRole::Asker ? asker : receiver;
        if (player && player->PlayerSex() == clip.sex) player->AnimationAddClip(*clip.item);
    }
}

void PlayerActionCard::Destroy() {
    m_clips.clear();
    m_cardItemAsset1.reset();
    m_cardItemAsset2.reset();
    m_loading = Loading::Complete;
    m_waiting.clear();
}

}  // namespace Modules
