/*
 * Holds the flags and sizes SearchTableView reads. The three presets differ only in their group,
 * search and expand flags and share all sizes.
 */
#pragma once

#include <memory>

// The look of a SearchTableView.
class TableStyle {
public:
    // Grouped and searchable, with sections that open and close.
    static std::shared_ptr<TableStyle> getGroupStyle() { return preset(true, true, true); }
    static std::shared_ptr<TableStyle> getListSearchStyle() { return preset(false, true, false); }
    static std::shared_ptr<TableStyle> getListStyle() { return preset(false, false, false); }

    // The left edge of the row texts and of the row's separator line.
    int getImgFullWidth() const { return imgWidth + 2 * imgSip; }

    bool isGroup = false;
    bool isSearch = false;
    // Takes effect only in grouped style: sections start closed except the first and toggle from
    // their headers.
    bool isGroupExpend = false;
    bool isEdit = false;
    bool isShowLine = false;
    int nameFont = 0;
    int descFont = 0;
    int imgWidth = 0;
    int imgSip = 0;
    int sectionHeight = 0;
    int rowHeight = 0;

private:
    // Fonts 16 and 14, a 44-point image with 8-point margins, 40-point headers and 60-point rows.
    static std::shared_ptr<TableStyle> preset(bool group, bool search, bool groupExpend)
    {
        auto style = std::make_shared<TableStyle>();
        style->isGroup = group;
        style->isSearch = search;
        style->isGroupExpend = groupExpend;
        style->isEdit = false;
        style->isShowLine = true;
        style->nameFont = 16;
        style->descFont = 14;
        style->imgWidth = 44;
        style->imgSip = 8;
        style->sectionHeight = 40;
        style->rowHeight = 60;
        return style;
    }
};
