/*
 * Shows a full-screen launch picture with a spinner. init builds the subviews and then fetches the
 * picture from the image service, finding the picture view through its tag. The optional frame
 * sequences are built from numbered pictures and played over the picture.
 */
#include "BaseFunction/BaseView/waiting/LoadingView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Screen.h"

using namespace platform;

std::shared_ptr<LoadingView> LoadingView::init()
{
    auto view = std::make_shared<LoadingView>();
    view->initUI();
    // Must follow initUI, because it looks up the picture view that initUI tagged.
    view->SetUIModeImage();
    return view;
}

LoadingView::LoadingView() : View(Screen::bounds()) {}

void LoadingView::initUI()
{
    setFrame(Screen::bounds());
    auto picture = std::make_shared<ImageView>(Screen::bounds());
    picture->setTag(kImageTag);
    addSubview(picture);
    auto spinner = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray);
    // The spinner uses a fixed frame, not one derived from the screen size.
    spinner->setFrame({149, 355, 22, 22});
    spinner->startAnimating();
    addSubview(spinner);
}

void LoadingView::SetUIModeImage()
{
    auto* picture = dynamic_cast<ImageView*>(viewWithTag(kImageTag));
    auto service = ServiceManager::getImageService();
    // Without a picture view or an image service the screen stays without a picture.
    if (picture && service) picture->setImage(service->getAppDefaultImage());
}

void LoadingView::initAnimalView() { addFrames({123, 92, 137, 15}, "loading_animal%d", 2.5); }

void LoadingView::initSignView() { addFrames({230, 47, 20, 17}, "loading_sign%d", 1.2); }

void LoadingView::addFrames(Rect frame, const std::string& format, double seconds)
{
    auto frames = std::make_shared<ImageView>(frame);
    // Tries pictures 1 to 45 and skips any that fail to load, so the sequence may hold fewer
    // frames.
    for (int i = 1; i <= 45; ++i)
        if (auto image = ImageService::load(platform::format(format, {i}))) frames->animationImages.push_back(image);
    frames->animationDuration = seconds;
    frames->animationRepeatCount = 0;
    addSubview(frames);
    frames->startAnimating();
}
