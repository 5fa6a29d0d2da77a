// The language of a run, labels that follow it, and fonts that show every text.
#include <gtest/gtest.h>
#include <unicode/uscript.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/OffscreenTarget.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/FontChain.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/localization/FontManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedUi.h"
#include "game/localization/TranslationTable.h"
#include "game/save/SaveManager.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using game::FontManager;
using game::LocalizationManager;
using game::LocalizedText;
using game::SaveManager;
using Languages = LocalizationManager::Languages;

// Read once and shared by the tests. EXPECT is used because ASSERT can't return from a function
// that has a result; after a failed load the table is empty, so later lookups fail with a message
// of their own.
const game::TranslationTable& Table() {
    static const game::TranslationTable table = [] {
        std::string error;
        auto loaded =
            game::TranslationTable::Load(TRAMVALE_ASSETS "/Localization/translations.csv", error);
        EXPECT_TRUE(loaded) << error;
        return loaded.value_or(game::TranslationTable{});
    }();
    return table;
}

// The text a label should show, read from the table instead of being repeated in the tests. A
// missing text is recorded as a failure and gives "".
std::string Text(std::string_view key, Languages language) {
    std::string error;
    auto text = Table().Find(key, LocalizationManager::NameOf(language), error);
    EXPECT_TRUE(text) << error;
    return std::string(text.value_or(""));
}

// Each launch is a new start of the game in one data folder, on a device set to a locale.
class LocalizationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Process id and test name keep parallel runs and neighbouring tests apart, and leftovers
        // of an earlier run are removed, since a stored language would make a first launch look
        // like a later one.
        folder = fs::temp_directory_path() /
                 ("tramvale-l10n-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(engine::DataFolder::Set(folder, error)) << error;
        // The environment belongs to the whole process, so both variables are kept for TearDown.
        // LANGUAGE is then cleared because by convention it takes precedence over LANG, which is
        // the variable the tests set.
        if (const char* lang = std::getenv("LANG")) savedLang = lang;
        if (const char* language = std::getenv("LANGUAGE")) savedLanguage = language;
        ::unsetenv("LANGUAGE");
    }
    // The saves and the data folder are let go of before the files are deleted, so that neither
    // still refers to a folder that is gone.
    void TearDown() override {
        EngineFixture::TearDown();
        SaveManager::Reset();
        engine::DataFolder::Reset();
        fs::remove_all(folder);
        Restore("LANG", savedLang);
        Restore("LANGUAGE", savedLanguage);
    }
    // A variable that was not set is removed again instead of being set to an empty text.
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    // The game starts again on a device whose locale is `locale` (as LANG names it).
    void Launch(const std::string& locale, bool autoDetect = true) {
        ::setenv("LANG", locale.c_str(), 1);
        // Only what is held in memory is dropped here. The stored values stay in the data folder,
        // which is how a second Launch finds the choice of the first and how a test can store a
        // language beforehand.
        SaveManager::Reset();
        RestartEngine();
        // The language in use is static and outlives the engine, so without this a new launch
        // would keep the one of the launch before.
        LocalizationManager::ResetForRun();
        engine::SceneObject& managers = engine::SceneObject::Create("Localization");
        managers.SetActive(false);  // the setting goes in before Awake
        managers.AddComponent<LocalizationManager>().AutoDetectLanguage = autoDetect;
        managers.AddComponent<FontManager>();
        // Both managers wake here, with AutoDetectLanguage already set.
        managers.SetActive(true);
    }

    // Each test's own data folder; Launch leaves it alone, so stored values last until TearDown.
    fs::path folder;
    // Empty when the variable was not set before the test.
    std::optional<std::string> savedLang, savedLanguage;
};

