/*
 * Both initializers collect bundle texts in one string and pass it to `UseTexts`, which loads them
 * and then chooses the language. That order matters, because the choice is checked against the
 * columns the loaded texts offer. The current index is held in a shared service, and setting it
 * also switches the localization table's column. The stored preference is read here but never
 * written.
 */
#include "core/settings/LanguageSetting.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/tables/Config_t_language.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "platform/Preferences.h"
#include "resources/AssetFolders.h"
#include "resources/loaders/DataLoaders.h"

namespace Common::LanguageSetting {

using namespace Engine;

namespace {

constexpr uint8_t kFirstLanguage = 1;
constexpr const char* kFallbackColumn = "English";
constexpr std::array kBasicTexts = {"localization", "uilabellocalization"};
constexpr std::array kAllTexts = {"configlocalization", "errorcodelocalization", "localization", "uilabellocalization"};

struct State {
    uint8_t s_currentLanguage = 0;
};

std::string BundlePathOf(std::string_view name) {
    return fmt::format("localize/text/{0}.u", name);
}

Found<const Item_t_language> FindLanguage(uint8_t index) {
    const auto table = Config_t_language::Instance();
    // Null while the table is not there or has no such row; callers then fall back to a fixed
    // column or an empty name.
    return table ? table->GetConfig(index) : nullptr;
}

void AppendTexts(std::string& texts, const std::shared_ptr<Asset>& asset, std::string_view name) {
    if (const auto file = std::dynamic_pointer_cast<TextAsset>(asset)) {
        // The line break keeps the last row of one file apart from the first row of the next.
        texts.append(file->text).append("\n");
    } else {
        Log::Error("LanguageSetting, {} holds no texts", BundlePathOf(name));
    }
}

void UseTexts(const std::string& texts) {
    // With nothing read, the table keeps the texts it has, and the language is still chosen.
    if (!texts.empty()) Guarded("LanguageSetting", [&] { Service<Localization>().Load(texts); });
    SetDefaultLanguage();
}

uint8_t ChooseLanguage(const std::string& storedColumn) {
    const auto table = Config_t_language::Instance();
    if (storedColumn.empty() || !table) return kFirstLanguage;
    const uint8_t index = table->GetIndexByLocText(storedColumn);
    const std::vector<uint8_t> offered = GetLanguages();
    // Before any texts are loaded the stored choice is taken unchecked. Later it must be on offer:
    // index 3 with 2 and 5 offered gives 2.
    return offered.empty() || std::ranges::count(offered, index) > 0 ? index : offered.front();
}

std::string_view SystemLanguage() {
    // Used for the log line and has no say in the choice.
    const char* locale = std::getenv("LANG");
    return locale ? locale : "unknown";
}

}  // namespace

uint8_t CurrentLanguage() {
    return Service<State>().s_currentLanguage;
}

void set_CurrentLanguage(uint8_t index) {
    Service<State>().s_currentLanguage = index;
    const auto row = FindLanguage(index);
    // An unknown index is still stored as current, but the texts come from the fallback column.
    Service<Localization>().SetLanguage(row ? row->f_LocalizationText : kFallbackColumn);
}

std::string GetName(uint8_t index) {
    const auto row = FindLanguage(index);
    return row ? row->f_Name_old : "";
}

std::string GetLocalizedName(uint8_t index) {
    const auto row = FindLanguage(index);
    return row ? row->f_Name() : "";
}

std::vector<uint8_t> GetLanguages() {
    std::vector<uint8_t> languages;
    for (const std::string& column : Service<Localization>().Languages()) {
        // Columns without a row in the language table are skipped. The table must be present here,
        // which `ChooseLanguage` checks before it calls.
        if (const auto row = Config_t_language::Instance()->GetConfigByLocText(column))
            languages.push_back(row->f_Index);
    }
    return languages;
}

void SetDefaultLanguage() {
    const uint8_t index = ChooseLanguage(Service<Platform::Preferences>().GetString(kPreferenceKey));
    set_CurrentLanguage(index);
    Log::Info("System language is {0}, so set default language to {1}.", SystemLanguage(), index);
}

void InitializeResourcesFromStreaming() {
    std::string texts;
    for (const char* name : kBasicTexts) {
        // Each bundle has its own guard, so trouble with one need not cost the texts of the other.
        Guarded("LanguageSetting", [&] {
            AppendTexts(texts, Bundle::Open(AssetFolders::GetBaseFilePath(BundlePathOf(name)))->Load(name), name);
        });
    }
    UseTexts(texts);
}

void InitializeResources(const Action<>& callback) {
    std::string texts;
    size_t finished = 0;
    for (const char* name : kAllTexts) {
        NormalAssetBundleItem item(BundlePathOf(name));
        item.Load();
        AppendTexts(texts, item.AssetObj, name);
        item.Destroy();
        // The texts are in use before the last callback, so a caller that waits for it finds the
        // language set.
        if (++finished == kAllTexts.size()) UseTexts(texts);
        callback();
    }
}

uint8_t GetIndexForSDK() {
    return CurrentLanguage();
}

std::string GetLBSString() {
    if (CurrentLanguage() != kFirstLanguage) Log::Error("Unknown language: {}", CurrentLanguage());
    return "en";
}

}  // namespace Common::LanguageSetting
