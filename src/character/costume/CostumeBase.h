/// One thing that an avatar wears. It is loaded once, and may then be put on and off any number of times.
#pragma once

#include <optional>
#include <vector>

#include "core/pool/ReferencePool.h"
#include "data/Found.h"
#include "engine/scene/Node.h"
#include "resources/LoadingAssetBundleBase.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Common {
struct Item_t_equip;
}
namespace Engine {
class SkinnedMeshRenderer;
}

namespace Modules {

class Player;

enum class CostumeType { Cloth, Equip, Vehicle };

class CostumeBase : public Object, public IReference {
public:
    enum class Use { Item, BodyPart };

    /// Where the item is worn; nothing, with a warning, when the tables do not know it as a wearable.
    static std::optional<ItemCoustum_2rdType> SlotOf(uint32_t itemID);
    /// A pooled part of the class that serves the slot of a wearable item. It is destroyed and goes back to the pool
    /// when its last holder lets go, and so exactly once.
    static std::shared_ptr<CostumeBase> Create(uint32_t itemID, SexType sexType, Use use = Use::Item);

    uint32_t ItemID() const { return m_itemID; }
    ItemCoustum_2rdType ItemType() const { return m_itemType; }
    CostumeType Costume() const { return m_costume; }
    SexType Sex() const { return m_sex; }
    Handle<Player> Owner() const { return m_owner; }
    bool IsPutOn() const { return static_cast<bool>(m_owner); }
    /// The part's own node while it is worn, if it has one.
    Handle<Node> CostumeObj() const { return m_costumeObj; }

    /// `callback` replaces that of an earlier call, and may run inside this one. The first call's `decoding` holds.
    void BeginLoad(Action<> callback, AssetDecoding decoding = AssetDecoding::InTheCall);
    /// Also true after a load that failed.
    bool IsLoadComplete() const { return m_loading == Loading::Complete; }
    /// Loaded, with everything that it cannot do without.
    bool IsWearable() const { return IsLoadComplete() && HasAssets(); }

    /// Does nothing when the part is on already, or not wearable.
    void PutOn(Player& owner);
    void PutOff();

    // The owner calls these on its worn parts when its skin or its effect option has changed.
    virtual void ChangeSkinColor() {}
    virtual void ChangeSkinTexture() {}
    virtual void ChangeCostumesEffectState() {}

    /// Appends the meshes of bare skin and of cloth; true when there is bare skin.
    virtual bool GetCostumeSmr(std::vector<Handle<SkinnedMeshRenderer>>& skins,
                               std::vector<Handle<SkinnedMeshRenderer>>& bases) const;

protected:
    explicit CostumeBase(CostumeType costume) : m_costume(costume) {}

    /// Ends in `FinishLoad`, whatever becomes of the assets.
    virtual void Load() = 0;
    void FinishLoad();
    /// How `Load` is to load its bundles.
    AssetDecoding Decoding() const { return m_decoding; }
    virtual bool HasAssets() const = 0;
    /// Drops the assets, loaded or not.
    virtual void Destroy() = 0;

    /// Gives the part's node, if it has one; that is destroyed when the part comes off.
    virtual Handle<Node> OnPutOn(Player& owner) = 0;
    /// `Owner` is empty here when the part was not on, or its avatar has gone.
    virtual void OnPutOff() {}

    const Item_t_equip& EquipConfig() const;

private:
    enum class Loading { NotBegun, Running, Complete };

    void Init(uint32_t itemID, SexType sexType);
    void Clear() final;

    const CostumeType m_costume;
    Found<const Item_t_equip> m_equipConfig;
    uint32_t m_itemID = 0;
    ItemCoustum_2rdType m_itemType{};
    SexType m_sex{};
    Loading m_loading = Loading::NotBegun;
    AssetDecoding m_decoding = AssetDecoding::InTheCall;
    Action<> m_loadCallback;
    Handle<Player> m_owner;
    Handle<Node> m_costumeObj;
};

}  // namespace Modules
