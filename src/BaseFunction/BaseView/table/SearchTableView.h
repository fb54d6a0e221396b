/*
 * Declares SearchTableView, its item pointer type and the delegate it notifies of selections.
 * sourceArray holds the non-null input; headerArray, sectionArray and sectionExpArray are parallel
 * arrays indexed by section; filteredArray holds the current matches. refreshData writes the first
 * four and doFiltered the last. The factories must create the view, since they set style, which
 * the table callbacks read without checks.
 */
#pragma once

#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/table/ISearchItem.h"
#include "BaseFunction/BaseView/table/MySearchDisplayController.h"
#include "BaseFunction/BaseView/table/TableStyle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SubtitleTableCell.h"
#include "platform/ui/TableView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class SearchTableView;
using SearchItemPtr = std::shared_ptr<ISearchItem>;

// Notified when a row of either table is selected; the default does nothing.
class ISearchDelegate {
public:
    virtual ~ISearchDelegate() = default;
    // The item and its index in the full source list (-1 when it is not there).
    virtual void didRowSelected(SearchTableView& view, const SearchItemPtr& idata, int index) {}
};

// A list of items as one flat list or as sorted sections that open and close from their headers,
// optionally under a search bar whose text filters the items into a results table.
class SearchTableView : public platform::View,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate,
                        public platform::SearchBarDelegate,
                        public platform::SearchDisplayDelegate {
public:
    // Tags of cell subviews; updateCellValue finds them again by tag on reuse.
    static constexpr int kNameTag = 20001, kDescTag = 20002, kImageTag = 20003, kLineTag = 20004, kFlagTag = 20005;
    // Expandable headers take kHeaderTagBase + section, so the section is the tag minus the base.
    static constexpr int kHeaderTagBase = 20006, kHeaderBottomLineTag = 20007, kHeaderTopLineTag = 20008, kHeaderArrowTag = 20009;

    static std::shared_ptr<SearchTableView> initWithStyleData(platform::Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                              const std::vector<SearchItemPtr>& dataArray,
                                                              std::shared_ptr<TableStyle> style);
    static std::shared_ptr<SearchTableView> initWithGroupData(platform::Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                              const std::vector<SearchItemPtr>& dataArray);
    static std::shared_ptr<SearchTableView> initWithSearchListData(platform::Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                                   const std::vector<SearchItemPtr>& dataArray);
    static std::shared_ptr<SearchTableView> initWithListData(platform::Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                             const std::vector<SearchItemPtr>& dataArray);
    // Direct construction leaves style and DataTable unset; the init factories set them up.
    explicit SearchTableView(platform::Rect frame) : platform::View(frame) {}

    // Rebuilds the lists; the owner reloads DataTable afterwards.
    void refreshData(const std::vector<SearchItemPtr>& dataArray);
    // Replaces filteredArray with the items whose doSearch accepts the text.
    void doFiltered(const std::string& searchText);
    int getSectionIndex(const std::string& title) const;
    const std::vector<SearchItemPtr>* getArrayBySection(int section) const;
    // Null when the row or section is out of range for that table.
    SearchItemPtr getContactByIndex(const platform::TableView& table, int row, int section) const;
    std::optional<std::string> getRowName(const platform::TableView& table, int row, int section) const;
    std::optional<std::string> getRowDesc(const platform::TableView& table, int row, int section) const;
    std::optional<std::string> getRowImage(const platform::TableView& table, int row, int section) const;
    bool getIsShowImage(const platform::TableView& table, int row, int section) const;
    std::optional<std::string> getSectionText(const platform::TableView& table, int section) const;
    // Static, so it uses only the image view and the value passed in.
    static void defSetImg(platform::ImageView& imageView, const std::string& url);
    void headerClick(platform::Control& header);

    // Either table: the main one (DataTable) or the search results.
    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
    std::optional<float> heightForHeader(platform::TableView& table, int section) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, platform::IndexPath indexPath) override;
    void searchBarTextDidChange(platform::SearchBar&, const std::string& searchText) override { doFiltered(searchText); }
    void searchDisplayControllerWillBeginSearch(platform::SearchDisplayController&) override;
    void searchDisplayControllerDidBeginSearch(platform::SearchDisplayController&) override;
    void searchDisplayControllerWillEndSearch(platform::SearchDisplayController&) override;

    // The main table, made in initUI; isMain tells it apart from the results table by address.
    std::shared_ptr<platform::TableView> DataTable;
    std::shared_ptr<platform::SearchBar> searchBar;
    // Exists only with search styles; null otherwise.
    std::shared_ptr<MySearchDisplayController> searchDC;
    std::vector<SearchItemPtr> sourceArray;
    // Sorted section titles, with a "#" title moved last.
    std::vector<std::string> headerArray;
    // Items of each section, parallel to headerArray.
    std::vector<std::vector<SearchItemPtr>> sectionArray;
    // Open flag of each section, parallel to headerArray.
    std::vector<bool> sectionExpArray;
    // Current search matches in source order.
    std::vector<SearchItemPtr> filteredArray;
    // The owning screen; held weakly as it holds this view.
    std::weak_ptr<ControllerBase> parentController;
    // Null unless the style searches.
    std::shared_ptr<platform::Label> headerBg;
    std::shared_ptr<TableStyle> style;
    std::weak_ptr<ISearchDelegate> delegate;
    // The frame given at creation; the view returns to its y after a search.
    platform::Rect sourceRect;

private:
    void initUI();
    // True only for DataTable; any other table is treated as the results table.
    bool isMain(const platform::TableView& table) const { return &table == DataTable.get(); }
    void initTableViewCell(platform::TableView& table, platform::SubtitleTableCell& cell, int row, int section);
    void updateCellValue(platform::TableView& table, platform::SubtitleTableCell& cell, int row, int section);
    void moveTo(float y);
};
