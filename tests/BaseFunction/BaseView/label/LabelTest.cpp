/*
 * Checks the label factories' font choices, the stroke label's outline width and drawing offsets,
 * and vertical alignment. Drawing tests snapshot a label at scale 2 and compare the bounding boxes
 * of its visible pixels, so a one-point shift shows as two pixels. setEnglish switches between the
 * English and Chinese editions before each case, which changes both fonts and offsets.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "platform/sdl/HeadlessRenderer.h"

#include <string>
#include <vector>

using platform::Color;
using platform::Rect;
using platform::TextAlignment;

namespace {
// The pixel rectangle (at twice scale) of everything the view draws.
Rect drawnPixels(platform::View& view)
{
    // Snapshots at scale 2 and finds the box around every pixel with non-zero alpha. The minimums
    // start past the picture's edges and the maximums at -1, so the first visible pixel sets all
    // four. If no pixel shows, maxX stays -1 and an empty Rect is returned.
    auto image = platform::HeadlessRenderer::snapshot(view, 2);
    int minX = image->pixelWidth(), minY = image->pixelHeight(), maxX = -1, maxY = -1;
    for (int y = 0; y < image->pixelHeight(); ++y)
        for (int x = 0; x < image->pixelWidth(); ++x)
            if (image->pixelAt(x, y)[3] > 0) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    return maxX < 0 ? Rect{} : Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}
}  // namespace

class LabelTest : public ImageServiceFixture {};

TEST_F(LabelTest, FactoriesChooseTheFontByEditionAndWeight)
{
    const Rect frame(0, 0, 100, 20);
    struct Case { bool english; bool isBold; std::string plain; std::string simple; std::string stroke; };
    const std::vector<Case> cases = {
        {false, false, "TrebuchetMS-Bold", platform::Font::systemFontName(), "Trebuchet MS"},
        {false, true, "Trebuchet MS", platform::Font::systemFontName(), "TrebuchetMS-Bold"},
        {true, false, "VAGRounded Lt", "VAGRounded Lt", "VAGRounded Lt"},
        {true, true, "VAGRounded Lt", "VAGRounded Lt", "VAGRounded Lt"},
    };
    for (const auto& c : cases) {
        setEnglish(c.english);
        auto plain = CreateLable::defaultLable(frame, Color::white(), 14, "a", c.isBold, TextAlignment::Left);
        auto english = CreateLable::CreateEngLable(frame, Color::white(), 14, "a", c.isBold, TextAlignment::Left);
        auto simple = CreateLable::CreateSimpleLable(frame, Color::white(), 14, "a", c.isBold, TextAlignment::Left);
        auto stroke = CreateLable::CreateStrokeLable(frame, Color::white(), 14, Color::black(), 3.0, "a", c.isBold, TextAlignment::Left);
        EXPECT_EQ(plain->font().name(), c.plain);
        EXPECT_EQ(english->font().name(), c.plain);
        EXPECT_EQ(simple->font().name(), c.simple);
        EXPECT_EQ(stroke->font().name(), c.stroke);
        EXPECT_EQ(plain->font().size(), 14);
        EXPECT_EQ(simple->font().size(), c.english ? 14 : 13);
    }
}

TEST_F(LabelTest, FactoryLabelsCarryTheirFrameTextColourAndAlignment)
{
    auto label = CreateLable::CreateStrokeLable(Rect(5, 6, 70, 20), Color::rgb(255, 0, 0), 12, Color::black(), 1.0, "Gold",
                                                false, TextAlignment::Right);
    EXPECT_EQ(label->frame(), Rect(5, 6, 70, 20));
    EXPECT_EQ(label->text(), "Gold");
    EXPECT_EQ(label->textColor(), Color::rgb(255, 0, 0));
    EXPECT_EQ(label->textAlignment(), TextAlignment::Right);
    EXPECT_TRUE(label->backgroundColor().isClear());
    EXPECT_EQ(label->strokeColor(), Color::black());
}

TEST_F(LabelTest, TheOutlineIsTwoPointsWideOnceAColourIsSet)
{
    UIStrokeLabel direct(Rect(0, 0, 50, 20));
    // A fresh stroke label has a white outline 1 point wide. Any setStrokeColor call makes it 2,
    // whatever width is asked.
    EXPECT_EQ(direct.strokeColor(), Color::white());
    EXPECT_EQ(direct.strokeWidth(), 1.0);
    for (double asked : {1.0, 2.0, 3.0}) {
        direct.setStrokeColor(Color::black(), asked);
        EXPECT_EQ(direct.strokeWidth(), 2.0);
    }
}

TEST_F(LabelTest, OutlinedTextIsDrawnOnePointAsideAndLowerInTheEnglishBuild)
{
    // Without an outline colour the letters alone show where the text is drawn.
    struct Case { TextAlignment alignment; bool english; float dx; float dy; };
    const std::vector<Case> cases = {
        {TextAlignment::Left, false, 2, 0},  {TextAlignment::Center, false, 2, 0}, {TextAlignment::Right, false, -2, 0},
        {TextAlignment::Left, true, 2, 2},   {TextAlignment::Right, true, -2, 2},
    };
    for (const auto& c : cases) {
        setEnglish(c.english);
        platform::Label plain(Rect(0, 0, 120, 30));
        UIStrokeLabel stroked(Rect(0, 0, 120, 30));
        // A clear outline draws nothing, so the box covers the letters alone.
        stroked.setStrokeColor(Color::clear(), 2.0);
        for (platform::Label* label : {&plain, static_cast<platform::Label*>(&stroked)}) {
            label->setFont(platform::Font("Trebuchet MS", 16));
            label->setText("Hi 42");
            label->setTextColor(Color::white());
            label->setTextAlignment(c.alignment);
        }
        Rect base = drawnPixels(plain);
        Rect moved = drawnPixels(stroked);
        // Left alignment also moves the text rectangle one point right.
        float extra = c.alignment == TextAlignment::Left ? 2 : c.alignment == TextAlignment::Right ? -2 : 0;
        EXPECT_EQ(moved.x() - base.x(), c.dx + extra) << static_cast<int>(c.alignment) << " english " << c.english;
        EXPECT_EQ(moved.y() - base.y(), c.dy);
        EXPECT_EQ(moved.size, base.size);
    }
}

TEST_F(LabelTest, TheOutlineLiesAroundTheLetters)
{
    UIStrokeLabel label(Rect(0, 0, 120, 30));
    label.setFont(platform::Font("Trebuchet MS", 16));
    label.setText("88");
    label.setTextColor(Color::white());
    // The comma operator sets the clear outline first and then takes the snapshot, giving the
    // letters' own box.
    Rect fillOnly = (label.setStrokeColor(Color::clear(), 2.0), drawnPixels(label));
    label.setStrokeColor(Color::rgb(157, 56, 0), 2.0);
    Rect outlined = drawnPixels(label);
    // 2 points wide, half of it outside the letters: one point (two pixels) on every side.
    EXPECT_EQ(outlined.x(), fillOnly.x() - 2);
    // Two pixels on each side add 4 to the width and the height.
    EXPECT_EQ(outlined.width(), fillOnly.width() + 4);
    EXPECT_EQ(outlined.height(), fillOnly.height() + 4);
}

TEST_F(LabelTest, VerticalAlignmentPlacesTheTextRectangle)
{
    UIVAlignmentLabel label(Rect(0, 0, 100, 100));
    label.setFont(platform::Font("Trebuchet MS", 14));
    label.setText("Level");
    EXPECT_EQ(label.verticalAlignment(), 1);
    // The text height is measured once for the 100-point bounds. With a height of 20, bottom
    // alignment puts y at 80 and centring at 40.
    float height = label.textRectForBounds(label.bounds(), 1).height();
    // 0 is the top, 2 the bottom, 1 the centre and the default, and an unknown 5 also centres.
    const std::vector<std::pair<int, float>> cases = {{0, 0}, {2, 100 - height}, {1, (100 - height) / 2}, {5, (100 - height) / 2}};
    for (auto [alignment, y] : cases) {
        label.setVerticalAlignment(alignment);
        EXPECT_FLOAT_EQ(label.textRectForBounds(label.bounds(), 1).y(), y) << alignment;
    }
}
