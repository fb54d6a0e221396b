/*
 * Serves as litehtml's document container: litehtml calls its font, measuring, drawing and
 * environment callbacks while it lays out and paints a page. The draw callbacks record items, each
 * with a bounding rect, into the HtmlPaintList passed as hdc, and the paint overloads later render
 * those items into a DrawContext. Fonts are handed to litehtml as 1-based indexes into fonts_.
 * Pictures are keyed by resolved URL: load_image records an empty entry and asks onPictureWanted,
 * and setPicture fills it. Text widths and rendered words are cached by string key and dropped
 * wholesale when full.
 */
#include "platform/ui/HtmlContainer.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"

#include <litehtml/url.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {
// Rendered words and measured widths kept at most; a page with more distinct ones starts again.
constexpr size_t kMaxCachedWords = 4096;
// Cap on stored widths; text_width clears the whole map when it reaches this.
constexpr size_t kMaxCachedWidths = 65536;
// Tiles of one repeated background picture drawn at most.
constexpr int kMaxTiles = 1024;
// The pixel size litehtml uses when nothing sets a font size.
constexpr int kDefaultFontSize = 16;

// What every page starts from: the usual display of the elements, headings, lists and links.
constexpr const char* kDefaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, address, center, form,
fieldset, hr, header, footer, nav, section, article, aside, main, figure, figcaption, menu, dir { display: block }
head, script, style, title, meta, link, noscript, template { display: none }
li { display: list-item }
img { display: inline-block }
table { display: table; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: inherit }
caption { display: table-caption; text-align: center }
body { margin: 8px; line-height: 1.2 }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.75em 0 }
h3 { font-size: 1.17em; margin: 0.83em 0 }
h4, p, blockquote, ul, ol, dl, fieldset, form, menu, dir { margin: 1em 0 }
h5 { font-size: 0.83em; margin: 1.5em 0 }
h6 { font-size: 0.75em; margin: 1.67em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
i, em, cite, var, address { font-style: italic }
blockquote { margin-left: 40px; margin-right: 40px }
pre { white-space: pre }
pre, code, kbd, samp, tt { font-family: monospace }
small, sub, sup { font-size: 0.83em }
big { font-size: 1.17em }
sub { vertical-align: sub }
sup { vertical-align: super }
s, strike, del { text-decoration: line-through }
u, ins { text-decoration: underline }
hr { border: 1px solid #999999; margin: 0.5em 0 }
ul, ol, menu, dir, dd { padding-left: 40px }
ul, menu, dir { list-style-type: disc }
ol { list-style-type: decimal }
ul ul, ul ol, ol ul, ol ol { margin-top: 0; margin-bottom: 0 }
ul ul { list-style-type: circle }
center { text-align: center }
a[href] { color: #0645ad; text-decoration: underline }
)";

// litehtml alpha runs 0..255 and is scaled to 0..1, so 255 becomes 1.
Color colorOf(const litehtml::web_color& c) { return Color::rgb(c.red, c.green, c.blue, c.alpha / 255.f); }

Rect rectOf(const litehtml::position& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width), static_cast<float>(p.height)};
}

// hdc is read as the address of an HtmlPaintList; every draw callback records into it.
HtmlPaintList& listOf(litehtml::uint_ptr hdc) { return *reinterpret_cast<HtmlPaintList*>(hdc); }

// Style is not compared: sides of equal width and colour count as the same.
bool sameSide(const litehtml::border& a, const litehtml::border& b)
{
    return a.width == b.width && a.color.red == b.color.red && a.color.green == b.color.green && a.color.blue == b.color.blue &&
           a.color.alpha == b.color.alpha;
}

// A side is drawn only with width, a visible style and some opacity.
bool drawn(const litehtml::border& side)
{
    return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden &&
           side.color.alpha > 0;
}
}  // namespace

