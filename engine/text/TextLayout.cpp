/*
 * Turns UTF-8 text into positioned glyphs and later emits them as textured quads. Building decodes
 * to UTF-16, splits at newlines, cuts each paragraph into runs, shapes them in ems and finds the
 * possible breaks; it then breaks lines at falling sizes until they fit and places the glyphs line
 * by line in visual order. The steps pass their results through one shared scratch state, so one
 * build must finish before the next starts. Drawing needs only the finished glyph list and the
 * atlas.
 */
#include "engine/text/TextLayout.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/FontChain.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// A stretch of one paragraph with one bidirectional level, script and font.
struct Run {
    // `end` is exclusive, here and in the other ranges below.
    int start, end;  // UTF-16 indices
    // An odd level runs right to left.
    UBiDiLevel level;
    UScriptCode script;
    const Font* font;
    // The run's range in Scratch::shaped, filled in by Shape.
    int firstGlyph = 0, glyphCount = 0;
};

// A shaped glyph in ems: size-free, so best fit only breaks lines again.
struct Shaped {
    uint32_t glyph;
    // UTF-16 index, in the whole text, of the first unit this glyph stands for.
    int cluster;
    // `dy` grows upwards, as in the font.
    float advance, dx, dy;
};

// A stretch between newlines, the newline itself excluded. Its runs and its breaks each lie in one
// piece in the shared vectors, which is why a paragraph is analysed completely before the next.
struct Paragraph {
    int start, end;
    int firstRun, runCount;
    int firstBreak, breakCount;
};

struct Line {
    int paragraph;
    int start, end;  // trailing spaces excluded
};

// Working storage shared by every layout (the game lays text out on one thread), kept
// between builds so that a warm build allocates nothing.
struct Scratch {
    std::u16string text;
    std::vector<uint32_t> byteOf;  // UTF-16 index → byte offset in the UTF-8 text
    // Serves twice: while runs are shaped it collects the advance of each cluster, and afterwards
    // Build turns it into running sums.
    std::vector<float> before;     // ems of every cluster before a UTF-16 index
    std::vector<Run> runs;
    std::vector<Shaped> shaped;
    std::vector<Paragraph> paragraphs;
    std::vector<int> breaks;  // where a line may end
    std::vector<Line> lines;
    // Refers to the text it was given without copying it, so `text` must stay unchanged while it
    // is in use.
    UBiDi* paragraph = ubidi_open();
    // One line cut out of `paragraph`, valid only until that is set again.
    UBiDi* line = ubidi_open();
    std::unique_ptr<icu::BreakIterator> breaker;
    hb_buffer_t* buffer = hb_buffer_create();

    Scratch() {
        UErrorCode status = U_ZERO_ERROR;
        breaker.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        // Without a breaker FindBreaks lets a line end only where its paragraph ends.
        if (U_FAILURE(status)) breaker.reset();
    }
};

Scratch& S() {
    static Scratch scratch;
    return scratch;
}

// A character beyond U+FFFF takes two UTF-16 units, both mapped to its first byte. For the 7 bytes
// of "a", "é" and an emoji, byteOf is 0, 1, 3, 3, 7.
void Decode(std::string_view utf8) {
    Scratch& s = S();
    s.text.clear();
    s.byteOf.clear();
    for (size_t at = 0; at < utf8.size();) {
        uint32_t byte = static_cast<uint32_t>(at);
        char32_t c = NextCodepoint(utf8, at);
        if (c > 0xFFFF) {
            s.text.push_back(static_cast<char16_t>(U16_LEAD(c)));
            s.text.push_back(static_cast<char16_t>(U16_TRAIL(c)));
            s.byteOf.insert(s.byteOf.end(), {byte, byte});
        } else {
            s.text.push_back(static_cast<char16_t>(c));
            s.byteOf.push_back(byte);
        }
    }
    // One entry past the last unit, since a line's exclusive end is looked up here too.
    s.byteOf.push_back(static_cast<uint32_t>(utf8.size()));
}

