// Text drawn headless and read back: what a player of each script would see.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/OffscreenTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/EngineFixture.h"

namespace {

// In picture pixels from the top left corner. The right and bottom edges are exclusive: left 20
// with width 560 covers columns 20 to 579.
struct Box {
    int left, top, width, height;
};

// Where the ink is inside a box of the picture.
struct Ink {
    int count = 0;
    // The extremes start out of range so that the first white pixel replaces them. With no ink,
    // left stays at 1 << 30 and right at -1, so check count before using the edges.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

// Letters of a text: code points that are neither spaces, marks nor punctuation.
int LetterCount(const std::string& text) {
    int letters = 0;
    // NextCodepoint moves the offset on by the bytes it reads, so the loop has no step of its own.
    for (size_t at = 0; at < text.size();) {
        char32_t c = engine::NextCodepoint(text, at);
        // Digits add nothing either: "स्तर 12" counts 3, for its three consonants, while the
        // virama, the space and the number are skipped.
        letters += u_isalpha(c) && !(U_GET_GC_MASK(c) & U_GC_M_MASK);
    }
    return letters;
}

// The calls have an order: Open, then Draw as often as needed, then Finish, and after that the
// pixel checks. InkIn, PiecesIn and DarkIn read the copy that Finish makes, so they see nothing
// drawn later.
class TextPictureTest : public testing_support::EngineFixture {
protected:
    void Open(int width, int height) {
        target.emplace(width, height);
        size = {float(width), float(height)};
        camera = &engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
        // The ground's 90 lies between the two thresholds, above the 30 of DarkIn and below the
        // 200 of White, so bare ground counts as neither ink nor outline.
        SDL_SetRenderDrawColor(engine::RenderSystem::Device(), 90, 90, 90, 255);
        SDL_RenderClear(engine::RenderSystem::Device());
        list.Begin(engine::RenderSystem::Device(), *camera, size);
    }
    void TearDown() override {
        // Released by hand, because as a member it would otherwise outlive the base fixture's
        // teardown.
        target.reset();
        EngineFixture::TearDown();
    }
    // Lays out and draws the text into the box: white letters with a black outline.
    engine::TextLayout Draw(const char* language, const std::string& text, Box box, float fontSize,
                            engine::TextAlign align = engine::TextAlign::Start) {
        engine::TextStyle style;
        style.Fonts = engine::Fonts::For(language, engine::FontWeight::Regular);
        style.Size = fontSize;
        // Best fit may go down to half the size asked for, 20 for a 40, so a text that still
        // overflows does not fit even at half size.
        style.MinSize = fontSize / 2;
        style.Align = align;
        engine::TextLayout layout;
        layout.Build(text, style, {float(box.width), float(box.height)});
        engine::TextPaint paint;
        paint.OutlinePixels = 2;
        // The box's corner is added only here. Positions in the returned layout are relative to
        // the box, and tests must add its left and top to find the same spot in the picture.
        layout.Draw(list, {float(box.left), float(box.top)}, paint);
        return layout;
    }
    void Finish(const std::string& name) {
        list.End();
        int w = int(size.x), h = int(size.y);
        // Four bytes a pixel and rows without padding, which the (y * width + x) * 4 indexing of
        // White and DarkIn relies on.
        pixels.resize(size_t(w) * h * 4);
        SDL_RenderReadPixels(engine::RenderSystem::Device(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             pixels.data(), w * 4);
        std::string error;
        // The saved file is for people to look at; the checks use the pixels read above.
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(TRAMVALE_BUILD "/" + name, error))
            << error;
    }
    // Ink is the white of the letters (the grey ground and black outline are not).
    bool White(int x, int y) const {
        // The coordinates are not checked against the picture, so the boxes passed to the counting
        // methods must lie wholly inside it.
        const uint8_t* p = &pixels[(size_t(y) * int(size.x) + x) * 4];
        // All three channels must pass, so the darker part of a letter's smoothed edge, where
        // white blends into the outline, is not counted.
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
    Ink InkIn(Box box) const {
        Ink ink;
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x) {
                if (!White(x, y)) continue;
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        return ink;
    }
    // Pieces of ink that touch nothing else, dots and specks left out: joined letters
    // make one piece, letters standing apart one each.
    int PiecesIn(Box box) const {
        // Indexed from the box's own corner, unlike the pixels, which are indexed from the
        // picture's.
        std::vector<bool> seen(size_t(box.width) * box.height);
        int pieces = 0;
        std::vector<std::pair<int, int>> stack;
        for (int y0 = 0; y0 < box.height; ++y0)
            for (int x0 = 0; x0 < box.width; ++x0) {
                if (seen[y0 * box.width + x0] || !White(box.left + x0, box.top + y0)) continue;
                int area = 0;
                stack = {{x0, y0}};
                // Marked when pushed, not when popped, so a pixel reached from several neighbours
                // enters the stack once and adds one to the area.
                seen[y0 * box.width + x0] = true;
                while (!stack.empty()) {
                    auto [x, y] = stack.back();
                    stack.pop_back();
                    ++area;
                    // All eight neighbours count, so strokes that touch only at a corner are one
                    // piece. The pixel itself is among the nine visited but is already marked.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            int nx = x + dx, ny = y + dy;
                            // The bounds come first, as the lookups after them would read outside
                            // the box. Ink that crosses the box's edge is cut there.
                            if (nx < 0 || ny < 0 || nx >= box.width || ny >= box.height ||
                                seen[ny * box.width + nx] || !White(box.left + nx, box.top + ny))
                                continue;
                            seen[ny * box.width + nx] = true;
                            stack.push_back({nx, ny});
                        }
                }
                // A 6 by 6 dot has area 36 and is dropped; a 7 by 7 one has 49 and counts.
                pieces += area >= 40;
            }
        return pieces;
    }
    int DarkIn(Box box) const {
        int dark = 0;
        // Red alone is enough while white, black and grey are all that is drawn, since their
        // channels are equal.
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x)
                dark += pixels[(size_t(y) * int(size.x) + x) * 4] < 30;
        return dark;
    }

