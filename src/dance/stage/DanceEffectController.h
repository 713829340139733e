/// A round's big effects: the banner and the light of show time, and the words that end the dance.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/scene/Node.h"

class AudioAssetBundleItem;
class EffectAssetBundleItem;

namespace Modules {

namespace Event {
struct ShowDanceFontEventArgs;
}

class DanceEffectController final : public Object {
public:
    DanceEffectController();
    ~DanceEffectController() override;

    /// The round does without an effect that cannot be loaded.
    Routine Init(Handle<Node> root);
    void OnChangeShowTimeState(bool isOn);
    /// Moves the fonts onto the HUD. The dance does so when the HUD opens; the fonts do again if it was not there.
    void SetUIEffect();
    bool isInShowTime() const { return m_isInShowTime; }
    void Destroy();

private:
    void OnShowDanceFont(const Event::ShowDanceFontEventArgs& event);
    /// The sounds that it loads.
    std::vector<Handle<AudioAssetBundleItem>> PrepareFonts();
    Handle<Node> Font(std::string_view name) const;

    Owned<EffectAssetBundleItem> stLightEff;
    Owned<EffectAssetBundleItem> fontEffect;
    Handle<Node> stLightObj;
    Handle<Node> fontObj;
    bool m_isInShowTime = false;
};

}  // namespace Modules
