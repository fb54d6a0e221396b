/*
 * Builds a view that holds either a titled button or a picture-only button, with a 22-point
 * spinner centred over it. A tap hides the button, starts the spinner and then calls the weakly
 * held delegate. The owner calls endRefresh when its reload is done. The factories set buttonTitle
 * before initUI, because that choice decides the layout.
 */
#include "BaseFunction/BaseView/controls/LoadButtonView.h"

#include <cmath>

using namespace platform;

std::shared_ptr<LoadButtonView> LoadButtonView::initWithImage(Rect frame, ImagePtr normalImage, ImagePtr highlightedImage,
                                                              const std::string& title)
{
    auto view = std::make_shared<LoadButtonView>(frame);
    // The title must be in place before initUI, which only builds the titled button when
    // buttonTitle is set.
    view->buttonTitle = title;
    view->initUI(frame, normalImage, highlightedImage);
    return view;
}

std::shared_ptr<LoadButtonView> LoadButtonView::initWithImage(Rect frame, ImagePtr normalImage, ImagePtr highlightedImage)
{
    auto view = std::make_shared<LoadButtonView>(frame);
    view->initUI(frame, normalImage, highlightedImage);
    return view;
}

void LoadButtonView::initUI(Rect frame, const ImagePtr& normalImage, const ImagePtr& highlightedImage)
{
    if (buttonTitle) {
        // A titled button fills the given frame, truncated to whole points, and the pictures
        // become its background.
        refreshButton = std::make_shared<Button>(Rect(0, 0, std::trunc(frame.width()), std::trunc(frame.height())));
        refreshButton->setTitle(*buttonTitle);
        refreshButton->setTitleColor(Color::black(), ControlState::Normal);
        refreshButton->setTitleColor(Color::rgb(0, 0, 255), ControlState::Highlighted);
        refreshButton->titleLabel()->setFont(Font::systemFont(15));
        refreshButton->setBackgroundImage(normalImage, ControlState::Normal);
        refreshButton->setBackgroundImage(highlightedImage, ControlState::Highlighted);
    } else {
        // Without a picture the button has no size rather than a made-up one.
        Size size = normalImage ? normalImage->size() : Size{};
        refreshButton = std::make_shared<Button>(Rect(0, 0, std::trunc(size.width), std::trunc(size.height)));
        refreshButton->setImage(normalImage, ControlState::Normal);
        refreshButton->setImage(highlightedImage, ControlState::Highlighted);
    }
    addSubview(refreshButton);
    // The callback uses weak_from_this, so initUI only works on a view that a shared_ptr already
    // owns, as the factories make it.
    refreshButton->addTarget(ControlEvent::TouchUpInside, [this](Control&) { refreshClicked(); }, Owner::of(weak_from_this()));

    int width = static_cast<int>(refreshButton->frame().width()), height = static_cast<int>(refreshButton->frame().height());
    activityView = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::White);
    // Integer halving centres the spinner on the button: for a 45×30 button the spinner lands at
    // (11, 4).
    activityView->setFrame({static_cast<float>((width - 22) / 2), static_cast<float>((height - 22) / 2), 22, 22});
    activityView->hidesWhenStopped = true;
    activityView->setHidden(true);
    addSubview(activityView);
}

void LoadButtonView::refreshClicked()
{
    // The spinner shows before the delegate is told, so the delegate's own work runs with the
    // button already hidden.
    startRefresh();
    if (auto d = delegate.lock()) d->onRefresh();
}

void LoadButtonView::startRefresh()
{
    refreshButton->setHidden(true);
    activityView->setHidden(false);
    activityView->startAnimating();
}

void LoadButtonView::endRefresh()
{
    // Undoes startRefresh; the owner must call it, because nothing here ends the spinner on its
    // own.
    refreshButton->setHidden(false);
    activityView->setHidden(true);
    activityView->stopAnimating();
}