litehtml::context& HtmlContainer::context()
{
    // Built once on first use and shared by every container, with the default sheet as litehtml's
    // master style sheet.
    static litehtml::context shared = [] {
        litehtml::context made;
        made.load_master_stylesheet(kDefaultStyle);
        return made;
    }();
    return shared;
}

void HtmlContainer::setPageUrl(const std::string& url)
{
    pageUrl_ = url;
    // The page URL doubles as the base until set_base_url replaces it.
    baseUrl_ = url;
}

std::string HtmlContainer::resolve(const std::string& address) const
{
    // With no base, addresses are returned as written.
    if (baseUrl_.empty()) return address;
    return litehtml::resolve(litehtml::url(baseUrl_), litehtml::url(address)).string();
}

void HtmlContainer::setPicture(const std::string& url, ImagePtr picture) { pictures_[url] = std::move(picture); }

// Fonts and the width and word caches survive; only the page's own state is dropped.
void HtmlContainer::clearPage()
{
    pictures_.clear();
    caption_.clear();
    pageUrl_.clear();
    baseUrl_.clear();
}

const HtmlContainer::FontEntry& HtmlContainer::fontOf(litehtml::uint_ptr handle) const
{
    // Handles are 1-based: 0 maps to the first entry and any handle past the end to the last.
    return fonts_[std::min<size_t>(handle ? handle - 1 : 0, fonts_.size() - 1)];
}

litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                              unsigned int decoration, litehtml::font_metrics* fm)
{
    // The shipped faces have no italic; bold weights take the bold face.
    float points = static_cast<float>(std::clamp(size, 1, 512));
    // The requested face name is not used; every font is the system font at the clamped size of 1
    // to 512.
    Font font = weight >= 600 ? Font::boldSystemFont(points) : Font::systemFont(points);
    litehtml::font_metrics metrics;
    // Height rounds up so lines are never shorter than the face's; descent is what is left below
    // the ascent, never negative.
    metrics.height = static_cast<int>(std::ceil(font.lineHeight()));
    metrics.ascent = static_cast<int>(std::round(font.ascender()));
    metrics.descent = std::max(0, metrics.height - metrics.ascent);
    // The x-height is estimated, not read from the face: 16 px gives round(8.48) = 8.
    metrics.x_height = static_cast<int>(std::round(points * 0.53f));
    // Spaces are drawn for underlined and struck-through fonts, so the line continues across gaps
    // between words.
    metrics.draw_spaces = (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough)) != 0;
    // Metrics go to the caller even when an existing entry is reused.
    if (fm) *fm = metrics;
    // Every page asks again for the fonts it uses; one entry serves them all.
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].font == font && fonts_[i].decoration == decoration) return i + 1;
    // A new entry's handle is its 1-based position, the new size of fonts_.
    fonts_.push_back({font, decoration, metrics});
    return fonts_.size();
}

int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont)
{
    // The 0x1F separator keeps handle 1 with text "2x" apart from handle 12 with text "x".
    std::string key = std::to_string(hFont) + '\x1f' + text;
    if (auto found = widths_.find(key); found != widths_.end()) return found->second;
    // At the cap the whole cache is cleared, not single entries.
    if (widths_.size() >= kMaxCachedWidths) widths_.clear();
    // Rounding up to whole pixels keeps the text within the width litehtml reserves for it.
    int width = static_cast<int>(std::ceil(TextLayout::widthOf(decodeUtf8(text), fontOf(hFont).font)));
    widths_.emplace(std::move(key), width);
    return width;
}