TEST_F(LocalizationTest, TheDeviceChoosesOnTheFirstLaunchOnlyAndTheChoiceIsStored) {
    struct Case {
        const char* locale;
        Languages chosen;
    };
    // The region counts only for Portuguese: nl_BE is simply Dutch and zh_TW simply Chinese, while
    // a bare pt gets neither Portuguese. Polish, and the C locale that names no language, end at
    // English.
    const Case cases[] = {
        {"pt_BR.UTF-8", Languages::PortugueseBR}, {"pt_PT.UTF-8", Languages::PortuguesePT},
        {"pt.UTF-8", Languages::English},  // Portuguese of no named region
        {"pl_PL.UTF-8", Languages::English},      {"hi_IN.UTF-8", Languages::Hindi},
        {"zh_TW.UTF-8", Languages::Chinese},      {"ar_EG.UTF-8", Languages::Arabic},
        {"nl_BE.UTF-8", Languages::Dutch},        {"C", Languages::English},
    };
    for (const Case& c : cases) {
        SaveManager::Reset();
        std::string error;
        // Each locale has a folder of its own, as the choice stored for the one before would
        // otherwise turn this into a later launch.
        ASSERT_TRUE(engine::DataFolder::Set(folder / c.locale, error)) << error;
        Launch(c.locale);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.chosen) << c.locale;
        EXPECT_TRUE(LocalizationManager::Initialized());
        // The defaults are values that fail: -1 is no language, and true is the opposite of what
        // must have been stored. The check can't pass when nothing was written.
        EXPECT_EQ(SaveManager::LoadLocal("language", -1), static_cast<int>(c.chosen)) << c.locale;
        EXPECT_FALSE(SaveManager::LoadLocal("autosetLang", true)) << c.locale;
        // The player moves to Japan: the game keeps the language it chose.
        Launch("ja_JP.UTF-8");
        // The stored autosetLang of false is what keeps the second launch from asking the device
        // again.
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.chosen) << c.locale << " then ja_JP";
    }
}

// The device is set to Korean and none of the cases expects Korean, so a launch that ignored the
// stored number and asked the device would be noticed.
TEST_F(LocalizationTest, TheSavedLanguageIsUsedAndOneOutOfRangeIsEnglish) {
    struct Case {
        int saved;
        Languages shown;
    };
    // 19 is the last number that stands for a language and 20 the first one past the end. Numbers
    // outside that range fall back to English instead of being cast to a language that doesn't
    // exist.
    const Case cases[] = {{15, Languages::Russian}, {19, Languages::Vietnamese},
                          {0, Languages::English},  {20, Languages::English},
                          {25, Languages::English}, {-1, Languages::English}};
    for (const Case& c : cases) {
        SaveManager::SaveLocal("autosetLang", false);
        SaveManager::SaveLocal("language", c.saved);
        Launch("ko_KR.UTF-8");
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.shown) << c.saved;
    }
    // Without detection the first launch takes the stored (here: default) language.
    SaveManager::Reset();
    std::string error;
    // An empty folder, because the one used so far holds the language of the last case.
    ASSERT_TRUE(engine::DataFolder::Set(folder / "fresh", error)) << error;
    Launch("ko_KR.UTF-8", false);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Languages::English);
    EXPECT_TRUE(SaveManager::LoadLocal("autosetLang", true)) << "the device was not asked";
}

// French from the device, Turkish in use, German in the store and Italian as the initial language:
// all four differ, so a wrong result tells which source won. Once a run has its language, neither
// a further manager nor SetInitialLanguage changes it; SetLanguage does.
TEST_F(LocalizationTest, ALaterSceneKeepsTheRunsLanguage) {
    Launch("fr_FR.UTF-8");
    LocalizationManager::SetLanguage(Languages::Turkish);
    SaveManager::SaveLocal("language", static_cast<int>(Languages::German));
    engine::SceneObject::Create("next scene").AddComponent<LocalizationManager>();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Languages::Turkish);
    LocalizationManager::SetInitialLanguage(Languages::Italian);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Languages::Turkish);
}

// A shipped screen as the game shows it: built, then given its LocalizedTexts.
class LocalizedScreenTest : public LocalizationTest {
protected:
    // Call it after Launch, which starts a new engine. Attach comes after Build because it works
    // on the labels that Build has made. The checks are EXPECT since a function that returns a
    // reference can't use ASSERT.
    engine::Canvas& ShowTestScreen(const std::string& name = "test_screen") {
        std::string error;
        auto layout = engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped(name), error);
        EXPECT_TRUE(layout) << error;
        auto animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
        EXPECT_TRUE(animations) << error;
        engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
        game::LocalizedUi::Attach(canvas);
        return canvas;
    }
};

