/*
 * Keeps the language, the pseudo flag and the translation table in one static state that all the
 * methods share, so it outlasts any scene's instance. The first Awake reads the table and picks a
 * language from the device or the save. SetLanguage and UseForRun both go through Show, which
 * updates the state before it raises the event, so a listener that calls Localize already gets the
 * new language. UseForRun also marks the run initialized, which makes a later Awake leave its
 * choice alone.
 */
#include "game/localization/LocalizationManager.h"

#include <SDL.h>

#include <cctype>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/text/Fonts.h"
#include "game/localization/PseudoLanguage.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

using Languages = LocalizationManager::Languages;

struct State {
    Languages current = Languages::English;
    bool pseudo = false;
    bool initialized = false;
    // Records that a read was tried, not that it worked; table and tableError hold the outcome.
    bool tableRead = false;
    std::optional<TranslationTable> table;
    std::string tableError;
    engine::Event<> changed;
};

State& S() {
    static State state;
    return state;
}

// ISO 639-1 codes of the languages we translate. Portuguese needs its region.
constexpr std::pair<std::string_view, Languages> kCodes[] = {
    {"en", Languages::English},    {"ar", Languages::Arabic},  {"zh", Languages::Chinese},
    {"da", Languages::Danish},     {"nl", Languages::Dutch},   {"fi", Languages::Finnish},
    {"fr", Languages::French},     {"de", Languages::German},  {"hi", Languages::Hindi},
    {"id", Languages::Indonesian}, {"it", Languages::Italian}, {"ja", Languages::Japanese},
    {"ko", Languages::Korean},     {"ru", Languages::Russian}, {"es", Languages::Spanish},
    {"th", Languages::Thai},       {"tr", Languages::Turkish}, {"vi", Languages::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The event is raised even when the language stays the same, so listeners refresh on each call;
// only the release of fonts depends on a real change.
void Show(Languages language, bool pseudo) {
    bool changed = S().current != language || S().pseudo != pseudo;
    S().current = language;
    S().pseudo = pseudo;
    // Another script: the glyphs and font pages of the last one are not needed now.
    if (changed) engine::Fonts::ReleaseUnused();
    S().changed.Raise();
}

}  // namespace

Languages LocalizationManager::CurrentLanguage() {
    return S().current;
}

bool LocalizationManager::Initialized() {
    return S().initialized;
}

bool LocalizationManager::Pseudo() {
    return S().pseudo;
}

engine::Event<>& LocalizationManager::LocalizationChanged() {
    return S().changed;
}

bool LocalizationManager::AutoSetLanguageOnFirstLaunch() {
    return SaveManager::LoadLocal("autosetLang", true);
}

void LocalizationManager::SetAutoSetLanguageOnFirstLaunch(bool value) {
    SaveManager::SaveLocal("autosetLang", value);
}

void LocalizationManager::SetLanguage(Languages language) {
    // Passing false also ends the pseudo-language, whichever language is picked.
    Show(language, false);
    SaveManager::SaveLocal("language", static_cast<int>(language));
}

void LocalizationManager::SetInitialLanguage(Languages language) {
    // This leaves initialized unset, so an Awake that follows still makes its own choice; it reads
    // this value back from the save when it does not ask the device.
    if (!S().initialized) SetLanguage(language);
}

bool LocalizationManager::UseForRun(std::string_view name, std::string& error) {
    std::optional<size_t> index = TranslationTable::LanguageIndex(name);
    bool pseudo = name == PseudoLanguage::kName;
    if (!index && !pseudo) {
        // The name is cut to 32 characters to keep the message short.
        error = "--lang: no language '" + std::string(name.substr(0, 32)) + "'";
        return false;
    }
    // The index is read only when pseudo is false, and then the check above guarantees it has a
    // value. The cast relies on the table's names being in the enum's order.
    Show(pseudo ? Languages::English : static_cast<Languages>(*index), pseudo);
    S().initialized = true;
    return true;
}

bool LocalizationManager::LoadTable(std::string& error) {
    State& s = S();
    if (!s.tableRead) {
        // Set before the load, so a failed read is not repeated; later calls return the stored
        // error until ResetForRun.
        s.tableRead = true;
        s.table = TranslationTable::Load(engine::AssetFolder::Of("Localization/translations.csv"),
                                         s.tableError);
    }
    if (!s.table) error = s.tableError;
    return s.table.has_value();
}

std::optional<std::string> LocalizationManager::Localize(std::string_view key, std::string& error) {
    if (!LoadTable(error)) return std::nullopt;
    std::optional<std::string_view> text = S().table->Find(key, NameOf(S().current), error);
    if (!text) return std::nullopt;
    if (S().pseudo) return PseudoLanguage::Translate(*text);
    return std::string(*text);
}

// Unlike Localize, this ignores the pseudo flag, so the text comes back as the table has it.
std::optional<std::string> LocalizationManager::LocalizeIn(Languages language, std::string_view key,
                                                           std::string& error) {
    if (!LoadTable(error)) return std::nullopt;
    std::optional<std::string_view> text = S().table->Find(key, NameOf(language), error);
    if (!text) return std::nullopt;
    return std::string(*text);
}

Languages LocalizationManager::FromLocale(std::string_view locale) {
    std::string lower = Lower(locale);
    // "zh_Hans_CN" gives "zh". Without a separator the find returns npos and the whole string is
    // kept, so "fr" stays "fr".
    std::string_view code = std::string_view(lower).substr(0, lower.find_first_of("_-"));
    if (code == "pt") {
        if (lower == "pt_br" || lower == "pt-br") return Languages::PortugueseBR;
        if (lower == "pt_pt" || lower == "pt-pt") return Languages::PortuguesePT;
        // A bare "pt" or another region such as "pt_AO" names neither variant, so it gets English.
        return Languages::English;
    }
    for (const auto& [known, language] : kCodes)
        if (code == known) return language;
    return Languages::English;
}

std::string LocalizationManager::DeviceLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale;
    // SDL ends the list with an entry whose language is null, so an empty list fails this test.
    // The country may be null on its own, which leaves just "pt".
    if (locales && locales[0].language) {
        locale = locales[0].language;
        if (locales[0].country) locale += std::string("_") + locales[0].country;
    }
    // The strings belong to the list, so they are copied into locale before it is freed.
    SDL_free(locales);
    return locale;
}