UBiDiLevel ParagraphLevel(TextDirection direction) {
    switch (direction) {
        case TextDirection::LeftToRight:
            return 0;
        case TextDirection::RightToLeft:
            return 1;
        default:
            // The first strongly directional character decides, and left to right if there is
            // none.
            return UBIDI_DEFAULT_LTR;
    }
}

bool Neutral(UScriptCode script) {
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

// Splits the paragraph into runs: a new one where the level changes, where a letter of
// another script comes, or where the font at hand lacks the character. Spaces, digits
// and marks stay with the run before them when its font has them.
void Itemise(Paragraph& p, FontChain& fonts, const Font& primary) {
    Scratch& s = S();
    const UChar* text = reinterpret_cast<const UChar*>(s.text.data());
    // Steps by whole characters; U16_NEXT moves `i` past both halves of a surrogate pair.
    for (int i = p.start; i < p.end;) {
        int at = i;
        UChar32 c;
        U16_NEXT(text, i, p.end, c);
        UErrorCode status = U_ZERO_ERROR;
        // Levels are counted from the paragraph's start, and ubidi_setPara must have run on this
        // very paragraph.
        UBiDiLevel level = ubidi_getLevelAt(s.paragraph, at - p.start);
        UScriptCode script = uscript_getScript(c, &status);
        bool neutral = Neutral(script);
        // Looks only at runs of this paragraph, so its first character cannot extend a run of the
        // previous one.
        Run* run = s.runs.size() > static_cast<size_t>(p.firstRun) ? &s.runs.back() : nullptr;
        // A run that so far holds only neutral characters accepts a letter of any script and takes
        // its script below: in "(abc" the bracket ends up in the Latin run if level and font
        // agree.
        bool sameScript =
            run && (neutral || run->script == script || run->script == USCRIPT_COMMON);
        // The run's font is kept while it covers the character, even if an earlier font of the
        // chain does as well; this avoids needless splits at spaces and digits.
        const Font* font = sameScript && run->font->Covers(c) ? run->font : fonts.Covering(c);
        // No font has the character: the primary one then shows its missing-glyph picture, which
        // MissingGlyphs counts.
        if (!font) font = &primary;
        if (sameScript && run->level == level && run->font == font) {
            run->end = i;
            if (!neutral) run->script = script;
        } else {
            s.runs.push_back({at, i, level, neutral ? USCRIPT_COMMON : script, font});
        }
    }
    p.runCount = static_cast<int>(s.runs.size()) - p.firstRun;
}

// Appends the run's glyphs to the shared list and adds their advances to `advance`, indexed by
// cluster.
void Shape(Run& run, std::vector<float>& advance) {
    Scratch& s = S();
    hb_buffer_t* buffer = s.buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text is passed with the run as a window, so HarfBuzz sees the neighbouring
    // characters and can join letters across a run's edge. It also makes cluster values indices
    // into the whole text.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(s.text.data()),
                        static_cast<int>(s.text.size()), run.start, run.end - run.start);
    hb_buffer_set_direction(buffer, run.level & 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(run.script), -1));
    // Direction and script are already set; this fills in what is still open, such as the
    // language.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(run.font->Shaper(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The font's scale is its units per em, so an advance of 600 in a font of 1000 units is 0.6
    // em, or 12 pixels at size 20.
    float em = 1 / run.font->UnitsPerEm();
    run.firstGlyph = static_cast<int>(s.shaped.size());
    run.glyphCount = static_cast<int>(count);
    for (unsigned g = 0; g < count; ++g) {
        Shaped shaped{info[g].codepoint, static_cast<int>(info[g].cluster),
                      static_cast<float>(position[g].x_advance) * em,
                      static_cast<float>(position[g].x_offset) * em,
                      static_cast<float>(position[g].y_offset) * em};
        // Several glyphs of one cluster add up at one index. A ligature puts its whole width at
        // its first character and leaves 0 at the others.
        advance[shaped.cluster] += shaped.advance;
        s.shaped.push_back(shaped);
    }
}