TEST_F(LocalizedScreenTest, ArabicMirrorsTheCanvasAndEveryLabelAndEnglishUndoesIt) {
    Launch("en_GB.UTF-8");
    engine::Canvas& canvas = ShowTestScreen();
    Frame();
    // Collected once and used for all three languages: the same labels have to follow each change,
    // without being built again.
    std::vector<engine::Label*> keyed;
    for (engine::Label* label : canvas.Object().GetComponentsInChildren<engine::Label>())
        if (!label->Key.empty()) keyed.push_back(label);
    // Guards the loops below, which would pass on an empty list.
    ASSERT_EQ(keyed.size(), 5u);
    // Arabic comes twice, so the switch is tested from the start, back to English, and once more
    // after it has been undone.
    for (Languages language : {Languages::Arabic, Languages::English, Languages::Arabic}) {
        LocalizationManager::SetLanguage(language);
        // The frame lets the layout settle before positions are read.
        Frame();
        bool rtl = language == Languages::Arabic;
        EXPECT_EQ(canvas.RightToLeft, rtl);
        for (engine::Label* label : keyed) {
            EXPECT_EQ(label->RightToLeft, rtl) << label->Object().Name();
            EXPECT_EQ(label->Text, Text(label->Key, language)) << label->Object().Name();
            // Compares pointers: the label must hold the very chain that Fonts::For returns for
            // this language and weight.
            EXPECT_EQ(label->Fonts,
                      engine::Fonts::For(LocalizationManager::NameOf(language),
                                         label->Font == "regular" ? engine::FontWeight::Regular
                                                                  : engine::FontWeight::Bold));
        }
        // The row is mirrored: Back, first in the row, stands at the right end.
        auto* back = canvas.Object().GetComponent<engine::RectTransform>()->Find("button_back");
        auto* settings =
            canvas.Object().GetComponent<engine::RectTransform>()->Find("button_settings");
        // One comparison covers both directions: in Arabic Back must be further right than
        // Settings, and in English it must not be.
        EXPECT_EQ(back->PixelRect().x > settings->PixelRect().x, rtl);
    }
}

// What the pictures in docs/languages show, checked for every language at both window
// shapes: every text fits its box (best fit may shrink it) and no glyph is a box.
TEST_F(LocalizedScreenTest, EveryLanguageFitsTheTestScreenWithoutMissingGlyphs) {
    for (engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        Launch("en_US.UTF-8");  // a new engine: the target and size come after
        engine::RenderSystem::SetHeadlessViewSize(size);
        // Lives for one pass of the loop, so it is gone before the next Launch starts another
        // engine.
        engine::OffscreenTarget target(static_cast<int>(size.x), static_cast<int>(size.y));
        engine::Canvas& canvas = ShowTestScreen();
        std::vector<std::string> languages(LocalizationManager::LanguagesName().begin(),
                                           LocalizationManager::LanguagesName().end());
        // Not among the shipped names, so it is added to a copy of the list. UseForRun accepts it
        // like the others.
        languages.push_back("pseudo");
        for (const std::string& language : languages) {
            std::string error;
            ASSERT_TRUE(LocalizationManager::UseForRun(language, error)) << error;
            Frame();
            engine::RenderSystem::DrawFrame();
            for (engine::Label* label : canvas.Object().GetComponentsInChildren<engine::Label>()) {
                // A layout without glyphs neither overflows nor misses any, so it would pass both
                // checks below.
                ASSERT_FALSE(label->Layout().Glyphs().empty()) << label->Object().Name();
                EXPECT_FALSE(label->Layout().Overflows())
                    << language << " " << size.x << "x" << size.y << ": " << label->Object().Name();
                EXPECT_EQ(label->Layout().MissingGlyphs(), 0)
                    << language << ": " << label->Object().Name();
            }
        }
    }
    // The view size is global; tests that follow expect the landscape one again.
    engine::RenderSystem::SetHeadlessViewSize({1280, 720});
}

