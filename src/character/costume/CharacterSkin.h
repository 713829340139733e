/// A skin tone.
#pragma once

#include "character/costume/CostumeBase.h"

namespace Modules {

class CharacterSkin final : public CostumeBase {
public:
    CharacterSkin() : CostumeBase(CostumeType::Cloth) {}

private:
    void Load() override;
    bool HasAssets() const override { return m_skinColor.has_value(); }
    void Destroy() override { m_skinColor.reset(); }
    Handle<Node> OnPutOn(Player& owner) override;
    void OnPutOff() override;

    // Empty before loading and when the table's text does not parse; the part then counts as not
    // wearable, so OnPutOn may dereference it.
    std::optional<Color> m_skinColor;
};

}  // namespace Modules
