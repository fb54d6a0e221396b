/*
 * Tests text handling: faces loaded for a font and a fallback face for Chinese, and line layout
 * that wraps at spaces. The layout cases also cover breaking long words and CJK between
 * characters, truncating with an ellipsis and measuring inside a box. Label cases cover placement,
 * wrapping, font shrinking and a shadow around the letters. lineTexts turns each laid out line
 * back into UTF-8 so lines compare as plain strings. Widths come from TextLayout::widthOf, so the
 * checks hold for whatever the loaded faces measure.
 */
#include "platform/ui/FontFace.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

using namespace platform;

class TextTest : public BrinholdTest {
protected:
    Font font = Font::systemFont(12);
    std::vector<std::string> lineTexts(const TextLayout& layout)
    {
        std::vector<std::string> out;
        for (auto& line : layout.lines()) out.push_back(encodeUtf8(line.text));
        return out;
    }
};

TEST_F(TextTest, FontsLoadFromTheBundle)
{
    EXPECT_NE(FontFace::primary(font)->handle(), nullptr);
    EXPECT_NE(FontFace::primary(Font("TrebuchetMS-Bold", 12))->handle(), nullptr);
    EXPECT_NE(FontFace::fallback(font)->handle(), nullptr);
    // A 12-point font's line height lies strictly between 12 and 18.
    EXPECT_GT(font.lineHeight(), 12);
    EXPECT_LT(font.lineHeight(), 18);
}

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth)
{
    float word = TextLayout::widthOf(U"alpha", font), space = TextLayout::widthOf(U" ", font);
    // Room for two words a line.
    float width = 2 * word + space + 1;
    auto layout = TextLayout::layout("alpha alpha alpha alpha alpha", font, width, 0);
    // Trailing spaces stay in each line's text but, as the last check shows, not in its width.
    EXPECT_EQ(lineTexts(layout), (std::vector<std::string>{"alpha alpha ", "alpha alpha ", "alpha"}));
    for (auto& line : layout.lines()) EXPECT_LE(line.width, width);
    EXPECT_FLOAT_EQ(layout.size().height, 3 * font.lineHeight());
    EXPECT_FLOAT_EQ(layout.lines()[0].width, 2 * word + space);  // trailing spaces do not count
}

