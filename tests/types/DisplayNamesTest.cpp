/*
 * Checks that enum values are shown through a Chinese key, which the localization service turns
 * into the current language.
 */
#include <gmock/gmock.h>

#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "types/CurrencyType.h"
#include "types/DanceTypes.h"
#include "types/RankingType.h"

namespace {

using namespace Common;
using namespace Common::Utility::LocalizationText;

TEST(DisplayNames, AValueShowsInThePlayersLanguageAndOneWithoutANameShowsNothing) {
    // The table and the language must be set before the array below is built, since building it
    // looks the texts up. 轨迹 has no row, as 轨迹模式 is another key, so it shows untranslated.
    Engine::Service<Engine::Localization>().Load("KEY,English\n钻石,Gems\n轨迹模式,Track\n");
    Engine::Service<Engine::Localization>().SetLanguage("English");
    const std::pair<std::string, std::string> cases[] = {
        {GetCurrencyTypeText(CurrencyType::CurrencyType_Gem), "Gems"},
        {GetDanceModeText(DanceModeType::Track), "Track"},
        // Named, but not yet translated.
        {GetCellRoomModeText(DanceModeType::Track), "轨迹"},
        {GetCurrencyTypeText(CurrencyType::Max), ""},
        {GetDanceModeText(DanceModeType::VOS_Guide), ""},
        {GetRankTypeText(ERankingType::ERankingType_None), ""},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

}  // namespace
