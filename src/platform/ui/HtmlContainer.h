#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/HtmlPaintList.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextRenderer.h"

#include <litehtml/litehtml.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class DrawContext;

// What litehtml measures and draws a page with: text in the game's fonts (the Chinese face for what
// the Latin one lacks), pictures the web view fetched, and backgrounds, borders and list markers.
// litehtml's draw calls are kept in the paint list that a draw passes as its device handle; paint()
// then draws an item of it through a draw context. One CSS pixel is one point.
class HtmlContainer : public litehtml::document_container {
public:
    // The browser's own style sheet, below every page's.
    static litehtml::context& context();

    // Asked once for every picture a page names (an absolute address), and for every link tapped.
    std::function<void(const std::string& url)> onPictureWanted;
    std::function<void(const std::string& url)> onLinkTapped;

    // The page's address, against which relative addresses resolve; a <base> tag changes it.
    void setPageUrl(const std::string& url);
    const std::string& baseUrl() const { return baseUrl_; }
    std::string resolve(const std::string& address) const;
    const std::string& caption() const { return caption_; }
    void setClientSize(Size size) { client_ = size; }
    // A fetched picture (nullptr: it failed and keeps no room); the page then needs a new layout.
    void setPicture(const std::string& url, ImagePtr picture);
    // Forgets the page's pictures, caption and address, for the next page.
    void clearPage();
    // Draw an item that a draw of the page put in its paint list.
    void paint(DrawContext& ctx, const HtmlPaintList::Text& text);
    void paint(DrawContext& ctx, const HtmlPaintList::Marker& marker) const;
    void paint(DrawContext& ctx, const HtmlPaintList::Background& bg) const;
    void paint(DrawContext& ctx, const HtmlPaintList::Borders& item) const;

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override {}
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override {}
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x, bool valid_y) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct FontEntry {
        Font font;
        unsigned decoration;
        litehtml::font_metrics metrics;
    };
    const FontEntry& fontOf(litehtml::uint_ptr handle) const;
    std::string pictureUrl(const std::string& src, const char* baseurl) const;
    const Image* picture(const std::string& src, const char* baseurl) const;
    const RenderedText& renderedWord(const std::string& text, litehtml::uint_ptr hFont, litehtml::web_color color);

    std::vector<FontEntry> fonts_;
    std::unordered_map<std::string, ImagePtr> pictures_;
    std::unordered_map<std::string, RenderedText> words_;
    std::unordered_map<std::string, int> widths_;
    std::string pageUrl_, baseUrl_, caption_;
    Size client_;
};

}  // namespace platform
