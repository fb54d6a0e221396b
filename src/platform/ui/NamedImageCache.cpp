#include "platform/ui/NamedImageCache.h"

namespace platform {

namespace {
size_t bytesOf(const Image& image) { return static_cast<size_t>(image.pixelWidth()) * image.pixelHeight() * 4; }
}  // namespace

ImagePtr NamedImageCache::find(const std::string& name)
{
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    ImagePtr image = it->second.image.lock();
    if (!image) {
        entries_.erase(it);
        return nullptr;
    }
    keep(name, it->second, image);
    trim();
    return image;
}

void NamedImageCache::insert(const std::string& name, const ImagePtr& image)
{
    if (!image) return;
    Entry& entry = entries_[name];
    if (entry.image.lock() != image) letGo(entry);
    entry.image = image;
    keep(name, entry, image);
    trim();
    // Names whose pictures are gone are forgotten here, where a picture was just decoded anyway.
    std::erase_if(entries_, [](const auto& named) { return !named.second.kept && named.second.image.expired(); });
}

void NamedImageCache::clear()
{
    entries_.clear();
    recent_.clear();
    bytes_ = 0;
}

void NamedImageCache::keep(const std::string& name, Entry& entry, const ImagePtr& image)
{
    if (entry.kept) {
        recent_.splice(recent_.begin(), recent_, *entry.kept);
        return;
    }
    recent_.emplace_front(name, image);
    bytes_ += bytesOf(*image);
    entry.kept = recent_.begin();
}

void NamedImageCache::letGo(Entry& entry)
{
    if (!entry.kept) return;
    bytes_ -= bytesOf(*(*entry.kept)->second);
    recent_.erase(*entry.kept);
    entry.kept.reset();
}

void NamedImageCache::trim()
{
    // The most recently used picture stays even when it alone is past the bound.
    while (bytes_ > keptBytes_ && recent_.size() > 1) letGo(entries_.at(recent_.back().first));
}

}  // namespace platform
