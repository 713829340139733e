/*
 * Loads one model bundle, named by the equip row, and builds copies of its template under a given
 * node.
 */
#include "character/costume/RigidCostume.h"

#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_equip.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {

RigidCostume::RigidCostume(CostumeType costume) : CostumeBase(costume) {}
RigidCostume::~RigidCostume() = default;

void RigidCostume::Load() {
    m_itemAsset = MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Equip, EquipConfig().f_Model);
    m_itemAsset->Load(Bind(this, &RigidCostume::FinishLoad), Decoding());
}

// Reads through the loader, so `Load` must have run and `Destroy` must not have followed.
bool RigidCostume::HasAssets() const {
    return m_itemAsset->Template != nullptr;
}

void RigidCostume::Destroy() {
    m_itemAsset.reset();
}

// Also needs the template to be there, which `HasAssets` tells.
Node& RigidCostume::Build(Handle<Node> parent) const {
    Node& model = SceneObjectExtensionMethods::AddChild(parent, *m_itemAsset->Template);
    model.SetName(EquipConfig().f_Model);
    return model;
}

}  // namespace Modules