void LocalizationManager::ResetForRun() {
    State& s = S();
    s.current = Languages::English;
    s.pseudo = false;
    s.initialized = false;
    s.tableRead = false;
    s.table.reset();
    s.tableError.clear();
    s.changed.Clear();
}

void LocalizationManager::Awake() {
    Singleton::Awake();
    // After UseForRun this skips the table read too; the first Localize then loads it.
    if (S().initialized) return;
    std::string error;
    // Labels then show their own texts.
    if (!LoadTable(error)) engine::Log::Error(error);
    if (AutoDetectLanguage && AutoSetLanguageOnFirstLaunch()) {
        SetLanguage(FromLocale(DeviceLocale()));
        // SetLanguage has just saved the detected language, so with the flag cleared the next
        // launch takes the other branch and reads it back.
        SetAutoSetLanguageOnFirstLaunch(false);
    } else {
        int saved = SaveManager::LoadLocal("language", static_cast<int>(Languages::English));
        // A value from another version or a damaged save is not a language of ours.
        bool known = saved >= 0 && saved < static_cast<int>(LanguagesName().size());
        // With twenty names, 0 to 19 pass; -1 or 20 becomes English, which also overwrites the bad
        // value in the save.
        SetLanguage(known ? static_cast<Languages>(saved) : Languages::English);
    }
    S().initialized = true;
}

}  // namespace game
