/*
 * Backs a view over ISearchItem objects and serves as data source and delegate for two tables:
 * DataTable, the main list, and the results table of searchDC. refreshData splits the source items
 * into sorted sections with open flags. The table callbacks read those arrays through
 * getContactByIndex, which picks the item by which table asks and whether the style groups. Typing
 * in the search bar runs doFiltered, which fills filteredArray and reloads the results table.
 * Tapping a group header flips its flag and reloads DataTable, and selecting a row reports the
 * item and its source index to the delegate.
 */
#include "BaseFunction/BaseView/table/SearchTableView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "net/NetService.h"
#include "platform/crypto/Crypto.h"
#include "platform/foundation/Format.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace platform;

namespace {

// Header text of the results table; getSectionText fills %d with the number of matches.
constexpr const char* kResultsHeader = "共搜索到%d条记录";

// Bounds-checked element lookup that gives nullptr for a negative or too-large index, so callers
// can pass row and section numbers from either table unchecked.
template <class T>
const T* at(const std::vector<T>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// Shows the placeholder, then the picture at the address once it has arrived (faded in), kept in
// the documents' image cache under the address's MD5. Only web addresses are fetched.
void loadRemoteImage(ImageView& imageView, const std::string& url, const ImagePtr& placeholder)
{
    imageView.setImage(placeholder);
    auto docs = ServiceManager::getDocumentService();
    auto net = ServiceManager::getNetService();
    // A non-web address, a missing service or a missing engine leaves only the placeholder.
    if (!HttpClient::isWebUrl(url) || !docs || !net || !net->getEngine()) return;
    // The cache file is keyed by the MD5 hex of the URL, so repeated loads of one address look up
    // the same entry.
    auto file = docs->httpImageFile(Crypto::md5Hex(url));
    if (!file) return;
    // Only a weak reference is captured, so a view released before the download ends is not kept
    // alive and show does nothing for it. shared_from_this requires the image view to be owned by
    // a shared_ptr already.
    std::weak_ptr<ImageView> target = std::static_pointer_cast<ImageView>(imageView.shared_from_this());
    auto show = [target, url](const std::string& path) {
        auto view = target.lock();
        auto picture = Image::fromFile(path);
        if (!view || !picture) return;
        view->setImage(picture);
        // Starts transparent and animates to opaque over 0.3 s for the fade-in.
        view->setAlpha(0);
        View::animate(0.3, [&] { view->setAlpha(1); });
    };
    // A cached picture is shown at once, with no download.
    if (docs->checkHttpImage(Crypto::md5Hex(url))) {
        show(*file);
        return;
    }
    // The cache folder is made ready before the download writes into it.
    docs->prepareHttpImageFolder();
    // Only a successful response shows the file; a failed download leaves the placeholder.
    net->getEngine()->download(url, *file, {}, [show, path = *file](const HttpResponse& response) {
        if (response.ok) show(path);
    });
}

}  // namespace

// Shared factory; a null style falls back to the plain list style. The frame is kept in sourceRect
// so moveTo can restore the position after a search. refreshData runs before initUI, so the arrays
// exist before the tables are given this view as data source, and initUI relies on make_shared
// having taken ownership for shared_from_this.
std::shared_ptr<SearchTableView> SearchTableView::initWithStyleData(Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                                    const std::vector<SearchItemPtr>& dataArray,
                                                                    std::shared_ptr<TableStyle> style)
{
    auto view = std::make_shared<SearchTableView>(frame);
    view->style = style ? std::move(style) : TableStyle::getListStyle();
    view->sourceRect = frame;
    view->parentController = parent;
    view->refreshData(dataArray);
    view->initUI();
    view->setBackgroundColor(Color::rgb(255, 0, 0));
    return view;
}

// Grouped sections under a search bar, opening and closing from their headers.
std::shared_ptr<SearchTableView> SearchTableView::initWithGroupData(Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                                    const std::vector<SearchItemPtr>& dataArray)
{
    return initWithStyleData(frame, parent, dataArray, TableStyle::getGroupStyle());
}

// One flat list under a search bar.
std::shared_ptr<SearchTableView> SearchTableView::initWithSearchListData(Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                                         const std::vector<SearchItemPtr>& dataArray)
{
    return initWithStyleData(frame, parent, dataArray, TableStyle::getListSearchStyle());
}

// One flat list with no search bar.
std::shared_ptr<SearchTableView> SearchTableView::initWithListData(Rect frame, const std::shared_ptr<ControllerBase>& parent,
                                                                   const std::vector<SearchItemPtr>& dataArray)
{
    return initWithStyleData(frame, parent, dataArray, TableStyle::getListStyle());
}

// Clears all five arrays, keeps the non-null items and regroups them by getGroup. Example: groups
// B, #, A build headers #, B then #, A, B by byte order, and the # step below turns them into A,
// B, #.
void SearchTableView::refreshData(const std::vector<SearchItemPtr>& dataArray)
{
    headerArray.clear();
    sectionArray.clear();
    sectionExpArray.clear();
    filteredArray.clear();
    sourceArray.clear();
    for (const auto& item : dataArray)
        if (item) sourceArray.push_back(item);
    for (const auto& item : sourceArray) {
        std::string title = item->getGroup();
        int found = getSectionIndex(title);
        // An existing title just appends the item to its section.
        if (found >= 0) {
            sectionArray[static_cast<size_t>(found)].push_back(item);
            continue;
        }
        // Titles stay in ascending order; items keep their input order within a section.
        size_t position = 0;
        // The insertion point is one past the last title that compares lower, which keeps
        // headerArray sorted.
        for (size_t i = 0; i < headerArray.size(); ++i)
            if (headerArray[i] < title) position = i + 1;
        headerArray.insert(headerArray.begin() + static_cast<long>(position), title);
        // Both arrays are inserted at the same index, so sectionArray[i] always holds the items
        // titled headerArray[i].
        sectionArray.insert(sectionArray.begin() + static_cast<long>(position), {item});
    }
    // A "#" section that sorts first is moved to the end, rotating the section lists along with
    // the titles.
    if (!headerArray.empty() && headerArray.front() == "#") {
        std::rotate(headerArray.begin(), headerArray.begin() + 1, headerArray.end());
        std::rotate(sectionArray.begin(), sectionArray.begin() + 1, sectionArray.end());
    }
    // One flag per header; all sections start closed except the first.
    sectionExpArray.assign(headerArray.size(), false);
    if (!sectionExpArray.empty()) sectionExpArray.front() = true;
}

// Keeps the source order among matches. Only the results table is reloaded, and only when a search
// controller exists, that is with search styles.
void SearchTableView::doFiltered(const std::string& searchText)
{
    filteredArray.clear();
    for (const auto& item : sourceArray)
        if (item->doSearch(searchText)) filteredArray.push_back(item);
    if (searchDC) searchDC->searchResultsTableView()->reloadData();
}

int SearchTableView::getSectionIndex(const std::string& title) const
{
    // Linear search; -1 when the title is not a header.
    auto found = std::find(headerArray.begin(), headerArray.end(), title);
    return found == headerArray.end() ? -1 : static_cast<int>(found - headerArray.begin());
}

const std::vector<SearchItemPtr>* SearchTableView::getArrayBySection(int section) const { return at(sectionArray, section); }

// The results table indexes filteredArray by row alone; DataTable uses section and row in grouped
// style and sourceArray by row otherwise. Any out-of-range index gives nullptr.
SearchItemPtr SearchTableView::getContactByIndex(const TableView& table, int row, int section) const
{
    const SearchItemPtr* item = nullptr;
    if (!isMain(table)) item = at(filteredArray, row);
    else if (style->isGroup) item = getArrayBySection(section) ? at(*getArrayBySection(section), row) : nullptr;
    else item = at(sourceArray, row);
    return item ? *item : nullptr;
}

std::optional<std::string> SearchTableView::getRowName(const TableView& table, int row, int section) const
{
    auto item = getContactByIndex(table, row, section);
    return item ? std::optional<std::string>(item->getName()) : std::nullopt;
}

std::optional<std::string> SearchTableView::getRowDesc(const TableView& table, int row, int section) const
{
    auto item = getContactByIndex(table, row, section);
    return item ? item->getDesc() : std::nullopt;
}

std::optional<std::string> SearchTableView::getRowImage(const TableView& table, int row, int section) const
{
    auto item = getContactByIndex(table, row, section);
    return item ? item->getImgUrl() : std::nullopt;
}

bool SearchTableView::getIsShowImage(const TableView& table, int row, int section) const
{
    auto item = getContactByIndex(table, row, section);
    return item && item->isShowFlag();
}

// On DataTable a section is titled only when it has items. On the results table only section 0
// gets a header, e.g. 3 matches formats the count 3 into kResultsHeader.
std::optional<std::string> SearchTableView::getSectionText(const TableView& table, int section) const
{
    if (isMain(table)) {
        auto* items = getArrayBySection(section);
        return items && !items->empty() ? std::optional<std::string>(headerArray[static_cast<size_t>(section)]) : std::nullopt;
    }
    if (section != 0) return std::nullopt;
    return platform::format(kResultsHeader, {static_cast<int64_t>(filteredArray.size())});
}

// A file-type keyword shows its bundled icon at once; any other value goes to loadRemoteImage with
// the default icon as placeholder.
void SearchTableView::defSetImg(ImageView& imageView, const std::string& url)
{
    static const std::map<std::string, std::string> icons = {
        {"html", "ico_html"}, {"doc", "ico_doc"}, {"docx", "ico_docx"}, {"jpg", "ico_jpg"}, {"file", "ico_list_folder"}};
    if (auto icon = icons.find(url); icon != icons.end()) {
        imageView.setImage(ImageService::load(icon->second));
        return;
    }
    loadRemoteImage(imageView, url, ImageService::load("table_default_icon"));
}

int SearchTableView::numberOfSections(TableView& table)
{
    // Grouped style gives DataTable one section per header; flat style and the results table have
    // one section.
    return isMain(table) && style->isGroup ? static_cast<int>(headerArray.size()) : 1;
}

// Results table: every match; flat list: every source item; grouped: the section's items, or 0
// when the style expands groups and the section is closed. Example: with flags {true, false},
// section 0 shows its rows and section 1 shows none.
int SearchTableView::numberOfRows(TableView& table, int section)
{
    if (!isMain(table)) return static_cast<int>(filteredArray.size());
    if (!style->isGroup) return static_cast<int>(sourceArray.size());
    auto* items = getArrayBySection(section);
    if (!items) return 0;
    // A section beyond the flag array counts as closed.
    bool open = section < static_cast<int>(sectionExpArray.size()) && sectionExpArray[static_cast<size_t>(section)];
    return style->isGroupExpend && !open ? 0 : static_cast<int>(items->size());
}

// Grouped DataTable sections with items get sectionHeight (40 in the presets); the results table
// gets 24 under a search style; 0 hides the header otherwise.
std::optional<float> SearchTableView::heightForHeader(TableView& table, int section)
{
    if (isMain(table) && style->isGroup && getArrayBySection(section) && !getArrayBySection(section)->empty())
        return static_cast<float>(style->sectionHeight);
    if (!isMain(table) && style->isSearch) return 24.f;
    return 0.f;
}

std::shared_ptr<TableViewCell> SearchTableView::cellForRow(TableView& table, IndexPath indexPath)
{
    // The identifier carries the row number, so a cell is reused only for the same row index. A
    // reused cell only gets new values; a new one is built and then filled.
    std::string identifier = platform::format("CellIdentifier_search%d", {indexPath.item});
    if (auto reused = std::dynamic_pointer_cast<SubtitleTableCell>(table.dequeueReusableCell(identifier, indexPath))) {
        updateCellValue(table, *reused, indexPath.item, indexPath.section);
        return reused;
    }
    auto cell = std::make_shared<SubtitleTableCell>(identifier);
    initTableViewCell(table, *cell, indexPath.item, indexPath.section);
    return cell;
}

// Builds the subviews once, each tagged so updateCellValue can find it on reuse, then fills them
// through updateCellValue. Only DataTable cells get the separator, the image (when the item has an
// image value at build time) and the flag; result cells get only the two labels.
void SearchTableView::initTableViewCell(TableView& table, SubtitleTableCell& cell, int row, int section)
{
    auto item = getContactByIndex(table, row, section);
    int h = static_cast<int>(table.rowHeight);
    // Texts start right of the image at imgWidth + 2 * imgSip, 60 with the presets; result rows
    // start at 15.
    float x = isMain(table) ? static_cast<float>(style->getImgFullWidth()) : 15;
    auto& content = *cell.contentView();
    if (isMain(table)) {
        // The separator lies on the row's last point, running from the text edge to DataTable's
        // width.
        auto line = std::make_shared<ImageView>(Rect(x, DataTable->rowHeight - 1, DataTable->bounds().width(), 1));
        line->setImage(ImageService::load("table_line"));
        line->setTag(kLineTag);
        content.addSubview(line);
        if (item && item->getImgUrl()) {
            // The image is centred vertically: with rowHeight 60 and imgWidth 44 its frame is (8,
            // 8, 44, 44).
            auto image = std::make_shared<ImageView>(
                Rect(static_cast<float>(style->imgSip), static_cast<float>((h - style->imgWidth) / 2), static_cast<float>(style->imgWidth),
                     static_cast<float>(style->imgWidth)));
            image->setCornerRadius(4);
            image->setClipsToBounds(true);
            image->setTag(kImageTag);
            content.addSubview(image);
        }
        auto flagImage = ImageService::load("table_flag");
        Size size = flagImage ? flagImage->size() : Size{};
        // The flag sits 15 points from the right edge, centred vertically; a missing image gives
        // it zero size.
        auto flag = std::make_shared<ImageView>(
            Rect(bounds().width() - size.width - 15, (DataTable->rowHeight - size.height) / 2, size.width, size.height));
        flag->setImage(flagImage);
        flag->setTag(kFlagTag);
        flag->setHidden(!(item && item->isShowFlag()));
        content.addSubview(flag);
    }
    auto name = CreateLable::defaultLable(Rect(x, 0, 190, static_cast<float>(h)), Color::black(), style->nameFont,
                                          item ? item->getName() : std::string(), false, TextAlignment::Left);
    name->setTag(kNameTag);
    content.addSubview(name);
    // The description fills the lower part: with h = 60 it starts at y 30 and is 24 high.
    auto desc = CreateLable::defaultLable(Rect(x, static_cast<float>(h / 2), 190, static_cast<float>(2 * h / 5)), Color::gray(0.33f),
                                          style->descFont, item ? item->getDesc().value_or("") : std::string(), false, TextAlignment::Left);
    desc->setTag(kDescTag);
    content.addSubview(desc);
    updateCellValue(table, cell, row, section);
}

void SearchTableView::updateCellValue(TableView& table, SubtitleTableCell& cell, int row, int section)
{
    // Sections beyond the table's count leave the cell unchanged.
    if (section >= numberOfSections(table)) return;
    auto item = getContactByIndex(table, row, section);
    int h = static_cast<int>(table.rowHeight);
    float x = isMain(table) ? static_cast<float>(style->getImgFullWidth()) : 15;
    auto& content = *cell.contentView();
    // Each part is looked up by tag and updated only if the cell has it, so cells built with and
    // without an image both work.
    if (auto* image = dynamic_cast<ImageView*>(content.viewWithTag(kImageTag)))
        defSetImg(*image, item ? item->getImgUrl().value_or("") : std::string());
    if (auto* flag = content.viewWithTag(kFlagTag)) flag->setHidden(!(item && item->isShowFlag()));
    // In grouped style the line under a section's last row is hidden, except in the last section.
    if (auto* line = content.viewWithTag(kLineTag); line && style->isGroup) {
        auto* items = getArrayBySection(section);
        bool lastRow = items && row == static_cast<int>(items->size()) - 1;
        bool lastSection = section == static_cast<int>(headerArray.size()) - 1;
        line->setHidden(lastRow && !lastSection);
    }
    auto* name = dynamic_cast<Label*>(content.viewWithTag(kNameTag));
    auto* desc = dynamic_cast<Label*>(content.viewWithTag(kDescTag));
    if (!name || !desc) return;
    name->setText(item ? item->getName() : std::string());
    name->setFrame({x, 0, 190, static_cast<float>(h)});
    auto text = item ? item->getDesc() : std::nullopt;
    desc->setText(text.value_or(""));
    desc->setHidden(!text || text->empty());
    // With a description the name shrinks to the top 3/5 of the row, 36 of 60; without one it
    // keeps the full height.
    if (text && !text->empty()) name->setFrame({x, 0, 190, static_cast<float>(3 * h / 5)});
}

// Outside expand mode on DataTable the header is a light-gray strip with a 24-high label. In
// expand mode it gets top and bottom lines, an arrow turned a quarter turn when open, and a tap
// handler.
std::shared_ptr<View> SearchTableView::viewForHeader(TableView& table, int section)
{
    float width = table.bounds().width();
    float height = heightForHeader(table, section).value_or(0);
    auto button = std::make_shared<Button>(Rect(0, 0, width, height));
    button->setBackgroundColor(Color::white());
    auto label = std::make_shared<Label>(Rect(5, 0, width - 10, static_cast<float>(style->sectionHeight)));
    label->setTextColor(Color::black());
    label->setFont(Font::boldSystemFont(static_cast<float>(style->nameFont)));
    label->setText(getSectionText(table, section).value_or(""));
    label->setTextAlignment(isMain(table) ? TextAlignment::Left : TextAlignment::Center);
    button->addSubview(label);
    if (!(style->isGroupExpend && isMain(table))) {
        label->setFrame({0, 0, width, 24});
        button->setBackgroundColor(Color::rgb(247, 247, 247));
        return button;
    }
    bool open = section < static_cast<int>(sectionExpArray.size()) && sectionExpArray[static_cast<size_t>(section)];
    bool lastSection = section == static_cast<int>(headerArray.size()) - 1;
    // headerClick recovers the section as this tag minus kHeaderTagBase.
    button->setTag(kHeaderTagBase + section);
    auto lineImage = ImageService::load("table_line");
    auto top = std::make_shared<ImageView>(Rect(0, 0, width, 1));
    top->setImage(lineImage);
    top->setTag(kHeaderTopLineTag);
    button->addSubview(top);
    auto bottom = std::make_shared<ImageView>(Rect(0, static_cast<float>(style->sectionHeight - 1), width, 1));
    bottom->setImage(lineImage);
    bottom->setTag(kHeaderBottomLineTag);
    // The bottom line shows when the section is open or is the last one.
    bottom->setHidden(!open && !lastSection);
    button->addSubview(bottom);
    auto arrowImage = ImageService::load("table_group_flag");
    Size arrowSize = arrowImage ? arrowImage->size() : Size{};
    auto arrow = std::make_shared<ImageView>(Rect(5, (style->sectionHeight - arrowSize.height) / 2, arrowSize.width, arrowSize.height));
    arrow->setImage(arrowImage);
    arrow->setTag(kHeaderArrowTag);
    if (open) arrow->setTransform(AffineTransform::rotation(static_cast<float>(M_PI / 2)));
    button->addSubview(arrow);
    label->setFrame({arrowSize.width + 10, 0, width - 10 - arrowSize.width, static_cast<float>(style->sectionHeight)});
    // A tap passes this button to headerClick.
    button->addTarget(ControlEvent::TouchUpInside, [this](Control& sender) { headerClick(sender); },
                      Owner::of(std::static_pointer_cast<View>(shared_from_this())));
    return button;
}

// Ignores tags outside the flag range, then flips the section's flag and reloads DataTable, so
// numberOfRows and viewForHeader rebuild with the new state.
void SearchTableView::headerClick(Control& header)
{
    int section = header.tag() - kHeaderTagBase;
    if (section < 0 || section >= static_cast<int>(sectionExpArray.size())) return;
    sectionExpArray[static_cast<size_t>(section)] = !sectionExpArray[static_cast<size_t>(section)];
    DataTable->reloadData();
}

void SearchTableView::didSelectRow(TableView& table, IndexPath indexPath)
{
    // The reported index is the item's position in sourceArray by pointer equality, -1 when
    // absent; nothing happens without a live delegate.
    auto item = getContactByIndex(table, indexPath.item, indexPath.section);
    if (!item) return;
    auto found = std::find(sourceArray.begin(), sourceArray.end(), item);
    int index = found == sourceArray.end() ? -1 : static_cast<int>(found - sourceArray.begin());
    if (auto d = delegate.lock()) d->didRowSelected(*this, item, index);
}

void SearchTableView::initUI()
{
    // With search, DataTable starts 44 points down, below the bar; the tables take the full screen
    // width.
    float s = style->isSearch ? 44 : 0;
    float screenWidth = Screen::size().width;
    DataTable = std::make_shared<TableView>(Rect(0, s, screenWidth, bounds().height() - s));
    DataTable->rowHeight = static_cast<float>(style->rowHeight);
    DataTable->setBackgroundColor(Color::white());
    auto self = std::static_pointer_cast<SearchTableView>(shared_from_this());
    // This view serves DataTable and, below, the results table, which is why every callback checks
    // isMain.
    DataTable->setDataSource(self);
    DataTable->setDelegate(self);
    addSubview(DataTable);
    if (!style->isSearch) return;

    searchBar = std::make_shared<SearchBar>(Rect(0, 0, screenWidth, 44));
    searchBar->delegate = self;
    searchBar->setPlaceholder("搜索");
    searchBar->setBackgroundColor(Color::rgb(194, 198, 206));
    addSubview(searchBar);
    // A strip above the view's top edge, shown only during a search while the view sits at y 20.
    headerBg = std::make_shared<Label>(Rect(0, -20, screenWidth, 22));
    headerBg->setBackgroundColor(Color::rgb(199, 199, 204));
    headerBg->setHidden(true);
    addSubview(headerBg);
    // The search controller gets the parent screen, which may already be gone and so null.
    searchDC = SearchDisplayController::make<MySearchDisplayController>(searchBar, parentController.lock());
    searchDC->searchResultsDataSource = self;
    searchDC->searchResultsDelegate = self;
    searchDC->delegate = self;
}

// Slides the view to y over 0.25 s with ease-out, keeping the original width and the current
// height.
void SearchTableView::moveTo(float y)
{
    AnimationTiming timing;
    timing.duration = 0.25;
    timing.curve = AnimationCurve::EaseOut;
    Rect current = frame();
    View::animate(timing, [&] { setFrame({0, y, sourceRect.width(), current.height()}); });
}

void SearchTableView::searchDisplayControllerWillBeginSearch(SearchDisplayController&)
{
    if (headerBg) headerBg->setHidden(false);
    // Shows headerBg and moves the view to y 20 for the search.
    moveTo(20);
}

void SearchTableView::searchDisplayControllerDidBeginSearch(SearchDisplayController& controller)
{
    if (auto contents = controller.searchContentsController())
        if (auto* navigation = contents->navigationController()) navigation->setNavigationBarHidden(true);
}

// Hides the strip, clears the text and prompt, and returns the view to its original y.
void SearchTableView::searchDisplayControllerWillEndSearch(SearchDisplayController&)
{
    if (headerBg) headerBg->setHidden(true);
    if (searchBar) {
        searchBar->setText("");
        searchBar->prompt.reset();
    }
    moveTo(sourceRect.y());
}
