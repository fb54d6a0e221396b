/*
 * Shows a loading placeholder whose state picks among a spinner with a default picture, an
 * optional empty picture and a failure picture. The factories build all the subviews through
 * initUI and then apply the state with setLoadState. A tap on empty or failed content switches
 * back to loading and asks the delegate to reload after a delay. setState drives a separate
 * failure flag that is checked on each tap.
 */
#include "BaseFunction/BaseView/waiting/CommonLoadingView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/RunLoop.h"

using namespace platform;

std::shared_ptr<CommonLoadingView> CommonLoadingView::initWithInfo(Rect frame, const std::string& emptyImage, int loadState)
{
    auto view = std::make_shared<CommonLoadingView>(frame);
    view->_loadState = loadState;
    view->initUI(frame, emptyImage);
    return view;
}

std::shared_ptr<CommonLoadingView> CommonLoadingView::initWithInfo(Rect frame, const std::string& info)
{
    // State 1 with no empty picture; the text is set only if a label with kInfoTag is among the
    // subviews.
    auto view = initWithInfo(frame, "", 1);
    if (auto* label = dynamic_cast<Label*>(view->viewWithTag(kInfoTag))) label->setText(info);
    return view;
}

void CommonLoadingView::initUI(Rect frame, const std::string& emptyImage)
{
    setBackgroundColor(Color::clear());
    float w = frame.width(), h = frame.height();
    auto centred = [&](const ImagePtr& image, float extraY) {
        Size size = image ? image->size() : Size{};
        // extraY lowers the picture by half its value, so 25 moves the default picture 12.5 below
        // the centre.
        auto view = std::make_shared<ImageView>(Rect((w - size.width) / 2, (h - size.height + extraY) / 2, size.width, size.height));
        view->setImage(image);
        addSubview(view);
        return view;
    };
    _defaultView = centred(ImageService::load("load_default_image"), 25);
    _activityView = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray);
    // The 22-point spinner is centred with whole-number division and sits 25 above the default
    // picture: with a width of 321 its x is 149.
    _activityView->setFrame({static_cast<float>((static_cast<int>(w) - 22) / 2), _defaultView->frame().y() - 25, 22, 22});
    _activityView->startAnimating();
    addSubview(_activityView);
    _failView = centred(ImageService::load("load_fail_img"), 0);
    // Without an empty picture name, state 2 shows nothing.
    if (!emptyImage.empty()) _emptyView = centred(ImageService::load(emptyImage), 0);
    setLoadState(_loadState);
}

void CommonLoadingView::setLoadState(int state)
{
    _loadState = state;
    // State 1 shows the spinner and default picture, 2 the empty picture and 3 the failure
    // picture; any other value hides all of them.
    bool loading = state == 1;
    if (loading) _activityView->startAnimating();
    else _activityView->stopAnimating();
    _activityView->setHidden(!loading);
    _defaultView->setHidden(!loading);
    _failView->setHidden(state != 3);
    if (_emptyView) _emptyView->setHidden(state != 2);
}

void CommonLoadingView::setState(bool isFail)
{
    _isFail = isFail;
    _failView->setHidden(!isFail);
    _activityView->setHidden(isFail);
    _defaultView->setHidden(isFail);
}

void CommonLoadingView::touchesEnded(const TouchSet& touches, const Event& event)
{
    View::touchesEnded(touches, event);
    if (_isFail) {
        auto d = delegate.lock();
        // The failure is cleared only when the delegate answers true.
        if (d && d->onFialClick()) setState(false);
    }
    // An empty or failed view shows loading at once, and the reload request waits 200 on the main
    // run loop, tied to this view's lifetime.
    if (_loadState == 2 || _loadState == 3) {
        setLoadState(1);
        RunLoop::main().after(200, [this] { doReload(); }, Owner::of(shared_from_this()));
    }
}

void CommonLoadingView::doReload()
{
    if (auto d = delegate.lock()) d->onReloadClick();
}
