// Text laid out as a reader of each script expects: order, shaping, line breaks, fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontChain.h"
#include "engine/text/FontTable.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace {

using engine::FontWeight;
using engine::TextLayout;
using engine::TextStyle;

TextStyle StyleOf(const char* language, float size = 32) {
    TextStyle style;
    style.Fonts = engine::Fonts::For(language, FontWeight::Regular);
    style.Size = size;
    return style;
}

// Where the first glyph made from the character at that byte sits, in pixels from the left.
float XOf(const TextLayout& layout, size_t byte) {
    for (const engine::PlacedGlyph& g : layout.Glyphs())
        if (g.Source == byte) return g.Pen.x;
    ADD_FAILURE() << "no glyph comes from byte " << byte;
    return 0;
}

struct OrderCase {
    const char* language;
    std::string text;
    engine::TextDirection direction;
    std::vector<std::string> leftToRight;  // pieces of the text, each found by its first glyph
};

TEST(TextOrderTest, EveryPieceSitsWhereAReaderLooksForIt) {
    const engine::TextDirection automatic = engine::TextDirection::Auto;
    const std::vector<OrderCase> cases = {
        // A level title: the number reads 12, to the left of the word.
        {"Arabic", "المستوى 12", automatic, {"1", "2", "المستوى"}},
        {"Arabic", "مستوى 3 من 12", automatic, {"1", "2", "من", "3", "مستوى"}},
        {"Arabic", "اضغط Play للبدء", automatic, {"للبدء", "P", "l", "a", "y", "اضغط"}},
        {"Arabic", "12:30", engine::TextDirection::RightToLeft, {"1", "2", ":", "3", "0"}},
        {"English", "Level 12 المستوى", automatic, {"L", "1", "2", "ى", "ا"}},
        {"Hindi", "स्तर 12", automatic, {"स", "1", "2"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style = StyleOf(c.language);
        style.Direction = c.direction;
        TextLayout layout;
        layout.Build(c.text, style, {});
        ASSERT_EQ(layout.Lines().size(), 1u);
        EXPECT_EQ(layout.MissingGlyphs(), 0);
        for (size_t i = 1; i < c.leftToRight.size(); ++i)
            EXPECT_LT(XOf(layout, c.text.find(c.leftToRight[i - 1])),
                      XOf(layout, c.text.find(c.leftToRight[i])))
                << c.leftToRight[i - 1] << " before " << c.leftToRight[i];
    }
}

// The glyphs a text shapes into, as ids.
std::vector<uint32_t> GlyphsOf(const char* language, const std::string& text) {
    TextLayout layout;
    layout.Build(text, StyleOf(language), {});
    std::vector<uint32_t> ids;
    for (const engine::PlacedGlyph& g : layout.Glyphs()) ids.push_back(g.Glyph);
    return ids;
}

TEST(TextShapingTest, LettersTakeTheFormsTheirNeighboursAsk) {
    // Arabic joins: a beh before another is its initial form, not the lone one.
    EXPECT_NE(GlyphsOf("Arabic", "ب").front(), GlyphsOf("Arabic", "بب").back());
    EXPECT_NE(GlyphsOf("Arabic", "بب").front(), GlyphsOf("Arabic", "بب").back());
    // Devanagari: ka, virama, ssa make one conjunct.
    EXPECT_EQ(GlyphsOf("Hindi", "क्ष").size(), 1u);
    // Latin digits inside Japanese come from the Japanese font itself.
    TextLayout layout;
    layout.Build("レベル12", StyleOf("Japanese"), {});
    for (const engine::PlacedGlyph& g : layout.Glyphs())
        EXPECT_EQ(g.Face, engine::Fonts::For("Japanese", FontWeight::Regular)->Primary());
}

// Font files handed back to the system after a change of language read again as they were:
// the same glyphs in the same places, in every script that was on screen before.
TEST(TextShapingTest, FontsReadTheSameAfterTheirPagesAreHandedBack) {
    const std::pair<const char*, const char*> texts[] = {
        {"Japanese", "時間切れになる前にすべての駅をつなごう"},
        {"Arabic", "صِل كل المحطات قبل نفاد الوقت"},
        {"Thai", "เชื่อมต่อทุกสถานีก่อนหมดเวลา"},
    };
    for (const auto& [language, text] : texts) {
        TextLayout before, after;
        before.Build(text, StyleOf(language), {});
        engine::Fonts::ReleaseUnused();
        after.Build(text, StyleOf(language), {});
        ASSERT_EQ(before.Glyphs().size(), after.Glyphs().size()) << language;
        for (size_t i = 0; i < before.Glyphs().size(); ++i) {
            EXPECT_EQ(before.Glyphs()[i].Glyph, after.Glyphs()[i].Glyph) << language << " " << i;
            EXPECT_EQ(before.Glyphs()[i].Pen, after.Glyphs()[i].Pen) << language << " " << i;
        }
        EXPECT_EQ(after.MissingGlyphs(), 0) << language;
    }
}

// The text of each laid-out line.
std::vector<std::string> LinesOf(const TextLayout& layout, const std::string& text) {
    std::vector<std::string> out;
    for (const engine::TextLine& line : layout.Lines())
        out.push_back(text.substr(line.Start, line.End - line.Start));
    return out;
}

TEST(TextBreakingTest, LinesEndOnlyWhereTheScriptAllows) {
    // Thai has no spaces between words: a line may end only between dictionary words.
    const std::vector<std::string> thaiWords = {"ภาษา", "ไทย", "ง่าย", "นิด", "เดียว"};
    std::string thai;
    std::vector<uint32_t> wordEnds;
    for (const std::string& w : thaiWords) wordEnds.push_back(uint32_t((thai += w).size()));
    TextLayout layout;
    layout.Build(thai, StyleOf("Thai"), {100, 0});
    ASSERT_GT(layout.Lines().size(), 2u);
    for (const engine::TextLine& line : layout.Lines())
        EXPECT_NE(std::find(wordEnds.begin(), wordEnds.end(), line.End), wordEnds.end())
            << "a line ends inside a word at byte " << line.End;

    // Japanese breaks between most characters, but never puts a full stop or a small
    // kana at the start of a line.
    const std::string japanese = "吾輩は猫である。名前はまだ無い。ちょっと待ってください。";
    for (float width : {100.0f, 130.0f, 160.0f, 200.0f}) {
        layout.Build(japanese, StyleOf("Japanese"), {width, 0});
        std::vector<std::string> lines = LinesOf(layout, japanese);
        ASSERT_GT(lines.size(), 2u);
        for (const std::string& line : lines) {
            for (const char* follower : {"。", "ょ", "っ"})
                EXPECT_NE(line.rfind(follower, 0), 0u) << line;
        }
        for (const engine::TextLine& line : layout.Lines()) EXPECT_LE(line.Width, width);
    }
}

TEST(TextBreakingTest, WrapsIntoTheWidthAndKeepsEveryWord) {
    const std::string text =
        "Connect every station before the timer runs out, and keep the trains apart.";
    TextLayout layout;
    TextStyle style = StyleOf("English", 24);
    layout.Build(text, style, {300, 0});
    std::vector<std::string> lines = LinesOf(layout, text);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text);
    for (const engine::TextLine& line : layout.Lines()) EXPECT_LE(line.Width, 300);
    EXPECT_FALSE(layout.Overflows());
    EXPECT_LE(layout.Max().x, 300);

    // A hard line break starts a new line even with room to spare.
    layout.Build("Level\n12", style, {});
    EXPECT_EQ(LinesOf(layout, "Level\n12"), (std::vector<std::string>{"Level", "12"}));
}

TEST(TextFitTest, LongTranslationsShrinkDownToTheLeastSize) {
    const std::string text = "Toca para continuar con el siguiente nivel";
    TextStyle style = StyleOf("Spanish", 40);
    TextLayout layout;
    layout.Build(text, style, {240, 60});
    EXPECT_TRUE(layout.Overflows());  // without best fit
    EXPECT_EQ(layout.PixelSize(), 40);

    style.MinSize = 12;
    layout.Build(text, style, {240, 60});
    EXPECT_FALSE(layout.Overflows());
    EXPECT_LT(layout.PixelSize(), 40);
    EXPECT_GE(layout.PixelSize(), 12);
    EXPECT_LE(layout.Max().y, 60);
    EXPECT_LE(layout.Max().x, 240);
    // The largest size that fits: one pixel more would not.
    TextStyle larger = style;
    larger.Size = larger.MinSize = float(layout.PixelSize() + 1);
    TextLayout check;
    check.Build(text, larger, {240, 60});
    EXPECT_TRUE(check.Overflows());

    style.MinSize = 30;
    layout.Build(text, style, {240, 60});
    EXPECT_TRUE(layout.Overflows());
    EXPECT_EQ(layout.PixelSize(), 30);

    // A single line that must not wrap shrinks to the width.
    style.Wrap = false;
    style.MinSize = 8;
    layout.Build(text, style, {240, 0});
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_FALSE(layout.Overflows());
}

struct AlignCase {
    const char* language;
    const char* text;
    engine::TextAlign align;
    engine::TextVerticalAlign vertical;
    float expectLeft;  // share of the spare width to the left of the line
    float expectTop;   // share of the spare height above the text
};

TEST(TextAlignTest, StartAndEndFollowTheDirection) {
    using A = engine::TextAlign;
    using V = engine::TextVerticalAlign;
    const AlignCase cases[] = {
        {"English", "Play", A::Start, V::Top, 0, 0},
        {"English", "Play", A::End, V::Bottom, 1, 1},
        {"English", "Play", A::Center, V::Middle, 0.5f, 0.5f},
        {"Arabic", "العب", A::Start, V::Top, 1, 0},
        {"Arabic", "العب", A::End, V::Top, 0, 0},
        {"Arabic", "العب", A::Left, V::Top, 0, 0},
        {"Arabic", "العب", A::Right, V::Top, 1, 0},
    };
    const engine::Vec2 box{400, 200};
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(int(c.align)));
        TextStyle style = StyleOf(c.language);
        style.Align = c.align;
        style.VerticalAlign = c.vertical;
        TextLayout layout;
        layout.Build(c.text, style, box);
        ASSERT_EQ(layout.Lines().size(), 1u);
        const engine::TextLine& line = layout.Lines()[0];
        EXPECT_NEAR(line.Left, (box.x - line.Width) * c.expectLeft, 0.5f);
        EXPECT_NEAR(layout.Min().y, (box.y - (layout.Max().y - layout.Min().y)) * c.expectTop,
                    0.5f);
    }
}

