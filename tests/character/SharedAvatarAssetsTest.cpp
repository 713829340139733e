/*
 * Pins down when the shared avatar assets arrive, using the default skins of both sexes as the
 * sign. A deferred start must wait out a frame, must survive having its coroutine stopped, and
 * gives way to Init when they are needed at once. Time moves only through Step, so the number of
 * steps before each expectation is part of the test.
 */
#include "character/GeneralCharacterData.h"
#include "core/module/AppCoroutine.h"
#include "data/TableSet.h"
#include "resources/AssetBundleDependencies.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules;
using namespace Testing;

class SharedAvatarAssetsTest : protected TestEnvironment, public WorldTest {
protected:
    SharedAvatarAssetsTest() {
        Engine::Service<Common::TableSet>() = Common::TableSet::Load(ContentFolder() / "package");
        AssetBundleDependencies::LoadAndParse();
    }

    // Both sexes must have their skin, so a half-finished load does not pass as done.
    static bool HasSkins() {
        return GeneralCharacterData::Instance().GetDefaultSkinTexture(SexType::Girl) &&
               GeneralCharacterData::Instance().GetDefaultSkinTexture(SexType::Boy);
    }
};

// The module start shows the login window, which the next frame draws.
TEST_F(SharedAvatarAssetsTest, StartUpLoadsTheAvatarsAssetsOnceTheFirstWindowHasBeenDrawn) {
    GeneralCharacterData::Instance().InitAfterTheFirstWindow();
    EXPECT_FALSE(HasSkins());
    Step();
    // One frame is still too early, as the window is only being drawn; the second frame loads.
    EXPECT_FALSE(HasSkins());
    Step();
    EXPECT_TRUE(HasSkins());
    EXPECT_EQ(GeneralCharacterData::Instance().GetDefaultFacialValue(FacialGroupType::ChinBigSmall, SexType::Girl),
              0.5f);
}

TEST_F(SharedAvatarAssetsTest, AStartAfterARestartStoppedTheLoadLoadsThemStill) {
    GeneralCharacterData::Instance().InitAfterTheFirstWindow();
    // This drops the waiting load, so the two steps that sufficed above now bring nothing.
    Common::AppCoroutine::Coroutine().StopAllRoutines();
    Step(2);
    EXPECT_FALSE(HasSkins());

    GeneralCharacterData::Instance().InitAfterTheFirstWindow();
    // A second start while the first still waits must do no harm.
    GeneralCharacterData::Instance().InitAfterTheFirstWindow();
    Step(2);
    EXPECT_TRUE(HasSkins());
}

TEST_F(SharedAvatarAssetsTest, InitLoadsThemAtOnce) {
    GeneralCharacterData::Instance().InitAfterTheFirstWindow();
    GeneralCharacterData::Instance().Init();
    EXPECT_TRUE(HasSkins());
    // Two more frames give the deferred start its turn after Init; the skins must outlast it.
    Step(2);
    EXPECT_TRUE(HasSkins());
}

}  // namespace
