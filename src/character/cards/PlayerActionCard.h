/// The clips and props of one action card. All avatars of a scene share it, by `std::shared_ptr`.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "core/Game.h"
#include "data/tables/Config_t_animation_card.h"
#include "engine/base/Callback.h"
#include "resources/LoadingAssetBundleBase.h"
#include "types/SexType.h"

class AnimAssetBundleItem;
class ModelAssetBundleItem;

namespace Modules {

class Player;

enum class CardRole { Asker, Receiver };
enum class CardPhase { Begin, Idle, End, Move };
/// The asker's sex, then the receiver's.
enum class CardPairing { B2G, B2B, G2B, G2G };

class PlayerActionCard final : public Object {
public:
    /// An avatar without a partner counts as asking one of the other sex.
    static CardPairing PairingOf(CardRole role, SexType own, std::optional<SexType> partner);

    explicit PlayerActionCard(const Item_t_animation_card& row);
    ~PlayerActionCard() override;

    const Item_t_animation_card& CardConfig() const { return m_config; }
    uint32_t CardID() const { return m_config.f_id; }
    ActionCardType CardType() const { return m_config.f_type; }
    ActionCardAnimType AnimType() const { return m_config.f_anim_type; }
    /// Whether the two share a vehicle or a pet.
    bool IsRide() const;
    /// False when the pair moves in its idle clips.
    bool NeedUseMoveAnim() const { return m_needUseMoveAnim; }
    /// Empty when the card has no such clip.
    const std::string& ClipName(CardRole role, CardPairing pairing, CardPhase phase) const;

    /// Loads the clips of one pairing, and the props, once, and calls every caller when that is over: the two avatars
    /// of a card play only the clips of their own sexes. What cannot be loaded is left out.
    void LoadAnimation(CardPairing pairing, Action<> callback, AssetDecoding decoding = AssetDecoding::InTheCall);
    /// Gives the two the clips of their pairing; `receiver` is null for an avatar alone.
    void AddAnimClips(Handle<Player> asker, Handle<Player> receiver) const;
    // The asker's prop and the receiver's; null for none.
    const ModelAssetBundleItem* CardItemAsset1() const { return m_cardItemAsset1.get(); }
    const ModelAssetBundleItem* CardItemAsset2() const { return m_cardItemAsset2.get(); }

    /// Releases the assets, and drops those who wait for them.
    void Destroy();

    // The clip of each phase for the asker and for the receiver, by the sexes of the two: B2G is a boy who asks a
    // girl. Empty where the card has no such clip.
    std::string AskerName_B2G_Begin, AskerName_B2B_Begin, AskerName_G2B_Begin, AskerName_G2G_Begin;
    std::string AskerName_B2G_Idle, AskerName_B2B_Idle, AskerName_G2B_Idle, AskerName_G2G_Idle;
    std::string AskerName_B2G_End, AskerName_B2B_End, AskerName_G2B_End, AskerName_G2G_End;
    std::string AskerName_B2G_Move, AskerName_B2B_Move, AskerName_G2B_Move, AskerName_G2G_Move;
    std::string ReceiveName_B2G_Begin, ReceiveName_B2B_Begin, ReceiveName_G2B_Begin, ReceiveName_G2G_Begin;
    std::string ReceiveName_B2G_Idle, ReceiveName_B2B_Idle, ReceiveName_G2B_Idle, ReceiveName_G2G_Idle;
    std::string ReceiveName_B2G_End, ReceiveName_B2B_End, ReceiveName_G2B_End, ReceiveName_G2G_End;
    std::string ReceiveName_B2G_Move, ReceiveName_B2B_Move, ReceiveName_G2B_Move, ReceiveName_G2G_Move;

private:
    struct Slot {
        CardRole role;
        CardPairing pairing;
        CardPhase phase;
    };

    struct ClipAsset {
        CardRole role;
        SexType sex;
        CardPairing pairing;
        Owned<AnimAssetBundleItem> item;
    };

    enum class Loading { NotBegun, Running, Complete };

    struct PairingLoad {
        Loading state = Loading::NotBegun;
        size_t pending = 0;
        std::vector<Action<>> waiting;
    };

    void AddSingleClips();
    void AddPairClips();
    void AddSingleClip(CardPhase phase, std::string_view format);
    /// The formats of the asker's and of the receiver's clips, in the order of `CardPairing`.
    using PairFormats = std::pair<std::array<std::string_view, 4>, std::array<std::string_view, 4>>;
    void AddPairClip(CardPhase phase, const PairFormats& formats);
    void AddClip(const Slot& slot, const std::string& name);
    static std::string PlayerActionCard::* NameOf(const Slot& slot);
    PairingLoad& LoadOf(CardPairing pairing) { return m_loads.at(static_cast<size_t>(pairing)); }
    void OnAssetLoaded(CardPairing pairing);

    const Item_t_animation_card m_config;
    bool m_needUseMoveAnim = true;

    std::vector<ClipAsset> m_clips;
    Owned<ModelAssetBundleItem> m_cardItemAsset1;
    Owned<ModelAssetBundleItem> m_cardItemAsset2;
    /// In the order of `CardPairing`.
    std::array<PairingLoad, 4> m_loads;
    /// The pairing whose load also loads the props; the others wait for it, once begun, so that none starts without.
    std::optional<CardPairing> m_propsLoadedWith;
};

}  // namespace Modules