const RenderedText& HtmlContainer::renderedWord(const std::string& text, litehtml::uint_ptr hFont, litehtml::web_color color)
{
    // The four colour channels are part of the key, so one word in two colours is rendered twice.
    std::string key = std::to_string(hFont) + '\x1f' + std::to_string(color.red) + ',' + std::to_string(color.green) + ',' +
                      std::to_string(color.blue) + ',' + std::to_string(color.alpha) + '\x1f' + text;
    if (auto found = words_.find(key); found != words_.end()) return found->second;
    if (words_.size() >= kMaxCachedWords) words_.clear();
    TextStyle style;
    style.color = colorOf(color);
    auto layout = TextLayout::layout(text, fontOf(hFont).font, 0, 1, LineBreakMode::Clip);
    // The returned reference points into words_ and stays valid only until the map is next
    // cleared.
    return words_.emplace(std::move(key), TextRenderer::render(layout, style)).first->second;
}

void HtmlContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                              const litehtml::position& pos)
{
    // Letters may reach past their box (overhangs, underlines): a font size of room on every side.
    float room = fontOf(hFont).font.size();
    // The recorded rect grows by the font size on each side: 16-point text in a 100x20 box records
    // 132x52.
    listOf(hdc).add(HtmlPaintList::Text{text, hFont, color, pos}, rectOf(pos).insetBy(-room, -room));
}

void HtmlContainer::paint(DrawContext& ctx, const HtmlPaintList::Text& text)
{
    const FontEntry& entry = fontOf(text.font);
    const litehtml::position& pos = text.pos;
    // The baseline sits descent above the box bottom and the top ascent above that, matching the
    // metrics create_font gave litehtml.
    float baseline = static_cast<float>(pos.bottom() - entry.metrics.descent);
    float top = baseline - static_cast<float>(entry.metrics.ascent);
    const RenderedText& word = renderedWord(text.text, text.font, text.color);
    if (word.image) {
        Size size = word.image->size();
        ctx.drawImage(*word.image, {pos.x + word.offset.x, top + word.offset.y, size.width, size.height});
    }
    float x = static_cast<float>(pos.x), width = static_cast<float>(pos.width);
    // Decoration thickness is a sixteenth of the size, at least 1: 32-point text gets 2.
    float thickness = std::max(1.f, entry.font.size() / 16.f);
    Color color = colorOf(text.color);
    // Underline sits one pixel under the baseline, line-through half the x-height above it, and
    // overline at the top of the ascent.
    if (entry.decoration & litehtml::font_decoration_underline) ctx.fillRect({x, baseline + 1, width, thickness}, color);
    if (entry.decoration & litehtml::font_decoration_linethrough)
        ctx.fillRect({x, baseline - entry.metrics.x_height / 2.f, width, thickness}, color);
    if (entry.decoration & litehtml::font_decoration_overline) ctx.fillRect({x, top, width, thickness}, color);
}

// Points to CSS pixels at 96 per 72: 12 pt gives 16.
int HtmlContainer::pt_to_px(int pt) const { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }

int HtmlContainer::get_default_font_size() const { return kDefaultFontSize; }

const litehtml::tchar_t* HtmlContainer::get_default_font_name() const { return "sans-serif"; }

std::string HtmlContainer::pictureUrl(const std::string& src, const char* baseurl) const
{
    // With no element base, the source resolves against the page base; otherwise against the
    // element base, which is itself resolved first.
    if (!baseurl || !*baseurl) return resolve(src);
    return litehtml::resolve(litehtml::url(resolve(baseurl)), litehtml::url(src)).string();
}

const Image* HtmlContainer::picture(const std::string& src, const char* baseurl) const
{
    auto found = pictures_.find(pictureUrl(src, baseurl));
    // Unknown URLs and those still waiting for setPicture both give null.
    return found == pictures_.end() ? nullptr : found->second.get();
}

void HtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker)
{
    // A null base URL is stored as empty, which picture treats as having no base.
    listOf(hdc).add(HtmlPaintList::Marker{marker.image, marker.baseurl ? marker.baseurl : "", marker.marker_type, marker.color, marker.pos},
                    rectOf(marker.pos));
}

