/// A part that is a whole model of its own, not bound to the avatar's bones.
#pragma once

#include "character/costume/CostumeBase.h"

class ModelAssetBundleItem;

namespace Modules {

class RigidCostume : public CostumeBase {
public:
    ~RigidCostume() override;

protected:
    explicit RigidCostume(CostumeType costume);

    /// A copy of the model that sits exactly on `parent`.
    Node& Build(Handle<Node> parent) const;

private:
    void Load() final;
    bool HasAssets() const final;
    void Destroy() final;

    Owned<ModelAssetBundleItem> m_itemAsset;
};

}  // namespace Modules
