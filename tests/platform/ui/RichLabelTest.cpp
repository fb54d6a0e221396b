/*
 * Checks that a rich label turns markup into plain text, decoding entities and turning br into a
 * newline. It also checks that link spans are found by point, call onLinkTapped with their URL
 * when tapped, and draw bluish on a white background.
 */
#include "platform/ui/RichLabel.h"
#include "platform/ui/TextLayout.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

using namespace platform;

class RichLabelTest : public BrinholdTest {};

TEST_F(RichLabelTest, MarkupBecomesTextWithColouredLinksThatAnswerTaps)
{
    HeadlessApp app;
    auto label = View::make<RichLabel>(Rect(10, 10, 300, 100));
    Font font = Font::systemFont(13);
    label->setFont(font);
    label->setVerticalAlignment(VerticalAlignment::Top);
    label->setMarkup("Read <a href=\"https://example.org/n\">the notice</a> &amp; <font color='#ff0000'>more</font><br>next");
    EXPECT_EQ(label->text(), "Read the notice & more\nnext");
    std::vector<std::string> opened;
    label->onLinkTapped = [&](const std::string& url) { opened.push_back(url); };
    app.window().addSubview(label);

    float before = TextLayout::widthOf(U"Read ", font), link = TextLayout::widthOf(U"the notice", font);
    // Half a line down from the label's top, where top alignment puts the middle of the first
    // line.
    float y = font.lineHeight() / 2;
    EXPECT_EQ(label->linkAtPoint({before + link / 2, y}), "https://example.org/n");
    EXPECT_EQ(label->linkAtPoint({before / 2, y}), "");
    EXPECT_EQ(label->linkAtPoint({before / 2, y + font.lineHeight()}), "");  // the second line has no link
    // Taps are in window coordinates, so the label's 10, 10 origin is added; only the first tap
    // lands on the link.
    app.tap({10 + before + link / 2, 10 + y});
    app.tap({10 + before / 2, 10 + y});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/n"});

    // The link is drawn in the link colour, the font span in its own.
    app.window().setBackgroundColor(Color::white());
    auto frame = app.render();
    bool blue = false;
    // Scans the link's span in half-point steps for a pixel with blue above 0.6 and red below 0.3.
    for (float x = before; x < before + link && !blue; x += 0.5f)
        for (float yy = 2; yy < font.lineHeight(); yy += 0.5f) {
            Color c = app.pixelAt(frame, {10 + x, 10 + yy});
            if (c.b > 0.6f && c.r < 0.3f) blue = true;
        }
    EXPECT_TRUE(blue);
}