    std::optional<engine::OffscreenTarget> target;
    engine::Camera* camera = nullptr;
    engine::Vec2 size;
    engine::DrawList list;
    std::vector<uint8_t> pixels;
};

TEST_F(TextPictureTest, ParagraphsInFourScriptsLookRight) {
    Open(800, 640);
    struct Paragraph {
        const char* language;
        std::string text;
        Box box;
    };
    // The top strip of each box is left for Thai and Devanagari marks.
    const Paragraph paragraphs[] = {
        {"Arabic", "صِل كل المحطات قبل نفاد الوقت، ثم انتقل إلى المستوى 12.", {20, 10, 560, 140}},
        {"Hindi", "समय समाप्त होने से पहले सभी स्टेशन जोड़ें और स्तर 12 खोलें।", {20, 170, 560, 140}},
        {"Thai", "เชื่อมต่อทุกสถานีก่อนหมดเวลา แล้วไปด่านที่ 12 ได้เลย", {20, 330, 560, 140}},
        {"Japanese",
         "時間切れになる前にすべての駅をつなぎ、レベル12へ進もう。",
         {20, 490, 560, 140}},
    };
    std::vector<engine::TextLayout> layouts;
    // In the order of the paragraphs; the checks at the end pick them by index.
    std::vector<float> pieces;  // per letter
    for (const Paragraph& p : paragraphs) layouts.push_back(Draw(p.language, p.text, p.box, 40));
    Finish("text_scripts.png");

    for (size_t i = 0; i < std::size(paragraphs); ++i) {
        const Paragraph& p = paragraphs[i];
        SCOPED_TRACE(p.language);
        EXPECT_EQ(layouts[i].MissingGlyphs(), 0);
        EXPECT_FALSE(layouts[i].Overflows());
        EXPECT_GE(layouts[i].Lines().size(), 2u);
        Ink ink = InkIn(p.box);
        EXPECT_GT(ink.count, 2000);
        // Every line has ink on its baseline, and no ink falls outside the box.
        for (const engine::TextLine& line : layouts[i].Lines()) {
            // The 12 rows just above the baseline cross the body of the letters, so this compares
            // where the layout put the line with where it was painted.
            float baseline = layouts[i].Glyphs()[line.FirstGlyph].Pen.y;
            EXPECT_GT(InkIn({p.box.left, p.box.top + int(baseline) - 12, p.box.width, 12}).count,
                      200);
        }
        // The band spans the picture's full width and 8 rows more above and below. Boxes stand 20
        // rows apart, so it does not reach the next one, and the last band ends at row 638 of 640.
        Ink around = InkIn({0, p.box.top - 8, 800, p.box.height + 16});
        EXPECT_EQ(around.count, ink.count) << "ink outside the box";
        EXPECT_GT(DarkIn(p.box), ink.count / 4) << "no outline";
        // A word of six letters joined into three pieces gives 0.5. Digits large enough to count
        // add pieces but no letters, which raises the ratio.
        pieces.push_back(float(PiecesIn(p.box)) / float(LetterCount(p.text)));
        if (std::string(p.language) == "Arabic") {
            // Right to left: lines start at the right edge, and the short last line
            // leaves the left empty.
            EXPECT_GE(ink.right, p.box.left + p.box.width - 6);
            float baseline = layouts[i].Glyphs().back().Pen.y;
            // An empty band would pass too, with left at 1 << 30, but the loop over the lines has
            // already asked for ink just above each baseline.
            EXPECT_GT(InkIn({p.box.left, p.box.top + int(baseline) - 30, p.box.width, 30}).left,
                      p.box.left + 100);
        } else {
            EXPECT_LE(ink.left, p.box.left + 6);
        }
    }
    // Joined Arabic letters and the headline over Devanagari words make few pieces for
    // their letters; Thai and Japanese letters mostly stand alone.
    EXPECT_LT(pieces[0], 0.75f) << "Arabic letters not joined";
    EXPECT_LT(pieces[1], 0.75f) << "Devanagari without its headline";
    // Above one, because digits and the separate strokes of a single letter count as pieces of
    // their own.
    EXPECT_GT(pieces[2], 1.0f);
    EXPECT_GT(pieces[3], 1.0f);
}

TEST_F(TextPictureTest, EveryLanguageShowsItsOwnScript) {
    const std::pair<const char*, const char*> lines[] = {
        {"English", "Level 12 — Connect every station before time runs out!"},
        {"Arabic", "المستوى 12 — صِل كل المحطات قبل نفاد الوقت!"},
        {"Chinese", "第 12 关——在时间耗尽前连接所有车站！"},
        {"Danish", "Bane 12 — Forbind alle stationer, før tiden løber ud!"},
        {"Dutch", "Level 12 — Verbind alle stations voordat de tijd om is!"},
        {"Finnish", "Taso 12 — Yhdistä kaikki asemat ennen kuin aika loppuu!"},
        {"French", "Niveau 12 — Reliez toutes les gares avant la fin du temps !"},
        {"German", "Level 12 — Verbinde alle Bahnhöfe, bevor die Zeit abläuft!"},
        {"Hindi", "स्तर 12 — समय समाप्त होने से पहले सभी स्टेशन जोड़ें!"},
        {"Indonesian", "Level 12 — Hubungkan semua stasiun sebelum waktu habis!"},
        {"Italian", "Livello 12 — Collega tutte le stazioni prima che scada il tempo!"},
        {"Japanese", "レベル12 — 時間切れになる前にすべての駅をつなごう！"},
        {"Korean", "레벨 12 — 시간이 다 되기 전에 모든 역을 연결하세요!"},
        {"PortugueseBR", "Fase 12 — Conecte todas as estações antes que o tempo acabe!"},
        {"PortuguesePT", "Nível 12 — Ligue todas as estações antes que o tempo acabe!"},
        {"Russian", "Уровень 12 — Соедините все станции, пока не вышло время!"},
        {"Spanish", "Nivel 12 — ¡Conecta todas las estaciones antes de que acabe el tiempo!"},
        {"Thai", "ด่านที่ 12 — เชื่อมต่อทุกสถานีก่อนหมดเวลา!"},
        {"Turkish", "Bölüm 12 — Süre dolmadan tüm istasyonları bağla!"},
        {"Vietnamese", "Màn 12 — Nối tất cả các nhà ga trước khi hết giờ!"},
    };
    constexpr int kRow = 44;
    // Twenty rows of 44 and a margin of 8 above and below make 896 pixels.
    Open(1280, kRow * int(std::size(lines)) + 16);
    std::vector<engine::TextLayout> layouts;
    for (size_t i = 0; i < std::size(lines); ++i)
        layouts.push_back(
            Draw(lines[i].first, lines[i].second, {20, 8 + kRow * int(i), 1240, kRow}, 28));
    Finish("text_languages.png");
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].first);
        EXPECT_EQ(layouts[i].MissingGlyphs(), 0);
        EXPECT_EQ(layouts[i].Lines().size(), 1u);
        EXPECT_FALSE(layouts[i].Overflows());
        EXPECT_GT(InkIn({20, 8 + kRow * int(i), 1240, kRow}).count, 1500);
    }
    EXPECT_LE(engine::GlyphAtlas::PageCount(), 4);  // of 1 MB each
}