// Break positions are where the next line would begin, after any spaces: "hello big world" gives
// 6, 10 and 15. The last is the paragraph's end.
void FindBreaks(Paragraph& p) {
    Scratch& s = S();
    p.firstBreak = static_cast<int>(s.breaks.size());
    if (p.end > p.start && s.breaker) {
        UErrorCode status = U_ZERO_ERROR;
        UText text = UTEXT_INITIALIZER;
        utext_openUChars(&text, reinterpret_cast<const UChar*>(s.text.data()) + p.start,
                         p.end - p.start, &status);
        s.breaker->setText(&text, status);
        for (int32_t b = s.breaker->next(); b != icu::BreakIterator::DONE; b = s.breaker->next())
            s.breaks.push_back(p.start + b);
        utext_close(&text);
    }
    // Guarantees a paragraph with text at least one break. An empty one gets none, and BreakLines
    // handles that case.
    if (p.end > p.start && s.breaks.size() == static_cast<size_t>(p.firstBreak))
        s.breaks.push_back(p.end);
    p.breakCount = static_cast<int>(s.breaks.size()) - p.firstBreak;
}

// The order matters: Itemise reads the levels ubidi_setPara computed, and Shape needs the finished
// runs. If the bidirectional analysis fails, the paragraph keeps its place and its lines but has
// no glyphs.
void Analyse(int start, int end, const TextStyle& style, const Font& primary) {
    Scratch& s = S();
    Paragraph p{start, end, static_cast<int>(s.runs.size()), 0, 0, 0};
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(s.paragraph, reinterpret_cast<const UChar*>(s.text.data()) + start, end - start,
                  ParagraphLevel(style.Direction), nullptr, &status);
    if (U_SUCCESS(status)) Itemise(p, *style.Fonts, primary);
    for (int r = p.firstRun; r < p.firstRun + p.runCount; ++r) Shape(s.runs[r], s.before);
    FindBreaks(p);
    s.paragraphs.push_back(p);
}

// Spaces at a line's end count neither for fitting nor for alignment. A range of nothing but
// spaces shrinks to empty.
int TrimEnd(int start, int end) {
    const std::u16string& text = S().text;
    while (end > start && u_isUWhiteSpace(text[end - 1])) --end;
    return end;
}

// Meaningful only once `before` holds running sums; then any stretch costs one subtraction.
float Width(int start, int end) {
    return S().before[end] - S().before[start];
}

// Greedy breaking at the given size; the widest line in ems.
float BreakLines(float limit) {
    Scratch& s = S();
    s.lines.clear();
    float widest = 0;
    auto push = [&](int paragraph, int start, int end) {
        end = TrimEnd(start, end);
        s.lines.push_back({paragraph, start, end});
        widest = std::max(widest, Width(start, end));
    };
    for (int index = 0; index < static_cast<int>(s.paragraphs.size()); ++index) {
        const Paragraph& p = s.paragraphs[index];
        size_t before = s.lines.size();
        int lineStart = p.start, fitEnd = -1;
        for (int k = p.firstBreak; k < p.firstBreak + p.breakCount; ++k) {
            int b = s.breaks[k];
            if (Width(lineStart, TrimEnd(lineStart, b)) <= limit) {
                fitEnd = b;
            } else if (fitEnd > lineStart) {
                push(index, lineStart, fitEnd);
                lineStart = fitEnd;
                // With no fitting break on the new line yet, the repeated one either fits or is
                // pushed as an overlong word, so the loop moves on.
                fitEnd = -1;
                --k;  // this break again, on the new line
            } else {
                push(index, lineStart, b);  // one word wider than the box
                lineStart = b;
            }
        }
        // Pushes what is left after the last break that fitted. An empty paragraph also gets one
        // line, so a blank line keeps its height.
        if (lineStart < p.end || s.lines.size() == before) push(index, lineStart, p.end);
    }
    return widest;
}