TEST(TextCoverageTest, TellsWhichCharactersNoFontCanShow) {
    engine::FontChain latinOnly({"Noto Sans"}, FontWeight::Regular);
    EXPECT_EQ(latinOnly.Missing("Größe, café, Ħ, ş, đ, ệ, Жж"), U"");
    EXPECT_EQ(latinOnly.Missing("Level ภาษา\n"), U"ภาษ");
    TextStyle style;
    style.Fonts = &latinOnly;
    TextLayout layout;
    layout.Build("Level ภาษา", style, {});
    EXPECT_EQ(layout.MissingGlyphs(), 4);
    // Behind a language's own font the table's fallbacks fill the gaps.
    EXPECT_EQ(engine::Fonts::For("English", FontWeight::Bold)->Missing("Level ภาษา 日本 العب"),
              U"");
}

TEST(FontTableTest, EveryLanguageFindsItsOwnFamilies) {
    const char* languages[] = {"English", "Arabic",   "Chinese", "Danish",       "Dutch",
                               "Finnish", "French",   "German",  "Hindi",        "Indonesian",
                               "Italian", "Japanese", "Korean",  "PortugueseBR", "PortuguesePT",
                               "Russian", "Spanish",  "Thai",    "Turkish",      "Vietnamese"};
    for (const char* language : languages)
        for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            SCOPED_TRACE(language);
            engine::FontChain* chain = engine::Fonts::For(language, weight);
            ASSERT_NE(chain, nullptr);
            ASSERT_NE(chain->Primary(), nullptr);
            EXPECT_EQ(chain->Primary()->Name().find("Bold") != std::string::npos,
                      weight == FontWeight::Bold)
                << chain->Primary()->Name();
        }
    // The CJK faces share one file: each language gets its own face of it.
    auto index = [](const char* language) {
        return engine::Fonts::For(language, FontWeight::Regular)->Primary()->FaceIndex();
    };
    EXPECT_NE(index("Chinese"), index("Japanese"));
    EXPECT_NE(index("Japanese"), index("Korean"));
    EXPECT_EQ(engine::Fonts::For("Klingon", FontWeight::Regular), nullptr);
}

