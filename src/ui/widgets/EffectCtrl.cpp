/*
 * Loads a particle effect under a node and keeps it cut, ordered and timed like the widgets around
 * it. Show instantiates the template, adds the optional clip and sort components and activates it
 * last. The clip component gathers materials and panels once, then writes the panels' common
 * rectangle to the materials on each update. The sorter enters itself in its panel's effect list
 * and numbers its materials upward from the base queue it is given.
 */
#include "ui/widgets/EffectCtrl.h"

#include <limits>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Class.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRoot.h"
#include "resources/loaders/ModelLoaders.h"

namespace Common {

REFLECT(EffectCtrl);

EffectCtrl::EffectCtrl() = default;
EffectCtrl::~EffectCtrl() = default;

Handle<Node> EffectCtrl::Show(const std::string& name, std::string_view folder, bool clip, bool sort) {
    // An empty name equals that of a cleared slot and is refused as well.
    if (name == mEffectName || mEffectAsset) return nullptr;
    mEffectName = name;
    mEffectAsset = std::make_unique<EffectAssetBundleItem>(folder, name);
    mEffectAsset->Load();
    if (!mEffectAsset->Template) return nullptr;

    // Stays inactive until its layer, components and depth are set, so that nothing of it runs
    // half set up.
    Node& effect = InstantiateInactive(mEffectAsset->Template->Root(), GetNode());
    effect.ResetLocalPlacement();
    effect.SetLayerOfTree(GetNode().Layer());
    if (clip) effect.AddComponent<EffectPanelClip>();
    if (sort) effect.AddComponent<UIParticlesEffectAutoSort>().SetDepth(depth);
    effect.SetActive(true);
    effectObj = effect;
    return effectObj;
}

void EffectCtrl::UpdateClip() {
    if (!effectObj) return;
    if (const Handle<EffectPanelClip> clip = effectObj->GetComponent<EffectPanelClip>()) clip->UpdateData();
}

void EffectCtrl::SetDepth(std::optional<int> drawnAt) {
    depth = drawnAt;
    if (!effectObj) return;
    if (const Handle<UIParticlesEffectAutoSort> sorter = effectObj->GetComponent<UIParticlesEffectAutoSort>()) {
        sorter->SetDepth(depth);
    }
}

void EffectCtrl::Clear() {
    if (effectObj) effectObj->Destroy();
    mEffectAsset.reset();
    mEffectName.clear();
}

REFLECT(EffectPanelClip);

// The area is in world coordinates, so it must be written again when a panel has moved.
void EffectPanelClip::UpdateData() {
    if (Materials().empty()) return;
    const Vec4 area = CalcClipArea();
    for (const std::shared_ptr<Material>& material : Materials()) material->SetVector("_Area", area);
}

Vec4 EffectPanelClip::CalcClipArea() {
    // Starts unbounded and shrinks to what the panels share: spans of -1 to 1 and 0 to 2 leave 0
    // to 1. Without panels it stays unbounded; where panels do not overlap, low ends above high.
    Vec2 low(std::numeric_limits<float>::lowest());
    Vec2 high(std::numeric_limits<float>::max());
    for (const Handle<Panel>& panel : Panels()) {
        if (!panel) continue;
        const Vec4 area = CalcClipArea(*panel);
        low = glm::max(low, Vec2(area.x, area.y));
        high = glm::min(high, Vec2(area.z, area.w));
    }
    return {low, high};
}

Vec4 EffectPanelClip::CalcClipArea(const Panel& panel) {
    // The root's vertical scale serves both axes. A UiRoot is required at or above this node.
    const float worldPerUnit = ObjUIRoot()->GetNode().LocalScale().y;
    const Vec2 origin = panel.GetNode().Position();
    return {origin + panel.LocalRect().Min() * worldPerUnit, origin + panel.LocalRect().Max() * worldPerUnit};
}

Handle<UiRoot> EffectPanelClip::ObjUIRoot() {
    if (!m_uiRoot) m_uiRoot = GetNode().GetComponentInParents<UiRoot>();
    return m_uiRoot;
}

const MaterialList& EffectPanelClip::Materials() {
    if (m_materials) return *m_materials;
    // Made before the loops, as AddMaterialOf appends to it. An empty result is kept too, and
    // renderers added later are not picked up.
    m_materials.emplace();
    for (ParticleSystem* particles : GetNode().GetComponentsInTree<ParticleSystem>()) AddMaterialOf(*particles);
    for (MeshRenderer* mesh : GetNode().GetComponentsInTree<MeshRenderer>()) AddMaterialOf(*mesh);
    return *m_materials;
}

// The search starts at the effect's own node and is made once, so a later change of parent does
// not alter the list.
const std::vector<Handle<Panel>>& EffectPanelClip::Panels() {
    if (m_uiPanels) return *m_uiPanels;
    m_uiPanels.emplace();
    for (Handle<Node> node = GetNode(); node; node = node->Parent()) {
        const Handle<Panel> panel = node->GetComponent<Panel>();
        if (panel && panel->Clips()) m_uiPanels->push_back(panel);
    }
    return *m_uiPanels;
}

void EffectPanelClip::AddMaterialOf(Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.OwnMaterial();
    if (!material) return;
    // A shader named X is switched to "X 1". Without that variant the material keeps its shader
    // and is left out of the list, so it gets no area.
    const std::string variant = material->ShaderName() + " 1";
    if (!Shader::Find(variant)) return Log::Error("Shader not found, name: {}", variant);
    material->SetShader(variant);
    m_materials->push_back(material);
}

REFLECT(UIParticlesEffectAutoSort);

// Base 3000 with three materials gives them 3001 to 3003 and returns 4, which counts the base
// itself. The same base again returns the stored total and leaves the materials alone.
int UIParticlesEffectAutoSort::UpdateRendererQueue(int baseQueue) {
    if (!panel || mats.empty()) return 0;
    if (std::exchange(beginRenderQ, baseQueue) == baseQueue) return totalRenderQ;
    for (int i = 0; i < std::ssize(mats); ++i) mats[i]->SetQueue(baseQueue + i + 1);
    totalRenderQ = static_cast<int>(mats.size()) + 1;
    return totalRenderQ;
}

void UIParticlesEffectAutoSort::OnFirstFrame() {
    if (Register()) UpdateRendererQueue(kFirstQueue);
}

void UIParticlesEffectAutoSort::OnDestroy() {
    if (panel) std::erase(panel->uiEffectList, Handle<EffectSorter>(this));
    mats.clear();
}

bool UIParticlesEffectAutoSort::Register() {
    panel = GetNode().GetComponentInParents<Panel>();
    if (!panel) {
        SetEnabled(false);
        return false;
    }
    // Counted first, so that the list is made once.
    mats.reserve(mats.size() + CountMaterials());
    GetNode().ForEachComponentInTree<Renderer>(Node::Inactive::Include, [this](Renderer& renderer) {
        for (const std::shared_ptr<Material>& material : MaterialsOf(renderer)) {
            if (material) mats.push_back(material);
        }
    });
    // Stable and in place: an effect has few materials, and sorting them should not take a buffer.
    for (auto next = mats.begin(); next != mats.end(); ++next) {
        // An insertion sort by the queues that the materials came with, so that numbering them by
        // index keeps their order. With 3000, 3002, 3000 the third is rotated in behind the first.
        std::rotate(std::ranges::upper_bound(mats.begin(), next, (*next)->Queue(), {}, &Material::Queue), next,
                    std::next(next));
    }
    panel->uiEffectList.emplace_back(this);
    return true;
}

void UIParticlesEffectAutoSort::Reserve() {
    mats.reserve(CountMaterials());
    // One place for each call: a panel may be given several effects before any of them registers.
    if (const Handle<Panel> owner = GetNode().GetComponentInParents<Panel>()) {
        owner->uiEffectList.reserve(owner->uiEffectList.capacity() + 1);
    }
}

// Empty slots count too, though Register skips them; the result only sizes lists.
size_t UIParticlesEffectAutoSort::CountMaterials() const {
    size_t count = 0;
    GetNode().ForEachComponentInTree<Renderer>(Node::Inactive::Include,
                                               [&](const Renderer& renderer) { count += renderer.materials.size(); });
    return count;
}

const MaterialList& UIParticlesEffectAutoSort::MaterialsOf(Renderer& renderer) const {
    return renderer.materials;
}

REFLECT(UISelfParticalEffectAutoSort);

const MaterialList& UISelfParticalEffectAutoSort::MaterialsOf(Renderer& renderer) const {
    return renderer.OwnMaterials();
}

REFLECT(UIParticleCtrl);

void UIParticleCtrl::Play(float seconds) {
    isPlay = true;
    endTime = Time::Now() + seconds;
    // Off and on again, so that an effect that is already showing starts over.
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void UIParticleCtrl::HideImmediate() {
    isPlay = false;
    GetNode().SetActive(false);
}

void UIParticleCtrl::OnUpdate() {
    if (!isPlay || Time::Now() < endTime) return;
    // Hidden before the call, so that a callback may Play again without being undone.
    // HideImmediate by itself does not call back.
    HideImmediate();
    finishCallback(*this);
}

}  // namespace Common
