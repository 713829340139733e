#include "resources/ui/CommonFontLoader.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "resources/AssetFolders.h"

REFLECT(CommonFontLoader);

void CommonFontLoader::Initialize() {
    if (Engine::DefaultFont()) return;
    Engine::SetDefaultFont(std::make_shared<Engine::Font>(AssetFolders::GetBaseFilePath("fonts")));
}

void CommonFontLoader::TryInitFont() {
    if (!m_label) m_label = GetNode().GetComponent<Engine::Label>();
    if (m_label && !m_label->OwnFont()) m_label->SetFont(Engine::DefaultFont());
}