TEST_F(TextPictureTest, AFullAtlasPageStartsAnother) {
    Open(1200, 300);
    const std::string text = "時間切れになる前にすべての駅をつなごう";
    engine::TextLayout last;
    // Each round asks for larger glyphs, which take new room in the atlas. The atlas must hold
    // fewer than two pages on entry: otherwise nothing is drawn, the last layout stays empty and
    // the ink check below fails.
    for (int size = 40; engine::GlyphAtlas::PageCount() < 2; size += 10) {
        ASSERT_LT(size, 400) << "the first page never filled";
        last = Draw("Japanese", text, {0, 0, 1200, 300}, float(size));
    }
    // The text that spilt onto the new page looks as it does from a fresh atlas.
    auto drawAgain = [&](const std::string& name) {
        // On the second call Finish has already ended the list, so End has to accept being called
        // twice in a row. Clearing wipes the overlapping texts of the loop, leaving the last one
        // alone in the count.
        list.End();
        SDL_RenderClear(engine::RenderSystem::Device());
        list.Begin(engine::RenderSystem::Device(), *camera, size);
        last.Draw(list, {}, {});
        Finish(name);
        return InkIn({0, 0, 1200, 300}).count;
    };
    int spilt = drawAgain("text_atlas.png");
    engine::GlyphAtlas::Clear();
    int fresh = drawAgain("text_atlas_fresh.png");
    EXPECT_GT(spilt, 5000);
    // Both pictures come from one layout, so only the atlas differs between them. A glyph lost or
    // cut on the second page would change the count.
    EXPECT_EQ(spilt, fresh);
}