void HtmlContainer::paint(DrawContext& ctx, const HtmlPaintList::Marker& marker) const
{
    Rect box = rectOf(marker.pos);
    if (!marker.image.empty()) {
        // A marker picture not loaded yet falls through to the drawn shape.
        if (const Image* image = picture(marker.image, marker.baseurl.c_str())) {
            ctx.drawImage(*image, box);
            return;
        }
    }
    Color color = colorOf(marker.color);
    float radius = std::min(box.width(), box.height()) / 2;
    switch (marker.type) {
    // circle draws an outline, square a filled box, none nothing, and every other type a filled
    // round dot.
    case litehtml::list_style_type_circle: ctx.strokeRoundedRect(box, radius, 1, color); break;
    case litehtml::list_style_type_square: ctx.fillRect(box, color); break;
    case litehtml::list_style_type_none: break;
    default: ctx.fillRoundedRect(box, radius, color); break;
    }
}

void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready)
{
    std::string url = pictureUrl(src, baseurl);
    // Each URL is asked for once; the empty entry marks it as requested.
    if (pictures_.count(url)) return;
    pictures_.emplace(url, nullptr);
    if (onPictureWanted) onPictureWanted(url);
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz)
{
    const Image* image = picture(src, baseurl);
    // A picture not loaded yet reports 0 by 0.
    sz.width = image ? image->pixelWidth() : 0;
    sz.height = image ? image->pixelHeight() : 0;
}

void HtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg)
{
    // Recorded with the clip box as its bounds, since nothing of a background is drawn outside it.
    listOf(hdc).add(bg, rectOf(bg.clip_box));
}

void HtmlContainer::paint(DrawContext& ctx, const HtmlPaintList::Background& bg) const
{
    Rect clip = rectOf(bg.clip_box);
    // The top-left radius alone rounds the whole fill.
    if (bg.color.alpha > 0) ctx.fillRoundedRect(clip, static_cast<float>(bg.border_radius.top_left_x), colorOf(bg.color));
    const Image* image = bg.image.empty() ? nullptr : picture(bg.image, bg.baseurl.c_str());
    if (!image || bg.image_size.width <= 0 || bg.image_size.height <= 0) return;
    float tileW = static_cast<float>(bg.image_size.width), tileH = static_cast<float>(bg.image_size.height);
    bool repeatX = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
    bool repeatY = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
    // The first tile at or before the clip's edge on a repeating axis, the picture's place otherwise.
    float startX = static_cast<float>(bg.position_x), startY = static_cast<float>(bg.position_y);
    // Steps back whole tiles to the first at or before the clip edge: position 25, clip at 0, tile
    // 10 gives 25 - ceil(2.5)*10 = -5.
    if (repeatX) startX -= std::ceil((startX - clip.minX()) / tileW) * tileW;
    if (repeatY) startY -= std::ceil((startY - clip.minY()) / tileH) * tileH;
    // Image pixels per tile point, for mapping the visible part back to the source.
    float scaleX = image->pixelWidth() / tileW, scaleY = image->pixelHeight() / tileH;
    int tiles = 0;
    // The tile cap bounds the work when tiles are tiny against a large clip.
    for (float y = startY; y < clip.maxY() && tiles < kMaxTiles; y += tileH) {
        for (float x = startX; x < clip.maxX() && tiles < kMaxTiles; x += tileW, ++tiles) {
            // Only the part of the tile inside the clip box is drawn.
            Rect part = Rect(x, y, tileW, tileH).intersection(clip);
            if (!part.isEmpty()) {
                // The source is the clipped part's offset and size within its tile, scaled to
                // image pixels.
                Rect source((part.minX() - x) * scaleX, (part.minY() - y) * scaleY, part.width() * scaleX, part.height() * scaleY);
                ctx.drawImagePart(*image, source, part);
            }
            // A non-repeating axis draws only its first tile.
            if (!repeatX) break;
        }
        if (!repeatY) break;
    }
}

void HtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos, bool root)
{
    listOf(hdc).add(HtmlPaintList::Borders{borders, draw_pos}, rectOf(draw_pos));
}