// Start and End are first resolved by direction; the first step never yields End, so nothing is
// swapped twice. `room` is negative for a line wider than the box: right-aligned text then sticks
// out on the left, centred text on both sides.
float Offset(TextAlign align, bool rightToLeft, float room) {
    if (align == TextAlign::Start) align = rightToLeft ? TextAlign::Right : TextAlign::Left;
    if (align == TextAlign::End) align = rightToLeft ? TextAlign::Left : TextAlign::Right;
    return align == TextAlign::Left ? 0 : align == TextAlign::Right ? room : room / 2;
}

// Lines are this far apart in every script, so a label keeps its size in every language
// (Arabic fonts ask for 2.1 ems, most others about 1.4). Noto draws its scripts to sit
// on Latin's baseline with Latin's body, so one baseline serves them all: room above it
// for stacked accents and Thai tone marks, below for descenders.
constexpr float kLineEms = 1.4f;
constexpr float kBaselineEms = 1.05f;

}  // namespace

// Replaces the previous result. A box side of 0 or less means no limit in that direction.
void TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box) {
    glyphs.clear();
    lines.clear();
    overflows = false;
    min = max = {};
    pixelSize = std::max(1, static_cast<int>(std::lround(style.Size)));
    const Font* primary = style.Fonts ? style.Fonts->Primary() : nullptr;
    // Without a primary font the layout stays empty, with only the pixel size set.
    if (!primary) return;
    Scratch& s = S();
    Decode(text);
    s.runs.clear();
    s.shaped.clear();
    s.paragraphs.clear();
    s.breaks.clear();
    int length = static_cast<int>(s.text.size());
    // One slot more than there are units, as Width is also asked for the index at the text's end.
    s.before.assign(length + 1, 0);
    // `<=` lets an empty text, or the end after a final newline, form an empty paragraph: "a\n"
    // gives the ranges 0 to 1 and 2 to 2, hence two lines.
    for (int start = 0, end = 0; start <= length; start = end + 1) {
        end = start;
        while (end < length && s.text[end] != u'\n') ++end;
        Analyse(start, end, style, *primary);
    }
    // Advances were gathered per cluster; sum them into widths before each index.
    float sum = 0;
    for (int i = 0; i <= length; ++i) {
        // Own advances of 0.5, 0.6 and 0 become 0, 0.5 and 1.1. The old value is read first
        // because the sum overwrites it in place.
        float own = s.before[i];
        s.before[i] = sum;
        sum += own;
    }

    float lineEms = kLineEms * style.LineSpacing;
    constexpr float kEndless = std::numeric_limits<float>::max();
    // Without a minimum size the loop below runs once, at the requested size.
    int least =
        style.MinSize > 0 ? std::max(1, static_cast<int>(std::lround(style.MinSize))) : pixelSize;
    float widest = 0;
    // Tries one pixel less each time. Shaping is not repeated, because widths are in ems: a box of
    // 200 pixels is 10 em wide at size 20 and 12.5 em at 16, so only the line breaks change.
    for (;; --pixelSize) {
        float size = static_cast<float>(pixelSize);
        float room = box.x > 0 ? box.x / size : kEndless;
        // Unwrapped text is broken only at newlines, yet its width is still held against the room
        // below.
        widest = BreakLines(style.Wrap ? room : kEndless);
        float height = static_cast<float>(s.lines.size()) * lineEms * size;
        // The small margins keep rounding in the float sums from rejecting a text that exactly
        // fills its box.
        bool fits = widest <= room + 1e-4F && (box.y <= 0 || height <= box.y + 1e-3F);
        overflows = !fits;
        // At the least size the lines are kept even if they do not fit, with `overflows` set.
        if (fits || pixelSize <= least) break;
    }

    float size = static_cast<float>(pixelSize);
    float lineHeight = lineEms * size;
    float total = lineHeight * static_cast<float>(s.lines.size());
    // An open side takes the text's own extent, so alignment there works within the text.
    float height = box.y > 0 ? box.y : total;
    float width = box.x > 0 ? box.x : widest * size;
    // Three lines of 28 pixels make 84; in a box of 100, top is 0, 8 or 16. Text taller than its
    // box gets a negative top unless it is aligned to the top.
    float top = style.VerticalAlign == TextVerticalAlign::Top      ? 0
                : style.VerticalAlign == TextVerticalAlign::Middle ? (height - total) / 2
                                                                   : height - total;
    // The horizontal bounds start the wrong way round, so that the lines below pull them to the
    // real extent.
    min = {width, top};
    max = {0, top + total};
    int current = -1;
    bool rightToLeft = false;
    for (size_t k = 0; k < s.lines.size(); ++k) {
        const Line& line = s.lines[k];
        const Paragraph& p = s.paragraphs[line.paragraph];
        UErrorCode status = U_ZERO_ERROR;
        // The shared object still holds the paragraph analysed last, so it is set again for each
        // one. Lines come in paragraph order, so once per paragraph is enough.
        if (line.paragraph != current) {
            current = line.paragraph;
            ubidi_setPara(s.paragraph, reinterpret_cast<const UChar*>(s.text.data()) + p.start,
                          p.end - p.start, ParagraphLevel(style.Direction), nullptr, &status);
            rightToLeft = U_SUCCESS(status) && (ubidi_getParaLevel(s.paragraph) & 1);
        }
        // Extra line spacing is split evenly above and below: a spacing of 1.2 makes lines of 1.68
        // em and moves the baseline from 1.05 to 1.19 em.
        float baseline = top + static_cast<float>(k) * lineHeight +
                         (kBaselineEms + (lineEms - kLineEms) / 2) * size;
        TextLine out{static_cast<int>(glyphs.size()),
                     0,
                     s.byteOf[line.start],
                     s.byteOf[line.end],
                     0,
                     0,
                     rightToLeft};
        float pen = 0;
        // Visual order depends on where the line ends, so it is worked out per line, not once per
        // paragraph. ICU rejects an empty range, hence the test.
        if (line.end > line.start && U_SUCCESS(status))
            ubidi_setLine(s.paragraph, line.start - p.start, line.end - p.start, s.line, &status);
        int count =
            line.end > line.start && U_SUCCESS(status) ? ubidi_countRuns(s.line, &status) : 0;
        for (int v = 0; v < count; ++v) {
            int32_t logical = 0, runLength = 0;
            bool reversed = ubidi_getVisualRun(s.line, v, &logical, &runLength) == UBIDI_RTL;
            // The offset is relative to the line; `a` and `b` are indices into the whole text
            // again.
            int a = line.start + logical, b = a + runLength;
            // The paragraph's runs in this stretch, in the order they are seen; a
            // right-to-left run's glyphs come from HarfBuzz already in that order.
            for (int r = 0; r < p.runCount; ++r) {
                // A right-to-left stretch shows its last run first.
                const Run& run = s.runs[p.firstRun + (reversed ? p.runCount - 1 - r : r)];
                if (run.end <= a || run.start >= b) continue;
                for (int g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g) {
                    const Shaped& shaped = s.shaped[g];
                    // A run may continue over several lines, so only the glyphs whose cluster lies
                    // in this stretch are taken. This also leaves out the trimmed spaces.
                    if (shaped.cluster < a || shaped.cluster >= b) continue;
                    glyphs.push_back({run.font,
                                      shaped.glyph,
                                      {pen + shaped.dx * size, baseline - shaped.dy * size},
                                      s.byteOf[shaped.cluster]});
                    pen += shaped.advance * size;
                }
            }
        }
        out.GlyphCount = static_cast<int>(glyphs.size()) - out.FirstGlyph;
        out.Width = pen;
        // Known only now that the pen has crossed the whole line, so the glyphs were placed from 0
        // and are shifted afterwards.
        out.Left = Offset(style.Align, rightToLeft, width - pen);
        for (int g = out.FirstGlyph; g < out.FirstGlyph + out.GlyphCount; ++g)
            glyphs[g].Pen.x += out.Left;
        min.x = std::min(min.x, out.Left);
        max.x = std::max(max.x, out.Left + pen);
        lines.push_back(out);
    }
    if (max.x < min.x) min.x = max.x = 0;
}

