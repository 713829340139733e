/// Shows a picture that has writing in it, in the current language, on its node's picture widget or renderer.
#pragma once

#include "engine/scene/Component.h"
#include "resources/loaders/ImageLoaders.h"

class LocalizedTextureLoader final : public Engine::Component {
    REFLECTED(LocalizedTextureLoader, Component)

    std::string m_subFolder;
    std::string m_name;
    FIELDS(m_subFolder, m_name)

private:
    void OnCreate() override;
    void OnDestroy() override { m_asset = nullptr; }

    Engine::Owned<ImageAssetBundleItem> m_asset;
};
