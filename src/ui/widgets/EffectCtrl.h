/// 3D effects within windows: a slot that loads one, and what makes it clip, sort and end like a widget.
#pragma once

#include "core/Game.h"
#include "engine/ui/Panel.h"

class EffectAssetBundleItem;
namespace Engine {
class Material;
class Renderer;
class UiRoot;
}  // namespace Engine

namespace Common {

using MaterialList = std::vector<std::shared_ptr<Material>>;

class EffectCtrl : public Component {
    REFLECTED(EffectCtrl, Component)

    EffectCtrl();
    ~EffectCtrl() override;

    /// Gives the new effect. A slot that has been given an effect, even a missing one, ignores this until `Clear`.
    Handle<Node> Show(const std::string& name, std::string_view folder, bool clip = false, bool sort = true);
    /// After the panels around a clipped effect have moved on the screen.
    void UpdateClip();
    void Clear();
    /// Where its sorted effect draws among the widgets of its panel (`EffectSorter::Depth`), now and when shown again.
    void SetDepth(std::optional<int> drawnAt);

    /// None draws a sorted effect above every widget of its panel.
    std::optional<int> depth;
    FIELDS(depth)

private:
    std::unique_ptr<EffectAssetBundleItem> mEffectAsset;
    std::string mEffectName;
    Handle<Node> effectObj;
};

/// Cuts an effect off at the edges of the clipping panels around it.
class EffectPanelClip : public Component {
    REFLECTED(EffectPanelClip, Component)

    void UpdateData();

    /// Left, bottom, right and top in the world: of all the panels together, and of one.
    Vec4 CalcClipArea();
    Vec4 CalcClipArea(const Panel& panel);

    Handle<UiRoot> ObjUIRoot();
    /// The effect's own materials, switched to their shaders' clipping variants.
    const MaterialList& Materials();
    const std::vector<Handle<Panel>>& Panels();

private:
    void OnFirstFrame() override { UpdateData(); }
    void AddMaterialOf(Renderer& renderer);

    std::optional<MaterialList> m_materials;
    std::optional<std::vector<Handle<Panel>>> m_uiPanels;
    Handle<UiRoot> m_uiRoot;
};

/// Draws an effect just above the widgets of its panel. It renumbers shared materials, for all who use them.
class UIParticlesEffectAutoSort : public EffectSorter {
    REFLECTED(UIParticlesEffectAutoSort, EffectSorter)

    /// Below every panel, until the panel's own numbering comes.
    static constexpr int kFirstQueue = 2900;

    int UpdateRendererQueue(int baseQueue) override;
    /// Makes the room that registering takes, in its own list and in that of the panel it is under now, for an
    /// effect that is made or moved ahead of the frame in which it first shows.
    void Reserve();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// False when there is no panel.
    bool Register();
    size_t CountMaterials() const;
    virtual const MaterialList& MaterialsOf(Renderer& renderer) const;

private:
    Handle<Panel> panel;
    MaterialList mats;
    int beginRenderQ = -1;
    int totalRenderQ = 0;
};

/// The same with the effect's own copies of its materials.
class UISelfParticalEffectAutoSort : public UIParticlesEffectAutoSort {
    REFLECTED(UISelfParticalEffectAutoSort, UIParticlesEffectAutoSort)

private:
    void OnFirstFrame() override { Register(); }
    const MaterialList& MaterialsOf(Renderer& renderer) const override;
};

/// Shows its node, an effect, for a while.
class UIParticleCtrl : public Component {
    REFLECTED(UIParticleCtrl, Component)

    /// From the effect's beginning, also when it is playing.
    void Play(float seconds);
    void HideImmediate();

    Action<UIParticleCtrl&> finishCallback;

private:
    void OnUpdate() override;

    bool isPlay = false;
    double endTime = 0;
};

}  // namespace Common
