/// The clips and props of one action card. All avatars of a scene share it, by `std::shared_ptr`.
#pragma once

#include <map>
#include <optional>

#include "core/Game.h"
#include "data/tables/Config_t_animation_card.h"
#include "engine/base/Callback.h"
#include "features/player/SexType.h"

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
    std::string ClipName(CardRole role, CardPairing pairing, CardPhase phase) const;

    /// Loads once, and calls every caller when that is over. What cannot be loaded is left out.
    void LoadAnimation(Action<> callback);
    void AddAnimClips(Handle<Player> asker, Handle<Player> receiver) const;
    // The asker's prop and the receiver's; null for none.
    const ModelAssetBundleItem* CardItemAsset1() const { return m_cardItemAsset1.get(); }
    const ModelAssetBundleItem* CardItemAsset2() const { return m_cardItemAsset2.get(); }

    /// Releases the assets, and drops those who wait for them.
    void Destroy();

private:
    struct Slot {
        CardRole role;
        CardPairing pairing;
        CardPhase phase;
        auto operator<=>(const Slot&) const = default;
    };

    struct ClipAsset {
        CardRole role;
        SexType sex;
        Owned<AnimAssetBundleItem> item;
    };

    enum class Loading { NotBegun, Running, Complete };

    void AddSingleClips();
    void AddPairClips();
    void AddSingleClip(CardPhase phase, std::string_view suffix);
    void AddPairClip(CardPhase phase, std::string_view suffix);
    void AddClip(const Slot& slot, const std::string& name);
    void OnAssetLoaded();

    const Item_t_animation_card m_config;
    bool m_needUseMoveAnim = true;
    std::map<Slot, std::string> m_clipNames;

    std::vector<ClipAsset> m_clips;
    Owned<ModelAssetBundleItem> m_cardItemAsset1;
    Owned<ModelAssetBundleItem> m_cardItemAsset2;
    Loading m_loading = Loading::NotBegun;
    size_t m_pendingLoads = 0;
    std::vector<Action<>> m_waiting;
};

}  // namespace Modules
