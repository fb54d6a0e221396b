#pragma once

#include "platform/ui/Image.h"

#include <string>

// The pictures kept in the documents folder's image cache (the blurred lab among them), read and
// written by name through the document service.
class HttpImageCache {
public:
    static bool checkHttpImage(const std::string& name);
    // Nothing when no such picture is stored or it cannot be read.
    static platform::ImagePtr getHttpImage(const std::string& name);
    static bool SaveHttpImage(const platform::ImagePtr& image, const std::string& imageName);
};
