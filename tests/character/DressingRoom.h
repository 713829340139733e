/// A world with the sample tables and the shared character assets. Every test must leave no part, bundle or face
/// behind.
#pragma once

#include <gmock/gmock.h>

#include "character/GeneralCharacterData.h"
#include "character/costume/CharacterCloth.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_equip.h"
#include "engine/render/RenderTexture.h"
#include "resources/AssetBundleDependencies.h"
#include "tests/support/SampleAvatars.h"
#include "tests/support/SlowDisk.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WorldTest.h"

namespace Testing {

/// Sample items for a girl. None of them is one of her default body parts.
enum SampleItem : uint32_t {
    kBob = 50002,
    kLongHair = 50003,
    kTShirt = 50102,
    kSweater = 50103,
    kShorts = 50202,
    kBoots = 50303,
    kDress = 50401,
    kSparklingGown = 50402,
    kHood = 50501,
    kBearSuit = 50601,
    kLegWarmers = 50701,
    kPaintedSocks = 80701,
    kCrown = 80902,
    kWings = 81201,
    kHalo = 82001,
    kDarkSkin = 82105,
    kCloud = 82201,
    kScooter = 82202,
};

class DressingRoom : protected TestEnvironment, public WorldTest {
protected:
    using Slot = Common::ItemCoustum_2rdType;
    using Items = std::set<uint32_t>;

    DressingRoom() {
        Engine::Service<Common::TableSet>() = Common::TableSet::Load(ContentFolder() / "package");
        AssetBundleDependencies::LoadAndParse();
        Modules::GeneralCharacterData::Instance().Init();
        m_sharedBundles = BundleLoader::Instance().ReferenceCounts();
    }

    void TearDown() override {
        if (girl) girl->Destroy();
        Step();
        EXPECT_EQ(BundleLoader::Instance().ReferenceCounts(), m_sharedBundles);
        EXPECT_EQ(Engine::RenderTexture::LiveTemporaries(), 0);
        EXPECT_EQ(Common::ReferencePool::CountsOf(typeid(Modules::CharacterCloth)).m_UsingReferenceCount, 0);
    }

    void Enter(std::vector<uint32_t> items = {}) {
        if (girl) girl->Destroy();
        girl = LoadAvatar(SampleBody(Common::SexType::Girl, std::move(items)));
    }

    void Play(double seconds) {
        for (; seconds > 0; seconds -= kFrame) {
            girl->Update();
            Step();
            girl->LateUpdate();
        }
    }

    /// Which of her hair, coat, trousers and shoes are her own.
    std::set<Slot> BodyPartsOn() const {
        std::set<Slot> slots;
        for (const auto& [slot, part] : girl->CurrentCostumeDic()) {
            if (slot <= Slot::Shoes && part->IsPutOn() && girl->IsDefaultCloth(slot, part->ItemID()))
                slots.insert(slot);
        }
        return slots;
    }

    Modules::CostumeBase& PartIn(Slot slot) const { return *girl->CurrentCostumeDic().at(slot); }

    /// For spoiling a row of this test's copy of the tables.
    template <class Row>
    static Row& Edit(Common::Found<const Row> row) {
        return const_cast<Row&>(*row);
    }
    static Common::Item_t_equip& EquipRow(uint32_t itemID) {
        return Edit(Common::Config_t_equip::Instance()->GetConfig(itemID));
    }

    const std::set<Slot> kWholeBody{Slot::Hair, Slot::Coat, Slot::Pants, Slot::Shoes};
    Engine::Owned<Modules::Player> girl;

private:
    std::map<std::string, int> m_sharedBundles;
};

}  // namespace Testing
