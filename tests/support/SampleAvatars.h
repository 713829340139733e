/// Avatars from the sample content, and what they wear.
#pragma once

#include <set>

#include "character/Player.h"
#include "character/costume/CostumeBase.h"
#include "data/tables/Config_t_character.h"

namespace Testing {

/// The default body of a sex, under `items`.
inline Modules::PlayerData SampleBody(Common::SexType sex, std::vector<uint32_t> items = {}) {
    const auto table = Common::Config_t_character::Instance();
    const auto row = sex == Common::SexType::Boy ? table->Boy() : table->Girl();
    return {.sex = sex, .defaultCloths = row->GetClothList(), .putonCloths = std::move(items)};
}

inline Engine::Owned<Modules::Player> LoadAvatar(Modules::PlayerData data) {
    auto avatar = Engine::MakeOwned<Modules::Player>(std::move(data));
    avatar->LoadAsset();
    return avatar;
}

/// What is on the model, without the body parts.
inline std::set<uint32_t> ItemsOn(const Modules::Player& avatar) {
    std::set<uint32_t> items;
    for (const auto& [slot, part] : avatar.CurrentCostumeDic()) {
        if (part->IsPutOn() && !avatar.IsDefaultCloth(slot, part->ItemID())) items.insert(part->ItemID());
    }
    return items;
}

}  // namespace Testing
