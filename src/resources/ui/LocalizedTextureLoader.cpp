/*
 * Loads one localized picture when the component is created, and hands it to the node's widget or
 * material.
 */
#include "resources/ui/LocalizedTextureLoader.h"

#include "engine/reflect/Class.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

using namespace Engine;

REFLECT(LocalizedTextureLoader);

void LocalizedTextureLoader::OnCreate() {
    const Handle<Picture> picture = GetNode().GetComponent<Picture>();
    const Handle<Renderer> renderer = GetNode().GetComponent<Renderer>();
    // The shared material is changed, so other renderers that use it show the picture too.
    const std::shared_ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!picture && !material) return;

    // Stored before `Load`, because the callback reads `m_asset` and may run inside that call.
    m_asset = MakeOwned<ImageAssetBundleItem>(m_subFolder, m_name, /*ispng=*/true, /*needLocalize=*/true);
    m_asset->Load(Bind(this, [this, picture, material] {
        // The widget wins where a node has both.
        if (picture) {
            picture->SetTexture(m_asset->TexObject);
        } else {
            material->SetMainTexture(m_asset->TexObject);
        }
    }));
}
