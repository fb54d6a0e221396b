/*
 * Builds a footer button with a left-aligned label, a gray spinner and a "no more" picture. The
 * footer's own position is fixed to a 320-point-wide layout and moved left when it is narrower
 * than the screen. startLoading and both stopLoading forms flip the label text, the spinner and
 * isLoadMore. Only stopLoading(bool) also changes the picture and whether taps are taken.
 */
#include "BaseFunction/BaseView/controls/LoadingMoreView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/ui/Screen.h"

#include <cmath>

using namespace platform;

std::shared_ptr<LoadingMoreView> LoadingMoreView::initWithFrame(Rect frame) { return std::make_shared<LoadingMoreView>(frame); }

LoadingMoreView::LoadingMoreView(Rect frame) : Button(frame), NormalString("加载更多")
{
    float w = frame.width(), h = frame.height();
    // A footer narrower than the screen moves its content left with it.
    float d = std::trunc((Screen::size().width - w) / 1.5f);
    _loadingLabel = std::make_shared<Label>(Rect(130 - d, -3, w - 130, h));
    _loadingLabel->setText(NormalString);
    _loadingLabel->setFont(Font::systemFont(14));
    _loadingLabel->setTextAlignment(TextAlignment::Left);
    _loadingLabel->setBackgroundColor(Color::clear());
    addSubview(_loadingLabel);
    _loadingIndicator = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray);
    _loadingIndicator->setFrame({112 - d, (h - 14) / 2 - 3, 14, 14});
    addSubview(_loadingIndicator);
    _imgNotMore = std::make_shared<ImageView>(Rect(104 - d, (h - 24) / 2 - 3, 24, 24));
    _imgNotMore->setImage(ImageService::load("table_view_no_more"));
    _imgNotMore->setHidden(true);
    addSubview(_imgNotMore);
    setBackgroundColor(Color::clear());
}

void LoadingMoreView::startLoading()
{
    // Hides the end picture in case an earlier stopLoading(false) showed it, but leaves the
    // enabled state as it is.
    isLoadMore = true;
    _imgNotMore->setHidden(true);
    _loadingLabel->setText(kLoadingText);
    _loadingIndicator->startAnimating();
}

void LoadingMoreView::stopLoading()
{
    // Leaves the enabled state and the end picture untouched.
    isLoadMore = false;
    _loadingLabel->setText(NormalString);
    _loadingIndicator->stopAnimating();
}

void LoadingMoreView::stopLoading(bool hasMore)
{
    isLoadMore = false;
    _loadingLabel->setText(hasMore ? NormalString : kEndText);
    _imgNotMore->setHidden(hasMore);
    // With no more rows, the footer stops taking taps until some call re-enables it.
    setEnabled(hasMore);
    _loadingIndicator->stopAnimating();
}

void LoadingMoreView::refreshStatus()
{
    // The label text is the state, so the spinner is kept in step with it: it runs only while the
    // loading text shows.
    if (_loadingLabel->text() == kLoadingText) _loadingIndicator->startAnimating();
    else _loadingIndicator->stopAnimating();
}
