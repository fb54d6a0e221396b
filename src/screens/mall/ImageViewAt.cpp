/*
 * Places an image view with its top-left at (x, y), sized from the bounds the view takes from its
 * picture; the name overload loads the picture first.
 */
#include "screens/mall/ImageViewAt.h"

#include "BaseFunction/BaseView/image/ImageService.h"

std::shared_ptr<platform::ImageView> imageViewAt(const platform::ImagePtr& image, float x, float y)
{
    auto view = std::make_shared<platform::ImageView>(image);
    const auto size = view->bounds().size;
    view->setFrame({x, y, size.width, size.height});
    return view;
}

std::shared_ptr<platform::ImageView> imageViewAt(const std::string& name, float x, float y)
{
    return imageViewAt(ImageService::load(name), x, y);
}
