/// The display language: chooses it from the stored preference, and feeds the localization table with its texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace Common::LanguageSetting {

/// The preference that holds the player's choice, as the name of the language's column.
inline constexpr const char* kPreferenceKey = "Merrow_Language";

/// An index into the language table; 0 until start-up has chosen one.
uint8_t CurrentLanguage();
/// Does not store the choice.
void set_CurrentLanguage(uint8_t index);

/// The language's name as the table writes it, untranslated; empty for an unknown index.
std::string GetName(uint8_t index);
/// The same in the player's language, as a party room tells what its players speak: a language picker names each in
/// its own words, for one who cannot read the current one.
std::string GetLocalizedName(uint8_t index);
/// The languages that the player may choose and that have texts, in the order of the localization table's columns.
std::vector<uint8_t> GetLanguages();
void SetDefaultLanguage();

/// Reads the basic texts straight from the app package, for the windows shown before and during the update.
void InitializeResourcesFromStreaming();
/// Loads all the texts, updated copies included. `callback` is called after each of the four bundles.
void InitializeResources(const Engine::Action<>& callback = {});

uint8_t GetIndexForSDK();
std::string GetLBSString();

}  // namespace Common::LanguageSetting