TEST_F(TextTest, BreaksLongWordsAndChineseBetweenCharacters)
{
    float w = TextLayout::widthOf(U"abcd", font) + 0.5f;
    // Four letters and half a point fit; with no space to break at, the word is cut after every
    // fourth character.
    EXPECT_EQ(lineTexts(TextLayout::layout("abcdefghij", font, w, 0)), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    float cjk = TextLayout::widthOf(U"你好", font) + 0.5f;
    EXPECT_EQ(lineTexts(TextLayout::layout("你好世界和平", font, cjk, 0)), (std::vector<std::string>{"你好", "世界", "和平"}));
    // Width 0 lays out with no wrapping, so only the newline breaks the text.
    EXPECT_EQ(lineTexts(TextLayout::layout("one\ntwo", font, 0, 0)), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TextTest, ChineseGlyphsComeFromTheFallbackFace)
{
    // The primary face has no glyph for 好, so forCodepoint picks the fallback, while ASCII stays
    // on the primary face.
    EXPECT_FALSE(FontFace::primary(font)->hasGlyph(U'好'));
    EXPECT_EQ(FontFace::forCodepoint(font, U'好'), FontFace::fallback(font));
    EXPECT_EQ(FontFace::forCodepoint(font, U'a'), FontFace::primary(font));
    EXPECT_GT(TextLayout::widthOf(U"好", font), 10);
}

TEST_F(TextTest, TruncatesTheLastLineWithAnEllipsis)
{
    float w = TextLayout::widthOf(U"alpha beta", font) + 1;
    auto one = TextLayout::layout("alpha beta gamma delta", font, w, 1, LineBreakMode::TruncateTail);
    ASSERT_EQ(one.lines().size(), 1u);
    EXPECT_TRUE(one.truncated());
    // The last character is U+2026, the ellipsis.
    EXPECT_EQ(one.lines()[0].text.back(), U'\u2026');
    EXPECT_LE(one.lines()[0].width, w);
    auto two = TextLayout::layout("alpha beta gamma delta epsilon", font, w, 2, LineBreakMode::TruncateTail);
    ASSERT_EQ(two.lines().size(), 2u);
    // The first line breaks whole at the space; only the last allowed line carries the ellipsis.
    EXPECT_EQ(encodeUtf8(two.lines()[0].text), "alpha beta");
    EXPECT_EQ(two.lines()[1].text.back(), U'\u2026');
    // Clip keeps the whole text on its one line although it is wider than w.
    auto clipped = TextLayout::layout("alpha beta gamma", font, w, 1, LineBreakMode::Clip);
    EXPECT_EQ(encodeUtf8(clipped.lines()[0].text), "alpha beta gamma");
    // Lines broken at spaces that all fit are whole: nothing is cut.
    auto whole = TextLayout::layout("alpha beta gamma", font, w, 2, LineBreakMode::TruncateTail);
    ASSERT_EQ(whole.lines().size(), 2u);
    EXPECT_FALSE(whole.truncated());
    EXPECT_EQ(encodeUtf8(whole.lines()[1].text), "gamma");
}

TEST_F(TextTest, MeasuresWithinABox)
{
    Size unbounded = TextLayout::measure("alpha beta", font);
    EXPECT_FLOAT_EQ(unbounded.width, TextLayout::widthOf(U"alpha beta", font));
    EXPECT_FLOAT_EQ(unbounded.height, font.lineHeight());
    Size narrow = TextLayout::measure("alpha beta", font, {TextLayout::widthOf(U"alpha", font) + 1, 0});
    EXPECT_FLOAT_EQ(narrow.height, 2 * font.lineHeight());
    // A 1-point width forces one letter a line; a height of 2.5 lines keeps only the two whole
    // lines.
    Size capped = TextLayout::measure("a b c d e f", font, {1, font.lineHeight() * 2.5f});
    EXPECT_FLOAT_EQ(capped.height, 2 * font.lineHeight());
}

TEST_F(TextTest, LabelPlacesItsTextByAlignment)
{
    auto label = View::make<Label>(Rect(0, 0, 200, 100));
    label->setFont(font);
    label->setText("Hello");
    Size text = TextLayout::measure("Hello", font);
    struct Case {
        TextAlignment h;
        VerticalAlignment v;
        float x, y;
    };
    // Expected origins in a 200 by 100 box: centring takes half the text size from 100, 50, and
    // right and bottom take the whole size from 200, 100.
    const Case cases[] = {
        {TextAlignment::Left, VerticalAlignment::Top, 0, 0},
        {TextAlignment::Center, VerticalAlignment::Middle, 100 - text.width / 2, 50 - text.height / 2},
        {TextAlignment::Right, VerticalAlignment::Bottom, 200 - text.width, 100 - text.height},
    };
    for (const auto& c : cases) {
        label->setTextAlignment(c.h);
        label->setVerticalAlignment(c.v);
        Rect r = label->textRectForBounds(label->bounds(), 1);
        EXPECT_FLOAT_EQ(r.x(), c.x);
        EXPECT_FLOAT_EQ(r.y(), c.y);
    }
}

TEST_F(TextTest, WrappedLabelKeepsToTheLinesThatFit)
{
    // Room for two lines and a point, at 60 points wide.
    auto label = View::make<Label>(Rect(0, 0, 60, font.lineHeight() * 2 + 1));
    label->setFont(font);
    label->setNumberOfLines(0);
    label->setText("one two three four five six seven");
    // Even with 0, meaning any number of lines, the rect keeps to the two that fit the height.
    Rect r = label->textRectForBounds(label->bounds(), 0);
    EXPECT_FLOAT_EQ(r.height(), 2 * font.lineHeight());
    // A height of 0 measures every line, so the result needs more than two.
    Size fit = label->sizeThatFits({60, 0});
    EXPECT_GT(fit.height, 2 * font.lineHeight());
    EXPECT_TRUE(label->isTruncated());  // the lines that do not fit are left out
}

TEST_F(TextTest, OneLineLabelShrinksToFit)
{
    auto label = View::make<Label>(Rect(0, 0, 40, 20));
    label->setFont(Font::systemFont(16));
    label->setText("A long title");
    // 0.5 is the smallest scale: 16 points may shrink no lower than 8.
    label->setAdjustsFontSizeToFitWidth(true, 0.5f);
    Font f = label->effectiveFont();
    EXPECT_LT(f.size(), 16);
    EXPECT_GE(f.size(), 8);
    label->setText("A");
    // Short text fits at full size, so nothing shrinks.
    EXPECT_EQ(label->effectiveFont().size(), 16);
    EXPECT_FALSE(label->isTruncated());
    label->setText("A title far too long to fit even when shrunk");
    EXPECT_TRUE(label->isTruncated());
    // Clipping instead of an ellipsis still counts as truncated.
    label->setLineBreakMode(LineBreakMode::Clip);
    EXPECT_TRUE(label->isTruncated());
}

TEST_F(TextTest, ALabelsShadowFallsAroundItsLettersOnly)
{
    HeadlessApp app;
    app.window().setBackgroundColor(Color::white());
    auto label = View::make<Label>(Rect(0, 100, 320, 28));
    label->setFont(font);
    label->setTextAlignment(TextAlignment::Center);
    label->setText("Tap");
    // A zero offset with a 1.5 blur puts the shadow evenly round each glyph.
    label->setShadow({Color::black(), 1, {0, 0}, 1.5f});
    app.window().addSubview(label);
    // Every frame alike: the first draws the letters, later ones their shadow with them.
    for (int frame = 0; frame < 2; ++frame) {
        auto picture = app.render();
        // Far left and right of the centred "Tap" the background stays pure white, so no shadow
        // fills the label's whole rect.
        EXPECT_EQ(app.pixelAt(picture, {30, 114}), Color::white()) << frame;
        EXPECT_EQ(app.pixelAt(picture, {290, 114}), Color::white()) << frame;
    }
}