// Glyph 0 is the picture a font shows for a character it lacks.
int TextLayout::MissingGlyphs() const {
    return static_cast<int>(std::count_if(glyphs.begin(), glyphs.end(),
                                          [](const PlacedGlyph& g) { return g.Glyph == 0; }));
}

namespace {

// Every glyph picture of every pass, shadow first, as a corner and size in layout
// pixels (y down) and its place in the atlas.
template <class Emit>
void EachPicture(const std::vector<PlacedGlyph>& glyphs, int pixelSize, const TextPaint& paint,
                 Emit emit) {
    auto pass = [&](int outline, Vec2 shift, Rgba color) {
        // A fully transparent pass is skipped before it can put glyphs into the atlas.
        if (color.a <= 0) return;
        for (const PlacedGlyph& g : glyphs) {
            const AtlasGlyph* picture = GlyphAtlas::Find(*g.Face, g.Glyph, pixelSize, outline);
            // The offset belongs to the picture, so a stroked glyph, which reaches further left
            // and up, still lines up with the plain one at the same pen.
            if (picture && picture->Page) emit(g.Pen + picture->Offset + shift, *picture, color);
        }
    };
    // Passes run from back to front. The shadow uses the outline's width to match the outlined
    // shape, and the fill comes last to cover the stroke's inner half.
    if (paint.ShadowOffset != Vec2{})
        pass(paint.OutlinePixels, paint.ShadowOffset, paint.ShadowColor);
    if (paint.OutlinePixels > 0) pass(paint.OutlinePixels, {}, paint.OutlineColor);
    pass(0, {}, paint.Color);
}

// Clockwise from the top left. The callers list their quad corners in the same order; a different
// one would turn or mirror the glyph.
void Corners(const AtlasGlyph& picture, Vec2 (&uv)[4]) {
    uv[0] = picture.UvMin;
    uv[1] = {picture.UvMax.x, picture.UvMin.y};
    uv[2] = picture.UvMax;
    uv[3] = {picture.UvMin.x, picture.UvMax.y};
}

}  // namespace