TEST(FontTableTest, RefusesATableItCannotTrust) {
    const std::pair<const char*, const char*> cases[] = {
        {"[", "t.json: not valid JSON"},
        {"[]", "t.json: (top): expected an object"},
        {R"({})", "t.json: languages: expected an object of languages"},
        {R"({"languages": {"English": "Noto Sans"}})",
         "t.json: languages.English: expected {\"regular\", \"bold\"}"},
        {R"({"languages": {"English": {"regular": "Noto Sans"}}})",
         "t.json: languages.English.bold: expected a non-empty family name"},
        {R"({"languages": {"English": {"regular": "", "bold": "B"}}})",
         "t.json: languages.English.regular: expected a non-empty family name"},
        {R"({"languages": {"English": {"regular": "A", "bold": "B", "italic": "C"}}})",
         "t.json: languages.English.italic: unknown field"},
        {R"({"languages": {"English": {"regular": "A", "bold": "B"}}, "fallbacks": ["A", 3]})",
         "t.json: fallbacks[1]: expected a non-empty family name"},
        {R"({"languages": {"English": {"regular": "A", "bold": "B"}}, "fonts": []})",
         "t.json: fonts: unknown field"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(engine::FontTable::Parse(text, "t.json", error)) << text;
        EXPECT_EQ(error, message);
    }
    std::string error;
    auto table = engine::FontTable::Parse(
        R"({"languages": {"Thai": {"regular": "A", "bold": "B"}}, "fallbacks": ["C"]})", "t.json",
        error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Languages.at("Thai").Bold, "B");
    EXPECT_EQ(table->Fallbacks, std::vector<std::string>{"C"});
}

}  // namespace
