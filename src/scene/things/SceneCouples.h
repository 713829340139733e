/// The couples among a scene's avatars, and the glow that surrounds two partners who stand close together.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"

class EffectAssetBundleItem;

namespace Modules {

class SceneBase;
class ScenePlayer;

struct RoomAllCPInfo {
    bool IsCp(uint32_t roleId) const;
    /// Far apart when either is missing.
    float CpDis() const;
    void IsShowEffect(bool show) const;
    /// Puts the effect midway between the two, upright and facing `lookObj`.
    void EffectPos(const Node& lookObj) const;
    void Dispose();

    Handle<ScenePlayer> role1;
    Handle<ScenePlayer> role2;
    /// The effect, made when it is first needed.
    Handle<Node> obj;
};

class SceneCouples final : public Object {
public:
    explicit SceneCouples(SceneBase& scene);
    ~SceneCouples() override;

    void LoadEffect();
    /// With the partner that the role's record names, if both are in the scene and neither is in a couple yet.
    void Pair(uint32_t roleId);
    void Dissolve(uint32_t roleId);
    void LateUpdate();
    void Clear();
    const std::vector<RoomAllCPInfo>& Couples() const { return cpPlayer; }

private:
    std::vector<RoomAllCPInfo>::iterator CoupleOf(uint32_t roleId);
    void CountPartnerDis(RoomAllCPInfo& couple) const;

    SceneBase& m_scene;
    std::vector<RoomAllCPInfo> cpPlayer;
    Owned<EffectAssetBundleItem> cpEffect;
};

}  // namespace Modules
