/*
 * Checks how a stored language preference becomes the current language and how text bundles feed
 * Localize. The fixture supplies the language table and two packaged bundles before a test body
 * runs. InitializeResourcesFromStreaming reads the packaged texts, while InitializeResources
 * prefers downloaded ones.
 */
#include "core/settings/LanguageSetting.h"

#include "data/tables/Config_t_language.h"
#include "engine/text/Localization.h"
#include "platform/Preferences.h"
#include "tests/data/GivenTable.h"
#include "tests/resources/BundleFixture.h"

namespace {

using namespace Common::LanguageSetting;
using Engine::Localize;

class LanguageSettingTest : public Testing::BundleTest {
protected:
    LanguageSettingTest() {
        Testing::GivenTable<Common::Config_t_language>({"f_Index;f_Name_old;f_LocalizationText;f_IsShow",
                                                        "1;English;English;1", "2;中文;Chinese;1", "3;Thai;Thai;0"});
        Package("localize/text/localization.u", Texts("localization", "是,是,Yes,"));
        Package("localize/text/uilabellocalization.u", Texts("uilabellocalization", "否,否,No,"));
    }

    static Files Texts(const std::string& name, const std::string& row) {
        return {{name + ".csv", "KEY,Chinese,English,Thai\n" + row}};
    }
};

TEST_F(LanguageSettingTest, TheStoredChoiceHoldsWhileItIsOffered) {
    // An empty or unknown name gives 1, but Thai, which is in the table with f_IsShow 0, gives 2.
    const std::pair<std::string, int> cases[] = {{"", 1}, {"Chinese", 2}, {"Klingon", 1}, {"Thai", 2}};
    for (const auto& [stored, language] : cases) {
        Engine::Service<Platform::Preferences>().SetString(kPreferenceKey, stored);
        InitializeResourcesFromStreaming();
        EXPECT_EQ(CurrentLanguage(), language) << stored;
        EXPECT_EQ(Localize("否"), language == 1 ? "No" : "否") << stored;
    }
    // No row has index 9. Texts then come out in English although the loop ended in Chinese, and
    // the name is empty.
    set_CurrentLanguage(9);
    EXPECT_EQ(Localize("是"), "Yes");
    EXPECT_EQ(GetName(9), "");
}

TEST_F(LanguageSettingTest, UpdatedTextsApplyAlthoughOneBundleIsMissing) {
    Download("localize/text/localization.u", Texts("localization", "是,是,Sure,"));
    Package("localize/text/errorcodelocalization.u", Texts("errorcodelocalization", "1,错,Oops,"));
    InitializeResourcesFromStreaming();
    EXPECT_EQ(Localize("是"), "Yes");

    int calls = 0;
    InitializeResources(Engine::Unowned([&] { ++calls; }));
    // The callback comes four times although three bundles are provided here, so the missing one
    // is counted too and a waiting caller can finish.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(Localize("是") + Localize("否") + Localize("1"), "SureNoOops");
    EXPECT_TRUE(log.TakeError("configlocalization"));
    EXPECT_FALSE(IsOpen("localize/text/localization.u"));
}

}  // namespace
