#pragma once

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/Image.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// Pictures fetched by address through the game-server transport's HTTP client, kept in memory by
// address for the life of the process. Results arrive on the main thread.
class HttpImageLoader {
public:
    static std::shared_ptr<HttpImageLoader> shareInstance() { return platform::SharedInstance<HttpImageLoader>::get(); }

    using Loaded = std::function<void(const platform::ImagePtr& image, const std::string& url)>;
    using Failed = std::function<void()>;

    // The picture held for the address; nil when none.
    platform::ImagePtr cachedImage(const std::string& url) const;
    // Fetches the address (http or https only) and reports the picture, or the failure.
    void fetch(const std::string& url, Loaded loaded, Failed failed);

private:
    std::map<std::string, platform::ImagePtr> cache_;
    int fetchCount_ = 0;
};