void TextLayout::Draw(DrawList& list, Vec2 topLeft, const TextPaint& paint) const {
    // Whole pixels keep the letters as sharp as FreeType drew them.
    Vec2 origin{std::round(topLeft.x), std::round(topLeft.y)};
    EachPicture(glyphs, pixelSize, paint, [&](Vec2 corner, const AtlasGlyph& picture, Rgba color) {
        // Origin and corner are rounded separately, so the gaps between letters do not change as
        // the text moves: 10.4 and 3.3 give 13, though their sum would round to 14.
        Vec2 near{origin.x + std::round(corner.x), origin.y + std::round(corner.y)};
        Vec2 far = near + picture.Size;
        const Vec2 pixels[4] = {near, {far.x, near.y}, far, {near.x, far.y}};
        Vec2 uv[4];
        Corners(picture, uv);
        list.ScreenQuad(picture.Page, pixels, uv, color);
    });
}

void TextLayout::DrawInWorld(DrawList& list, Vec2 topLeft, float unitsPerPixel,
                             const TextPaint& paint) const {
    EachPicture(glyphs, pixelSize, paint, [&](Vec2 corner, const AtlasGlyph& picture, Rgba color) {
        // World y grows upwards while layout y grows downwards, hence the minus: at 0.01 units per
        // pixel, a corner 20 pixels down lies 0.2 units below `topLeft`. Nothing is rounded, as
        // world units are not screen pixels.
        Vec2 near{topLeft.x + corner.x * unitsPerPixel, topLeft.y - corner.y * unitsPerPixel};
        Vec2 far{near.x + picture.Size.x * unitsPerPixel, near.y - picture.Size.y * unitsPerPixel};
        const Vec2 world[4] = {near, {far.x, near.y}, far, {near.x, far.y}};
        Vec2 uv[4];
        Corners(picture, uv);
        list.Quad(picture.Page, world, uv, color);
    });
}

}  // namespace engine