TEST_F(TextPictureTest, AShadowFallsWhereItsOffsetSends) {
    Open(400, 120);
    // Built without the fixture's Draw, whose black outline would put dark pixels on every side of
    // the letters.
    engine::TextStyle style;
    style.Fonts = engine::Fonts::For("English", engine::FontWeight::Bold);
    style.Size = 60;
    engine::TextLayout layout;
    layout.Build("Play", style, {});
    engine::TextPaint paint;
    paint.ShadowOffset = {6, 6};
    paint.ShadowColor = {0, 0, 0, 1};
    layout.Draw(list, {20, 10}, paint);
    Finish("text_shadow.png");
    Ink ink = InkIn({0, 0, 400, 120});
    // Stops the test here, because the boxes below are made from the ink's edges and, without ink,
    // would reach far outside the picture.
    ASSERT_GT(ink.count, 1000);
    // Dark below and right of the letters, none above or left of them.
    EXPECT_GT(DarkIn({ink.left, ink.bottom + 1, ink.right - ink.left + 7, 6}), 50);
    // Six columns wide, as far as the shadow is shifted.
    EXPECT_GT(DarkIn({ink.right + 1, ink.top, 6, ink.bottom - ink.top}), 20);
    // The letters' smoothed edges blend white with the grey ground and stay at 90 or more, so only
    // shadow could fall under 30 here.
    EXPECT_EQ(DarkIn({0, 0, 400, ink.top}), 0);
    EXPECT_EQ(DarkIn({0, 0, ink.left, 120}), 0);
}

TEST_F(TextPictureTest, ALabelInTheWorldGoesWhereTheCameraShowsIt) {
    Open(640, 360);  // the camera's 10 units tall: 36 pixels a unit
    engine::TextStyle style;
    style.Fonts = engine::Fonts::For("English", engine::FontWeight::Bold);
    style.Size = list.PixelsPerUnit();  // one unit
    engine::TextLayout layout;
    layout.Build("12", style, {});
    // The scale turns layout pixels back into units: 36 pixels times 1/36 is one unit, which the
    // camera shows as 36 pixels again.
    layout.DrawInWorld(list, {-2, 1}, 1 / list.PixelsPerUnit(), {});
    Finish("text_world.png");
    Ink ink = InkIn({0, 0, 640, 360});
    EXPECT_GT(ink.count, 300);
    // Its box starts two units left of the centre and one above it.
    EXPECT_GE(ink.left, 320 - 72);
    // Eight pixels of slack for the blank space before the first digit.
    EXPECT_LE(ink.left, 320 - 72 + 8);
    EXPECT_GE(ink.top, 180 - 36);
    // The line may be 1.4 times the font size tall: int(50.4) is 50, so the ink must end by row
    // 194.
    EXPECT_LE(ink.bottom, 180 - 36 + int(1.4f * 36));
    EXPECT_LE(ink.right, 320 - 72 + int(layout.Max().x) + 2);
}

}  // namespace