// Every text the score screen can show, in every language: each title and subtitle in
// its label fits (best fit may shrink it) with no glyph a box.
TEST_F(LocalizedScreenTest, EveryLanguageFitsEveryTextOfTheScoreScreen) {
    Launch("en_US.UTF-8");
    engine::OffscreenTarget target(1280, 720);
    engine::Canvas& canvas = ShowTestScreen("score_screen");
    auto& root = *canvas.Object().GetComponent<engine::RectTransform>();
    root.Find("score_success_subtitle")->Object().SetActive(true);
    // The progress text takes two arguments, so it is measured with two-digit numbers filled in,
    // as wide as this test needs it.
    root.Find<LocalizedText>("score_progress_text")->SetArguments({"30", "30"});
    struct Shown {
        const char* id;
        std::vector<const char*> keys;
    };
    // Labels that show different texts, such as the five titles, list all their keys, as each text
    // has to fit the same box.
    const Shown shown[] = {
        {"score_title",
         {"score.success.stars1", "score.success.stars2", "score.success.stars3",
          "score.timeout.title", "score.crashed.title"}},
        {"score_subtitle", {"score.timeout.subtitle", "score.crashed.subtitle"}},
        {"score_progress_text", {"score.progress"}},
        {"score_level_list_label", {"score.level_list"}},
        {"score_restart_label", {"score.restart"}},
        {"score_next_label", {"score.next"}},
    };
    for (std::string_view language : LocalizationManager::LanguagesName()) {
        std::string error;
        ASSERT_TRUE(LocalizationManager::UseForRun(language, error)) << error;
        for (const Shown& s : shown) {
            for (const char* key : s.keys) {
                // The key changes on a label that is already on screen, so a frame has to run and
                // be drawn before the layout belongs to the new text.
                root.Find<LocalizedText>(s.id)->SetLocalizationKey(key);
                Frame();
                engine::RenderSystem::DrawFrame();
                const engine::TextLayout& layout = root.Find<engine::Label>(s.id)->Layout();
                ASSERT_FALSE(layout.Glyphs().empty()) << language << ": " << key;
                EXPECT_FALSE(layout.Overflows()) << language << ": " << key;
                EXPECT_EQ(layout.MissingGlyphs(), 0) << language << ": " << key;
            }
        }
    }
}

// The level list's card: the translation of "Level" with " 12" after it. Read right to
// left, the number stands at the left end and still reads 1 then 2.
TEST_F(LocalizationTest, ALevelNumberInArabicReadsInItsOwnOrder) {
    Launch("ar_SA.UTF-8");
    engine::SceneObject& card = engine::SceneObject::Create("card");
    card.AddComponent<engine::RectTransform>();
    auto& label = card.AddComponent<engine::Label>();
    auto& text = card.AddComponent<LocalizedText>();
    text.Font = FontManager::FontType::Bold;
    // The suffix is set before the key, so the text is complete once the key is looked up.
    text.SetSuffix(" 12");
    text.SetLocalizationKey("Level");
    Frame();
    const std::string level = Text("Level", Languages::Arabic);
    ASSERT_EQ(label.Text, level + " 12") << "prefix and suffix go in as they are";
    ASSERT_TRUE(label.RightToLeft);

    // A layout of its own, at one fixed size: with MinSize equal to Size best fit has nothing to
    // shrink, and the pen positions can be compared directly.
    engine::TextStyle style;
    style.Fonts = label.Fonts;
    style.Size = 40;
    style.MinSize = 40;
    style.Direction = engine::TextDirection::RightToLeft;
    engine::TextLayout layout;
    layout.Build(label.Text, style, {0, 0});
    ASSERT_EQ(layout.Lines().size(), 1u);
    ASSERT_EQ(layout.MissingGlyphs(), 0);
    std::optional<float> one, two, firstLetter;
    for (const engine::PlacedGlyph& glyph : layout.Glyphs()) {
        // Source is a byte offset into the UTF-8 text. The translation fills the bytes 0 to size()
        // - 1, the space is at size(), the 1 at size() + 1 and the 2 at size() + 2.
        if (glyph.Source == level.size() + 1) one = glyph.Pen.x;
        if (glyph.Source == level.size() + 2) two = glyph.Pen.x;
        // Keeps the smallest x of the translated word, its left edge. The first letter found is
        // compared with itself.
        if (glyph.Source < level.size())
            firstLetter = std::min(firstLetter.value_or(glyph.Pen.x), glyph.Pen.x);
    }
    // An offset that matched no glyph leaves its value empty, and the lines below read all three.
    ASSERT_TRUE(one && two && firstLetter);
    EXPECT_LT(*one, *two) << "12, not 21";
    EXPECT_LT(*two, *firstLetter) << "the number ends the line, on its left";
}

