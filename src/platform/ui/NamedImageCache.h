#pragma once

#include "platform/ui/Image.h"

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

// Pictures by name for the process, bounded: the pictures no one else holds are kept, most recently
// used first, up to a number of pixel bytes, and the rest are let go. A picture still held elsewhere
// is always found again (never decoded twice while it is shown).
class NamedImageCache {
public:
    explicit NamedImageCache(size_t keptBytes) : keptBytes_(keptBytes) {}

    // The picture under the name, now the most recently used; nullptr when it was let go or never added.
    ImagePtr find(const std::string& name);
    void insert(const std::string& name, const ImagePtr& image);
    void clear();

private:
    using Recent = std::list<std::pair<std::string, ImagePtr>>;
    struct Entry {
        std::weak_ptr<Image> image;
        std::optional<Recent::iterator> kept;
    };
    void keep(const std::string& name, Entry& entry, const ImagePtr& image);
    void letGo(Entry& entry);
    // Lets go of the least recently used pictures past the bound.
    void trim();

    size_t keptBytes_;
    size_t bytes_ = 0;
    Recent recent_;  // most recently used first
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
