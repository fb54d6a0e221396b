#pragma once

#include "platform/ui/ImageView.h"

#include <memory>
#include <string>

// An image view of a picture in its own size with its top-left corner at (x, y).
std::shared_ptr<platform::ImageView> imageViewAt(const platform::ImagePtr& image, float x, float y);
// The same for a picture of the image service, by name.
std::shared_ptr<platform::ImageView> imageViewAt(const std::string& name, float x, float y);
