/*
 * Resolves a language to a chain of font families and a family to an open font, caching both in
 * one state for the run. A chain takes its names from the font table and later comes back here for
 * each family it needs, which is when fontconfig is asked and the font file opened. Failures are
 * cached as well, and their messages are logged once.
 */
#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/log/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/text/Font.h"
#include "engine/text/FontTable.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

struct State {
    // Tells a table not yet read from one that failed to load; `table` is empty in both cases.
    bool tableRead = false;
    std::optional<FontTable> table;
    FcConfig* config = nullptr;
    // Owns the fonts that chains point to. A null entry records a family that could not be found
    // or opened.
    std::map<std::pair<std::string, FontWeight>, std::unique_ptr<Font>> faces;
    // Per language, its regular and its bold chain: found again without allocating.
    std::map<std::string, std::array<std::unique_ptr<FontChain>, 2>, std::less<>> chains;
    // Messages already logged, compared by their full text.
    std::set<std::string, std::less<>> reported;
    // Fontconfig keeps caches for the run; given back at exit so leak checks stay quiet.
    ~State() {
        if (!config) return;
        FcConfigDestroy(config);
        FcFini();
    }
};

State& S() {
    static State state;
    return state;
}

void ReportOnce(const std::string& message) {
    if (S().reported.insert(message).second) Log::Error(message);
}

const FontTable* Table() {
    State& s = S();
    if (!s.tableRead) {
        // Set before loading, so a broken table is read and reported one time, not at each
        // request.
        s.tableRead = true;
        std::string error;
        s.table = FontTable::Load(AssetFolder::Of("fonts.json"), error);
        if (!s.table) ReportOnce(error);
    }
    return s.table ? &*s.table : nullptr;
}

// A match can carry several family names, so each is compared, ignoring ASCII case.
bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    return false;
}

// FcFontMatch gives the nearest font it has, even of another family, so the match counts only if
// it bears the requested name. Otherwise a missing family would silently become some default font
// and the chain would stop looking in the right places.
std::unique_ptr<Font> Find(const std::string& family, FontWeight weight, std::string& error) {
    State& s = S();
    if (!s.config) s.config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(s.config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(s.config, pattern, &result);
    FcPatternDestroy(pattern);
    std::unique_ptr<Font> font;
    FcChar8* file = nullptr;
    FcChar8* style = nullptr;
    int index = 0;
    if (!match || !HasFamily(match, family) ||
        FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        error = "fonts.json: family \"" + family + "\": fontconfig has no such font";
    } else {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        std::string name = family;
        if (FcPatternGetString(match, FC_STYLE, 0, &style) == FcResultMatch)
            name += std::string(" ") + reinterpret_cast<const char*>(style);
        // `file` and `style` point into the match, so it is destroyed only after the font has been
        // opened.
        font = Font::Open(reinterpret_cast<const char*>(file), index, name, error);
    }
    if (match) FcPatternDestroy(match);
    return font;
}

}  // namespace

const Font* Fonts::Family(const std::string& family, FontWeight weight) {
    auto key = std::make_pair(family, weight);
    auto found = S().faces.find(key);
    if (found == S().faces.end()) {
        std::string error;
        // The result is stored even when null, so a failing family costs one search per weight.
        found = S().faces.emplace(key, Find(family, weight, error)).first;
        if (!found->second) ReportOnce(error);
    }
    return found->second.get();
}

FontChain* Fonts::For(std::string_view language, FontWeight weight) {
    auto known = S().chains.find(language);
    // The weight's enum value is the array index: 0 for regular, 1 for bold. One slot may still be
    // null when only the other weight was asked for.
    if (known != S().chains.end() && known->second[static_cast<int>(weight)])
        return known->second[static_cast<int>(weight)].get();
    const FontTable* table = Table();
    if (!table) return nullptr;
    auto found = table->Languages.find(language);
    if (found == table->Languages.end()) {
        ReportOnce("fonts.json: languages." + std::string(language) + ": no such language");
        return nullptr;
    }
    // The language's own family comes first and is left out of the fallbacks: own family A with
    // fallbacks A, B, C gives A, B, C, so no character is looked up twice in A.
    std::vector<std::string> families{weight == FontWeight::Bold ? found->second.Bold
                                                                 : found->second.Regular};
    for (const std::string& fallback : table->Fallbacks)
        if (fallback != families.front()) families.push_back(fallback);
    // Reached only for languages in the table, so unknown names add no entries.
    auto& chain = S().chains[std::string(language)][static_cast<int>(weight)];
    chain = std::make_unique<FontChain>(std::move(families), weight);
    return chain.get();
}

// Fonts and chains stay open, so pointers to them remain good; pointers to atlas glyphs and pages
// do not.
void Fonts::ReleaseUnused() {
    GlyphAtlas::Clear();
    Font::ReleaseFilePages();
}

}  // namespace engine
