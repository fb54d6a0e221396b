#pragma once

#include <optional>
#include <string>

// What an item shown by a SearchTableView answers; the owner's item class provides it.
class ISearchItem {
public:
    virtual ~ISearchItem() = default;
    // The title of the item's section.
    virtual std::string getGroup() const = 0;
    virtual bool doSearch(const std::string& searchText) const = 0;
    virtual std::string getName() const = 0;
    virtual std::optional<std::string> getDesc() const { return std::nullopt; }
    // An image URL or a file-type keyword ("html", "doc", "docx", "jpg", "file"); nothing for no image.
    virtual std::optional<std::string> getImgUrl() const { return std::nullopt; }
    virtual bool isShowFlag() const { return false; }
};
