/// Plays an effect wherever the interface is clicked. It is idle until it has been given one:
///
///     touch.touchAsset = MakeOwned<EffectAssetBundleItem>(folder, name);
///     touch.touchAsset->Load(Bind(&touch, &UI_TouchEff::OnLoadFinish));
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "resources/loaders/ModelLoaders.h"

namespace Common {

class UI_TouchEff final : public Component {
    REFLECTED(UI_TouchEff, Component)

    /// The one that was created last, while it lives.
    static Handle<UI_TouchEff> Ins();

    void OnLoadFinish();
    void HideTouchEff();

    Owned<EffectAssetBundleItem> touchAsset;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUICameraClick(Node& clicked);

    /// Empty until the effect has been loaded.
    Handle<Node> touchObj;
};

}  // namespace Common
