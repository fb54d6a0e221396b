/*
 * Builds a full-screen overlay around a clear main view that holds a background picture, a tick, a
 * cross, a spinner and a message label. setCurrentLoadType switches between the three looks and
 * can schedule closeView. closeView shrinks the main view towards EndPoint, hides it, and then
 * tells the weakly held delegate. The factories build the UI first and always start in the
 * submitting look.
 */
#include "BaseFunction/BaseView/controls/CommonHttpLoadView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Screen.h"

using namespace platform;

namespace {
std::shared_ptr<ImageView> centredImage(const std::string& name, int tag, Point centre)
{
    auto view = std::make_shared<ImageView>(ImageService::load(name));
    view->setTag(tag);
    view->setCenter(centre);
    return view;
}
}  // namespace

std::shared_ptr<CommonHttpLoadView> CommonHttpLoadView::init()
{
    auto view = std::make_shared<CommonHttpLoadView>();
    view->initUI();
    // Passes false so that building the overlay never schedules a close.
    view->setCurrentLoadType(kSubmitting, false);
    return view;
}

std::shared_ptr<CommonHttpLoadView> CommonHttpLoadView::initWithDelegate(const std::shared_ptr<HttpLoadViewDelegate>& delegate)
{
    auto view = init();
    // The delegate is held weakly and attached after init, so it is in place before any later
    // state change can schedule a close.
    view->_delegate = delegate;
    return view;
}

CommonHttpLoadView::CommonHttpLoadView() : View(Screen::bounds()) {}

void CommonHttpLoadView::initUI()
{
    Rect screen = Screen::bounds();
    Point centre = screen.center();
    setFrame(screen);
    _mainView = std::make_shared<View>(screen);
    _mainView->setBackgroundColor(Color::clear());
    addSubview(_mainView);
    // closeView shrinks towards EndPoint, so it defaults to the screen centre; set it before
    // closing to aim somewhere else.
    EndPoint = centre;

    auto background = centredImage("http_info_bg", kBackgroundTag, centre);
    _mainView->addSubview(background);
    // The tick, the cross and the spinner all sit 21 points above the centre and the label 21
    // below, so only one of the three is shown at a time.
    _imgRight = centredImage("btn_right_info", kRightTag, {centre.x, centre.y - 21});
    _imgError = centredImage("btn_error_info", kErrorTag, {centre.x, centre.y - 21});
    _mainView->addSubview(_imgRight);
    _mainView->addSubview(_imgError);
    _activityView = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::WhiteLarge);
    _activityView->setFrame({0, 0, 32, 32});
    _activityView->setCenter({centre.x, centre.y - 21});
    _activityView->startAnimating();
    _mainView->addSubview(_activityView);

    // The label is as wide as the background picture's pixel width, or zero wide when that picture
    // fails to load.
    float width = background->image() ? static_cast<float>(background->image()->pixelWidth()) : 0;
    _labInfo = std::make_shared<Label>(Rect(0, 0, width, 30));
    _labInfo->setCenter({centre.x, centre.y + 21});
    _labInfo->setBackgroundColor(Color::clear());
    _labInfo->setTextAlignment(TextAlignment::Center);
    _labInfo->setTextColor(Color::white());
    _labInfo->setFont(Font::systemFont(22));
    _labInfo->setText("正在提交...");
    _mainView->addSubview(_labInfo);
}

void CommonHttpLoadView::setCurrentLoadType(int state, bool isCloseView)
{
    _currentLoadType = state;
    struct Look {
        bool right, error, spinner;
        const char* text;
    };
    // Indexed by state: 0 is submitting (spinner only), 1 is succeeded (tick), 2 is failed
    // (cross).
    static const Look looks[] = {{false, false, true, "正在提交..."}, {true, false, false, "提交成功"}, {false, true, false, "提交失败"}};
    // An out-of-range state is still stored but leaves the look unchanged, and a requested close
    // is still scheduled.
    if (state >= kSubmitting && state <= kFailed) {
        const Look& look = looks[state];
        _imgRight->setHidden(!look.right);
        _imgError->setHidden(!look.error);
        _activityView->setHidden(!look.spinner);
        if (look.spinner) _activityView->startAnimating();
        else _activityView->stopAnimating();
        _labInfo->setText(look.text);
    }
    // The scheduled call is owned by this view, so it belongs to the overlay's lifetime.
    if (isCloseView) RunLoop::main().after(1500, [this] { closeView(); }, Owner::of(shared_from_this()));
}

void CommonHttpLoadView::closeView()
{
    AnimationTiming timing;
    timing.duration = 0.5;
    // self keeps the overlay alive until the completion block has run.
    auto self = shared_from_this();
    // The game runs in portrait only, so the orientation adds no turn to the shrink.
    View::animate(timing, [&] {
        _mainView->setTransform(AffineTransform::scale(0.1f, 0.1f));
        _mainView->setCenter(EndPoint);
    }, [this, self](bool) {
        _mainView->setHidden(true);
        RunLoop::main().after(500, [this] {
            if (auto d = _delegate.lock()) d->HttpLoadViewWillColse();
        }, Owner::of(self));
    });
}