TEST_F(LocalizationTest, AMissingKeyShowsTheFallbackAndWarns) {
    Launch("de_DE.UTF-8");
    std::vector<std::string> warnings;
    engine::Log::OnMessage().Subscribe([&warnings](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Warning) warnings.push_back(m.message);
    });
    struct Case {
        const char* key;
        const char* fallback;
        const char* shown;
        const char* warning;  // none: found
    };
    // The < and > show that prefix and suffix go around the fallback as well as the translation.
    // An empty key counts as not found, so its warning ends after the colon.
    const Case cases[] = {
        {"menu.play", "Play", "<Spielen>", nullptr},
        {"menu.no_such_text", "Play", "<Play>", "Translation not found: menu.no_such_text"},
        {"", "Play", "<Play>", "Translation not found: "},
    };
    for (const Case& c : cases) {
        warnings.clear();
        engine::SceneObject& object = engine::SceneObject::Create(c.key);
        object.AddComponent<engine::RectTransform>();
        auto& label = object.AddComponent<engine::Label>();
        // Has to come before LocalizedText is added, which takes its fallback from the label at
        // that point.
        label.Text = c.fallback;
        auto& text = object.AddComponent<LocalizedText>();
        EXPECT_EQ(text.FallbackText, c.fallback) << "taken from the label";
        text.SetPrefix("<");
        text.SetSuffix(">");
        // Cleared again so that only warnings from SetLocalizationKey count, not those from adding
        // the component or from setting prefix and suffix.
        warnings.clear();
        text.SetLocalizationKey(c.key);
        EXPECT_EQ(label.Text, c.shown) << c.key;
        if (c.warning)
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.key;
        else
            EXPECT_TRUE(warnings.empty()) << c.key;
    }
    // A text set by code is shown as it is, whatever the language.
    engine::SceneObject& object = engine::SceneObject::Create("score");
    object.AddComponent<engine::RectTransform>();
    auto& label = object.AddComponent<engine::Label>();
    auto& text = object.AddComponent<LocalizedText>();
    // From here on the text has no key to look up, so the change to Thai must leave the digits
    // alone.
    text.SetText("1234");
    LocalizationManager::SetLanguage(Languages::Thai);
    EXPECT_EQ(label.Text, "1234");
}

// There is no Launch here, so neither manager exists. Setting a key must then leave the label's
// own text, and the font manager answers with null instead of a chain.
TEST_F(LocalizationTest, WithoutManagersALabelKeepsItsTextAndFonts) {
    engine::SceneObject& object = engine::SceneObject::Create("label");
    object.AddComponent<engine::RectTransform>();
    auto& label = object.AddComponent<engine::Label>();
    label.Text = "Play";
    object.AddComponent<LocalizedText>().SetLocalizationKey("menu.play");
    Frame();
    EXPECT_EQ(label.Text, "Play");
    EXPECT_EQ(label.Fonts, nullptr);
    EXPECT_EQ(FontManager::GetFont(FontManager::FontType::Regular), nullptr);
}

// The right CJK font matters: Chinese, Japanese and Korean share characters whose forms
// differ, so each must get its own font, not merely one that has the glyph.
TEST_F(LocalizationTest, EachLanguageGetsItsOwnFonts) {
    struct Case {
        const char* language;
        const char* family;
    };
    const Case cases[] = {
        {"English", "Noto Sans"},        {"Arabic", "Noto Sans Arabic"},
        {"Chinese", "Noto Sans CJK SC"}, {"Japanese", "Noto Sans CJK JP"},
        {"Korean", "Noto Sans CJK KR"},  {"Hindi", "Noto Sans Devanagari"},
        {"Thai", "Noto Sans Thai"},      {"Russian", "Noto Sans"},
        {"Vietnamese", "Noto Sans"},     {"pseudo", "Noto Sans"},
    };
    Launch("en_US.UTF-8");
    for (const Case& c : cases) {
        std::string error;
        // The language changes within one launch, so this also shows that the font manager follows
        // it.
        ASSERT_TRUE(LocalizationManager::UseForRun(c.language, error)) << error;
        for (auto type : {FontManager::FontType::Regular, FontManager::FontType::Bold}) {
            engine::FontChain* chain = FontManager::GetFont(type);
            ASSERT_TRUE(chain && chain->Primary()) << c.language;
            const std::string& name = chain->Primary()->Name();
            bool bold = type == FontManager::FontType::Bold;
            // rfind with position 0 matches only at the start, so this means "begins with". The
            // weight is part of the prefix: "Noto Sans Regular" does not match "Noto Sans Arabic
            // Regular", while whatever follows the weight is free.
            EXPECT_EQ(name.rfind(std::string(c.family) + (bold ? " Bold" : " Regular"), 0), 0u)
                << c.language << ": " << name;
        }
    }
}

