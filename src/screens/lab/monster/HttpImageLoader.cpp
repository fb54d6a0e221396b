/*
 * Downloads a picture into a temporary file under the data directory, decodes it, deletes the file
 * and keeps the picture by address in the shared instance. Either callback may be empty.
 */
#include "screens/lab/monster/HttpImageLoader.h"

#include "BaseFunction/ServiceManager.h"
#include "net/NetService.h"
#include "platform/foundation/Paths.h"
#include "platform/net/HttpClient.h"

#include <filesystem>
#include <system_error>

platform::ImagePtr HttpImageLoader::cachedImage(const std::string& url) const
{
    auto it = cache_.find(url);
    return it == cache_.end() ? nullptr : it->second;
}

void HttpImageLoader::fetch(const std::string& url, Loaded loaded, Failed failed)
{
    auto net = ServiceManager::getNetService();
    auto engine = net ? net->getEngine() : nullptr;
    // With no engine or a non-web address, the failure is reported at once, before fetch returns
    // and before anything is written.
    if (!engine || !platform::HttpClient::isWebUrl(url)) {
        if (failed) failed();
        return;
    }
    const auto folder = platform::Paths::dataDir() / "HeadFetch";
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    // The counter gives each download its own file (head1.png, head2.png and so on), so
    // overlapping fetches never share a file.
    const auto file = folder / ("head" + std::to_string(++fetchCount_) + ".png");
    // Weak, so a pending reply does not keep the loader alive; if the loader is gone, the picture
    // is still reported, only not cached.
    std::weak_ptr<HttpImageLoader> weakSelf = platform::SharedInstance<HttpImageLoader>::get();
    // Pictures are small; a reply larger than this is no picture of ours.
    constexpr int64_t kMaxBytes = 4 * 1024 * 1024;
    engine->download(
        url, file, {},
        [weakSelf, url, file, loaded = std::move(loaded), failed = std::move(failed)](const platform::HttpResponse& response) {
            // A failed reply and an undecodable file both end in the failure callback; the file is
            // removed in every case.
            platform::ImagePtr image = response.ok ? platform::Image::fromFile(file) : nullptr;
            std::error_code error;
            std::filesystem::remove(file, error);
            if (!image) {
                if (failed) failed();
                return;
            }
            if (auto self = weakSelf.lock()) self->cache_[url] = image;
            if (loaded) loaded(image, url);
        },
        kMaxBytes);
}