void HtmlContainer::paint(DrawContext& ctx, const HtmlPaintList::Borders& item) const
{
    const litehtml::borders& borders = item.borders;
    Rect box = rectOf(item.pos);
    const auto& top = borders.top;
    // All four sides alike in width and colour, with a top-left radius, become one rounded
    // outline.
    bool uniform = drawn(top) && sameSide(top, borders.left) && sameSide(top, borders.right) && sameSide(top, borders.bottom);
    if (uniform && borders.radius.top_left_x > 0) {
        float w = static_cast<float>(top.width);
        // Inset by half the border width, so a line of that width straddling the path stays inside
        // the box.
        ctx.strokeRoundedRect(box.insetBy(w / 2, w / 2), static_cast<float>(borders.radius.top_left_x), w, colorOf(top.color));
        return;
    }
    // Otherwise each visible side is a filled strip along its edge; corners are covered by both
    // adjoining strips.
    if (drawn(top)) ctx.fillRect({box.minX(), box.minY(), box.width(), static_cast<float>(top.width)}, colorOf(top.color));
    if (drawn(borders.bottom)) {
        float w = static_cast<float>(borders.bottom.width);
        ctx.fillRect({box.minX(), box.maxY() - w, box.width(), w}, colorOf(borders.bottom.color));
    }
    if (drawn(borders.left)) ctx.fillRect({box.minX(), box.minY(), static_cast<float>(borders.left.width), box.height()}, colorOf(borders.left.color));
    if (drawn(borders.right)) {
        float w = static_cast<float>(borders.right.width);
        ctx.fillRect({box.maxX() - w, box.minY(), w, box.height()}, colorOf(borders.right.color));
    }
}

void HtmlContainer::set_caption(const litehtml::tchar_t* caption) { caption_ = caption ? caption : ""; }

void HtmlContainer::set_base_url(const litehtml::tchar_t* base_url)
{
    // An empty or missing base keeps the current one.
    if (!base_url || !*base_url) return;
    // The base resolves against the page URL, so a relative base such as "docs/" lands under the
    // page's directory.
    baseUrl_ = litehtml::resolve(litehtml::url(pageUrl_), litehtml::url(base_url)).string();
}

void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el)
{
    // Links are resolved against the base before being handed on; empty ones, or no handler, do
    // nothing.
    if (url && *url && onLinkTapped) onLinkTapped(resolve(url));
}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt)
{
    // Latin letters only: other scripts have no case or keep it.
    bool start = true;
    for (char& c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Works byte by byte on the UTF-8 text; capitalize raises only the first byte and bytes
        // after whitespace.
        if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && start))
            c = static_cast<char>(std::toupper(byte));
        else if (tt == litehtml::text_transform_lowercase)
            c = static_cast<char>(std::tolower(byte));
        start = std::isspace(byte) != 0;
    }
}

void HtmlContainer::get_client_rect(litehtml::position& client) const
{
    // The client rect is the size held in client_, at origin 0, 0.
    client = litehtml::position(0, 0, static_cast<int>(client_.width), static_cast<int>(client_.height));
}

std::shared_ptr<litehtml::element> HtmlContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>&)
{
    // Returning null leaves element creation to litehtml.
    return nullptr;
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const
{
    Size screen = Screen::size();
    media.type = litehtml::media_type_screen;
    // width and height describe the client area, while the device sizes come from the screen.
    media.width = static_cast<int>(client_.width);
    media.height = static_cast<int>(client_.height);
    media.device_width = static_cast<int>(screen.width);
    media.device_height = static_cast<int>(screen.height);
    media.color = 8;
    media.color_index = 256;
    media.monochrome = 0;
    // 96 dpi matches the 96 per 72 that pt_to_px uses.
    media.resolution = 96;
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    language = "en";
    culture.clear();
}

}  // namespace platform