// Tells whether Latin letters must come from the language's first font. Russian falls under the
// default, so Latin letters in its texts are held to that as well.
bool LatinLanguage(Languages language) {
    switch (language) {
        case Languages::Arabic:
        case Languages::Chinese:
        case Languages::Hindi:
        case Languages::Japanese:
        case Languages::Korean:
        case Languages::Thai:
            return false;
        default:
            return true;
    }
}

// Every character of every text is drawn by the chain of its language, and the letters of
// the language's own script by its own font, so no word is set in two designs.
TEST(LanguageFonts, EveryTextIsCoveredAndEachScriptByItsOwnFont) {
    for (size_t i = 0; i < game::TranslationTable::kLanguageCount; ++i) {
        // The index is used both as the language and as the column in row.Texts, so the enum and
        // the table must keep the same order.
        auto language = static_cast<Languages>(i);
        std::string_view name = LocalizationManager::NameOf(language);
        for (auto weight : {engine::FontWeight::Regular, engine::FontWeight::Bold}) {
            engine::FontChain* chain = engine::Fonts::For(name, weight);
            ASSERT_TRUE(chain && chain->Primary()) << name;
            // Gathered over the whole table, so a missing letter is reported once per language and
            // weight, however many texts use it.
            std::set<char32_t> notOwn;
            for (const game::TranslationTable::Row& row : Table().Rows()) {
                const std::string& text = row.Texts[i];
                // This check asks the whole chain; the loop below is stricter and asks only its
                // first font.
                EXPECT_EQ(chain->Missing(text), U"") << name << " " << row.Key;
                for (size_t at = 0; at < text.size();) {
                    // NextCodepoint moves `at` past the character it read, which is why the loop
                    // has no step of its own.
                    char32_t c = engine::NextCodepoint(text, at);
                    UErrorCode status = U_ZERO_ERROR;
                    UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
                    // Digits, spaces and punctuation are common to many scripts and combining
                    // marks inherit theirs, so a fallback font may draw them. So may Latin letters
                    // inside, say, a Thai text, but not inside a German one.
                    bool own = script != USCRIPT_COMMON && script != USCRIPT_INHERITED &&
                               (script != USCRIPT_LATIN || LatinLanguage(language));
                    if (own && !chain->Primary()->Covers(c)) notOwn.insert(c);
                }
            }
            EXPECT_TRUE(notOwn.empty())
                << name << ": " << notOwn.size() << " letters of its script not in "
                << chain->Primary()->Name() << ", first U+" << std::hex
                << static_cast<uint32_t>(notOwn.empty() ? 0 : *notOwn.begin());
        }
    }
}

void CollectKeys(const std::vector<engine::UiElementData>& elements,
                 std::vector<std::string>& keys) {
    // Goes depth first and appends to the caller's list. An element without a label or a key adds
    // nothing itself, but its children are still visited.
    for (const engine::UiElementData& element : elements) {
        if (element.label && !element.label->key.empty()) keys.push_back(element.label->key);
        CollectKeys(element.children, keys);
    }
}

TEST(LayoutTextKeys, EveryKeyOfEveryShippedLayoutIsInTheTable) {
    std::vector<fs::path> layouts = engine::UiLayoutFile::AllShipped();
    // With no layouts found the loop would pass without checking anything.
    ASSERT_FALSE(layouts.empty());
    for (const fs::path& file : layouts) {
        std::string error;
        auto layout = engine::UiLayoutFile::Load(file, error);
        ASSERT_TRUE(layout) << error;
        std::vector<std::string> keys;
        CollectKeys(layout->elements, keys);
        // Each key is looked up in every language, so a text missing from a single column fails
        // too, and the lookup's own message says which.
        for (const std::string& key : keys)
            for (std::string_view language : game::TranslationTable::kLanguageNames)
                EXPECT_TRUE(Table().Find(key, language, error)) << file.filename() << ": " << error;
    }
}

}  // namespace
