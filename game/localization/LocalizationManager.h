#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "game/core/Singleton.h"
#include "game/localization/TranslationTable.h"

namespace game {

// Chooses the run's language (the device's on the first launch, the saved choice after
// that), holds the translation table, and tells every label when the language changes.
// The language, the table and Initialized live for the whole run; a scene's instance
// only registers itself.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    // Also the table's column names, in value order. Saved as its value under "language".
    enum class Languages : int32_t {
        English,
        Arabic,
        Chinese,
        Danish,
        Dutch,
        Finnish,
        French,
        German,
        Hindi,
        Indonesian,
        Italian,
        Japanese,
        Korean,
        PortugueseBR,
        PortuguesePT,
        Russian,
        Spanish,
        Thai,
        Turkish,
        Vietnamese
    };

    // Choose the language from the device on the first launch.
    bool AutoDetectLanguage = true;

    static Languages CurrentLanguage();
    // The table was read and the language set in this run.
    static bool Initialized();
    // The run shows the pseudo-language: English stretched and accented, in English's fonts.
    static bool Pseudo();
    static engine::Event<>& LocalizationChanged();
    static constexpr const std::array<std::string_view, 20>& LanguagesName() {
        return TranslationTable::kLanguageNames;
    }
    static std::string_view NameOf(Languages language) {
        return LanguagesName()[static_cast<size_t>(language)];
    }
    static bool IsLanguageRightToLeft() { return CurrentLanguage() == Languages::Arabic; }
    // The local value "autosetLang".
    static bool AutoSetLanguageOnFirstLaunch();
    static void SetAutoSetLanguageOnFirstLaunch(bool value);

    // Shows `language` everywhere and saves it as the player's choice.
    static void SetLanguage(Languages language);
    static void SetInitialLanguage(Languages language);
    // The run's language from the command line: one of the twenty names or "pseudo". Not
    // saved, and the device is not asked. False, with the reason, for any other name.
    static bool UseForRun(std::string_view name, std::string& error);
    // The translation table, read on first use; false, with "file: line N: reason", when
    // it cannot be read.
    static bool LoadTable(std::string& error);
    // The text of `key` in the current language; none, with "Translation not found: key"
    // (or why the table could not be read) in `error`.
    static std::optional<std::string> Localize(std::string_view key, std::string& error);
    // The text in a given language, whatever the current one (a language's own name).
    static std::optional<std::string> LocalizeIn(Languages language, std::string_view key,
                                                 std::string& error);

    // The language of a device locale ("pt_BR", "hi_IN", "zh_Hans_CN"); English for one
    // we do not translate.
    static Languages FromLocale(std::string_view locale);
    // The device's first preferred locale, as SDL names it ("pt_BR"); empty when unknown.
    static std::string DeviceLocale();

    // Forgets the run: language, table, Initialized and the listeners (tests, a new run).
    static void ResetForRun();

    void Awake() override;
};

}  // namespace game
