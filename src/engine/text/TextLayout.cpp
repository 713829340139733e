/*
 * Sets styled characters into lines within a width and a height and, on request, lowers the font
 * size until they fit. Both ways of laying out end in a one-use typesetter that moves a cursor
 * through the text line by line: it measures how far a line can reach, steps back to a permitted
 * break, and places the characters. If text is left when the permitted lines are used up, the last
 * line is made again with an ellipsis. Measuring and placing have to agree on advances and letter
 * spacing, or lines would overrun the width they were measured for.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/text/Font.h"

namespace Engine {
namespace {

// In fractions of the font size. The ascent centres Chinese characters on the line and leaves room for descenders.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 1.0f;

constexpr float kSmallestFontSize = 10;
// Keeps a rounding error from making room that is exactly large enough count as too small.
constexpr float kTolerance = 0.01f;
constexpr char32_t kEllipsis = U'…';
constexpr char32_t kWideSpace = U'\u3000';
// The space is in this set so that a run of spaces stays whole: "a  b" can break only before the
// b.
constexpr std::u32string_view kNeverStartLine = U" !%),.:;?]}·’”…、。〉》」』】〕！％），．：；？～";
constexpr std::u32string_view kNeverEndLine = U"([{‘“〈《「『【〔（";

bool IsOneOf(char32_t code, std::u32string_view set) {
    return set.find(code) != std::u32string_view::npos;
}

/// Chinese and Japanese characters, full-width forms and emoji, which need no space for a line to break beside them.
bool StandsAlone(char32_t code) {
    // Hangul syllables, from 0xAC00 on, lie between the ranges, so Korean text breaks at its
    // spaces.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF) || code >= 0x1F000;
}

/// `beforeThat` comes before `before`, or is 0 at the start.
bool MayBreakBetween(char32_t beforeThat, char32_t before, char32_t after) {
    if (IsInvisible(after) || IsOneOf(after, kNeverStartLine) || IsOneOf(before, kNeverEndLine)) return false;
    // Runs of wide spaces keep room for icons, so they stay in one piece, and with what follows, even past a space
    // that sets them off from it: a currency's icon is read with its amount.
    if (before == kWideSpace || (before == U' ' && beforeThat == kWideSpace)) return false;
    return before == U' ' || before == U'-' || StandsAlone(before) || StandsAlone(after);
}

// Keeps references to the caller's font, format and layout, so it must not outlive the call that
// makes it.
class Typesetter {
public:
    Typesetter(Font& font, std::span<const StyledChar> text, const TextFormat& format, TextLayout& layout)
        : m_font(font), m_text(text), m_format(format), m_layout(layout) {}

    // Callable only on a temporary, since the cursor and the line count are not set back for a
    // second run.
    void Run() && {
        m_layout.format = m_format;
        m_layout.width = 0;
        m_layout.height = 0;
        m_layout.truncated = false;
        m_layout.splitsWord = false;
        const size_t lineLimit = LineLimit();
        for (bool more = !m_text.empty(); more;) {
            const size_t start = m_next;
            more = SetLine();
            if (m_lineCount < lineLimit) continue;
            // A line feed that ends the text leaves the cursor at the text's end. With one line
            // allowed, "a\n" therefore drops its empty second line and does not count as
            // truncated.
            if (m_next < m_text.size()) EndWithEllipsis(start);
            break;
        }
        // Lines beyond the count are an earlier text's.
        m_layout.lines.resize(m_lineCount);
        for (const TextLine& line : m_layout.lines) m_layout.width = std::max(m_layout.width, line.width);
        const auto lineCount = static_cast<float>(m_layout.lines.size());
        m_layout.height = lineCount == 0 ? 0 : lineCount * m_format.LinePitch() - m_format.lineSpacing;
    }

private:
    // The last line needs no spacing below it, so one spacing is added to the height before
    // dividing. With lines of 25 and a spacing of 5, a height of 85 gives 90 / 30 = 3 lines, and a
    // height of 80 gives 2.83, cut to 2.
    size_t LineLimit() const {
        const float byHeight = (m_format.height + m_format.lineSpacing + kTolerance) / m_format.LinePitch();
        // A text of n characters makes at most n + 1 lines, when all are line feeds. This bound
        // also turns the infinity of an unlimited height into a number that can be cast.
        const int byCount = m_format.maxLines > 0 ? m_format.maxLines : static_cast<int>(m_text.size()) + 1;
        return static_cast<size_t>(std::clamp(byHeight, 1.0f, static_cast<float>(byCount)));
    }

    float Advance(const StyledChar& character) const {
        return m_font.Advance(character.code, character.bold || m_format.bold) * m_format.fontSize;
    }

    // A character without an advance gets no letter spacing either, just as it gets no place in
    // the line.
    float Step(float advance) const { return advance > 0 ? advance + m_format.letterSpacing : 0; }

    /// The end of the longest run from `start` that is no wider than `width` and holds no line feed.
    size_t FittingEnd(size_t start, float width) const {
        float pen = 0;
        size_t end = start;
        for (; end < m_text.size() && m_text[end].code != U'\n'; ++end) {
            // The pen already holds the spacing after each earlier character, but none is asked
            // for after this one. Three advances of 10 with a spacing of 2 need 34, the width that
            // the placed line will have.
            const float advance = Advance(m_text[end]);
            // Spaces may hang over the edge, since those at a break are dropped.
            if (pen + advance > width + kTolerance && m_text[end].code != U' ') break;
            pen += Step(advance);
        }
        return end;
    }

    // A candidate is the index of the character that would start the next line. If "hello world"
    // fits up to index 8, the search steps back to 6, where a space precedes the w. `end` must lie
    // inside the text, since the character there is read.
    size_t BreakAtOrBefore(size_t start, size_t end) {
        for (size_t candidate = end; candidate > start; --candidate) {
            const char32_t beforeThat = candidate > 1 ? m_text[candidate - 2].code : 0;
            if (MayBreakBetween(beforeThat, m_text[candidate - 1].code, m_text[candidate].code)) return candidate;
        }
        m_layout.splitsWord = true;
        // Takes at least one character even where none fits, or the cursor would stand still and
        // the loop would not end.
        return std::max(end, start + 1);
    }

    size_t WithoutTrailingSpaces(size_t start, size_t end) const {
        while (end > start && m_text[end - 1].code == U' ') --end;
        return end;
    }

    /// Sets one line and says whether another follows.
    bool SetLine() {
        const size_t start = m_next;
        const size_t end = FittingEnd(start, m_format.width);
        if (end == m_text.size() || m_text[end].code == U'\n') {
            AddLine(start, end);
            // Steps over the line feed, which belongs to no line. Another line follows it even
            // when no characters do.
            m_next = end + 1;
            return end < m_text.size();
        }
        m_next = BreakAtOrBefore(start, end);
        AddLine(start, WithoutTrailingSpaces(start, m_next));
        return m_next < m_text.size();
    }

    // The ellipsis needs its width before the line's end is known, so it takes its weight from the
    // line's first character. Its colour does not affect the width and can follow the last
    // character that is kept. The cut may fall inside a word.
    void EndWithEllipsis(size_t start) {
        StyledChar ellipsis = m_text[start];
        ellipsis.code = kEllipsis;
        const size_t end = WithoutTrailingSpaces(start, FittingEnd(start, m_format.width - Step(Advance(ellipsis))));
        if (end > start) ellipsis.rgb = m_text[end - 1].rgb;
        ellipsis.offset = m_text[end].offset;
        // Gives the line's slot back, so that the shortened line overwrites the one just set.
        --m_lineCount;
        Append(AddLine(start, end), ellipsis);
        m_layout.truncated = true;
    }

    TextLine& AddLine(size_t start, size_t end) {
        if (m_lineCount == m_layout.lines.size()) m_layout.lines.emplace_back();
        TextLine& line = m_layout.lines[m_lineCount++];
        line.characters.clear();
        line.width = 0;
        // A line starts at the text's end only after a closing line feed, which is one byte long.
        line.offset = start < m_text.size() ? m_text[start].offset : m_text.back().offset + 1;
        line.characters.reserve(end - start);
        for (size_t index = start; index < end; ++index) Append(line, m_text[index]);
        return line;
    }

    void Append(TextLine& line, StyledChar character) const {
        const float advance = Advance(character);
        if (advance == 0) return;
        // Spacing goes between characters only, so neither end of the line has any.
        const float x = line.characters.empty() ? 0 : line.width + m_format.letterSpacing;
        character.bold = character.bold || m_format.bold;
        line.characters.push_back({character, x, advance});
        line.width = x + advance;
    }

    Font& m_font;
    std::span<const StyledChar> m_text;
    const TextFormat& m_format;
    TextLayout& m_layout;
    size_t m_next = 0;
    size_t m_lineCount = 0;
};

}  // namespace

float TextFormat::LineHeight() const {
    return fontSize * kLineHeight;
}

float TextFormat::Ascent() const {
    return fontSize * kAscent;
}

TextLayout LayOutText(Font& font, std::span<const StyledChar> text, const TextFormat& format) {
    TextLayout layout;
    LayOutText(font, text, format, layout);
    return layout;
}

TextLayout LayOutTextToFit(Font& font, std::span<const StyledChar> text, TextFormat format) {
    TextLayout layout;
    LayOutTextToFit(font, text, format, layout);
    return layout;
}

void LayOutText(Font& font, std::span<const StyledChar> text, const TextFormat& format, TextLayout& layout) {
    Typesetter(font, text, format, layout).Run();
}

void LayOutTextToFit(Font& font, std::span<const StyledChar> text, TextFormat format, TextLayout& layout) {
    while (true) {
        LayOutText(font, text, format, layout);
        const bool fits = !layout.truncated && !layout.splitsWord;
        // Also stops at the last size that is not below the smallest, and keeps that layout though
        // it does not fit: 12.5 is followed by 11.5 and 10.5. A format that starts below the
        // smallest size is set once, as it is.
        if (fits || format.fontSize - 1 < kSmallestFontSize) return;
        format.fontSize -= 1;
    }
}

}  // namespace Engine
