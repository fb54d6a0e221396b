/*
 * Implements the shared controller behaviour. viewDidLoad runs initParams, initUI and
 * SetUIModeImage in that order. The helpers add and remove overlay views, and the controller keeps
 * each kind in one member, so showing a second one first removes the first. Alerts, the photo
 * sheet and the image picker report back to this same controller, which passes their answers to
 * virtual hooks (alertView, actionSheet, onPickerImage, onDataLoaded) that screens override.
 * Delayed work is posted on the main run loop with the controller as its owner.
 */
#include "BaseFunction/BaseView/ControllerBase.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/waiting/LoadingView.h"
#include "BaseFunction/BaseView/waiting/TipView.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

#include <cmath>

using namespace platform;

namespace {
constexpr const char* kCancel = "取消";
constexpr const char* kOk = "确定";
// The photo sheet's choices; the cancel button comes after them, as on an action sheet.
constexpr int kAlbumIndex = 0, kCameraIndex = 1, kSheetCancelIndex = 2;
constexpr int64_t kHttpStateDelayMs = 500;
constexpr float kTipAboveBottom = 40;
constexpr float kLoadSpinnerSize = 24;
}  // namespace

void ControllerBase::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Parameters come first so initUI can build from them, and SetUIModeImage runs last because it
    // styles the views that initUI made.
    initParams();
    initUI();
    SetUIModeImage();
}

void ControllerBase::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The navigation bar is hidden again each time a screen is about to appear, whatever an
    // earlier screen set.
    if (auto* navigation = navigationController()) navigation->setNavigationBarHidden(true);
}

void ControllerBase::doDealloc() { Log::info(format("type:%d view controller dealloc.", {CurrentViewType})); }

void ControllerBase::dealloc()
{
    // The flag is set before doDealloc so the subclass hook sees the controller as going away, and
    // the observers are removed last so no notification reaches it after release.
    isDealloc = true;
    doDealloc();
    NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- Alerts

void ControllerBase::showInfoAlert(const std::string& title, const std::string& message, float waitTime, int tag)
{
    showAlert(title, message, waitTime, tag, kCancel, {kOk});
}

void ControllerBase::showErrorAlert(const std::string& title, const std::string& message, float waitTime, int tag)
{
    showAlert(title, message, waitTime, tag, kOk, {});
}

void ControllerBase::showAlert(const std::string& title, const std::string& message, float waitTime, int tag,
                               std::optional<std::string> cancel, std::vector<std::string> others)
{
    auto alert = std::make_shared<AlertView>(title, message, sharedController(), std::move(cancel), std::move(others));
    alert->setTag(tag);
    // When show returns false there is nothing to dismiss, and a wait time of 0 or less leaves the
    // alert up until it is answered.
    if (!alert->show() || waitTime <= 0) return;
    // Seconds are turned into rounded milliseconds, so a wait of 1.5 gives 1500 ms.
    auto delayMs = static_cast<int64_t>(std::lround(waitTime * 1000));
    RunLoop::main().after(delayMs, [this, alert] { closeWaitAlert(alert); }, Owner::of(sharedController()));
}

void ControllerBase::closeWaitAlert(const std::shared_ptr<AlertView>& alert)
{
    // An alert the player answered already is gone and is not answered twice.
    if (!alert || !alert->isVisible()) return;
    alert->dismiss();
    alertView(*alert, 0);
}

void ControllerBase::alertViewClickedButtonAtIndex(AlertView& alert, int buttonIndex)
{
    // Only the live photo sheet is remapped and every other alert goes straight to alertView; once
    // the sheet is released the weak reference is empty and cannot match. For example, with cancel
    // at 0, the album at 1 becomes 0, the camera at 2 becomes 1, and cancel becomes 2.
    if (&alert != photoSheet_.lock().get()) {
        alertView(alert, buttonIndex);
        return;
    }
    // The sheet is an alert whose cancel button comes first; the sheet's own order puts it last.
    actionSheet(alert, buttonIndex == alert.cancelButtonIndex() ? kSheetCancelIndex : buttonIndex - 1);
}

// ---- Submission overlay

void ControllerBase::showHttpInfoView()
{
    auto window = Application::shared()->keyWindow();
    if (!window) return;
    // Only one overlay exists at a time, so an earlier one is taken off the window before the new
    // one replaces it.
    if (_chlView) _chlView->removeFromSuperview();
    _chlView = CommonHttpLoadView::initWithDelegate(sharedController());
    window->addSubview(_chlView);
    auto grow = std::make_shared<BasicAnimation>("transform");
    grow->fromValue = AffineTransform::scale(0.001f, 0.001f);
    grow->toValue = AffineTransform::scale(1.1f, 1.1f);
    grow->timing.duration = 0.3;
    // The view's own transform is set to the animation's end value, so it stays at 1.1 scale once
    // the 0.3 s animation is over.
    _chlView->setTransform(AffineTransform::scale(1.1f, 1.1f));
    _chlView->addAnimation(grow, "CommonHttpLoadView");
}

void ControllerBase::HttpLoadViewWillColse()
{
    // The overlay calls this as it closes, so it may arrive when no overlay is held.
    if (!_chlView) return;
    _chlView->removeFromSuperview();
    _chlView.reset();
}

void ControllerBase::doHttpInfoState()
{
    // Applies the stored end state, and does nothing if the overlay has closed in the meantime.
    if (_chlView) _chlView->setCurrentLoadType(_chlView->EndLoadType, true);
}

void ControllerBase::setHttpInfoState(int state)
{
    if (!_chlView) return;
    // The state is kept in the field and read when the timer fires, so a second call within the
    // delay overwrites the first and both timers apply the latest value.
    _chlView->EndLoadType = state;
    RunLoop::main().after(kHttpStateDelayMs, [this] { doHttpInfoState(); }, Owner::of(sharedController()));
}

void ControllerBase::setHttpInfoStateWithPoint(int state, Point endPoint)
{
    if (!_chlView) return;
    // The point is stored before the state so it is already in place when doHttpInfoState applies
    // the state.
    _chlView->EndPoint = endPoint;
    setHttpInfoState(state);
}

// ---- Toasts

void ControllerBase::showTipInfo(const std::string& text, bool isWindows)
{
    // keyWindow may be null, so the host is checked before use.
    std::shared_ptr<View> host = isWindows ? std::shared_ptr<View>(Application::shared()->keyWindow()) : view();
    if (!host) return;
    // The first TipView found among the host's direct subviews takes the text, so repeated toasts
    // reuse one view instead of stacking.
    for (auto& subview : host->subviews())
        if (auto tip = std::dynamic_pointer_cast<TipView>(subview)) {
            tip->showTipInfo(text);
            return;
        }
    // The tip's position comes from the screen height: on a screen 667 points high it sits at 627.
    host->addSubview(TipView::initWithTipInfo(text, static_cast<int>(Screen::size().height - kTipAboveBottom)));
}

void ControllerBase::showTipInfo(const std::string& text) { showTipInfo(text, false); }

// ---- Pictures

void ControllerBase::showPhotoSheet()
{
    auto sheet = std::make_shared<AlertView>("", "", sharedController(), kCancel,
                                             std::vector<std::string>{"从相册上传", "拍照上传"});
    // The sheet is remembered as a weak reference, and only once it is shown, so
    // alertViewClickedButtonAtIndex can tell its taps apart.
    if (sheet->show()) photoSheet_ = sheet;
}

void ControllerBase::actionSheet(AlertView&, int buttonIndex)
{
    // The sheet is forgotten on every answer, and cancel (2) opens nothing.
    photoSheet_.reset();
    if (buttonIndex == kAlbumIndex || buttonIndex == kCameraIndex) showPhotoPicker(buttonIndex);
}

void ControllerBase::showPhotoPicker(int index)
{
    using Source = ImagePicker::Source;
    // Index 1 asks for the camera, but falls back to the library when the device has no camera;
    // any other index also gives the library.
    Source source = index == kCameraIndex && ImagePicker::isSourceTypeAvailable(Source::Camera) ? Source::Camera
                                                                                                  : Source::PhotoLibrary;
    auto picker = std::make_shared<ImagePicker>();
    // imgPicker keeps the picker alive while it is open, and the callback holds it as well.
    imgPicker = picker;
    picker->pick(source, [this, picker](const ImagePtr& image) {
        // A null image is treated as a cancel.
        if (image) imagePickerController(*picker, image);
        else imagePickerControllerDidCancel(*picker);
    }, Owner::of(sharedController()));
}

void ControllerBase::imagePickerControllerDidCancel(ImagePicker&) { imgPicker.reset(); }

void ControllerBase::imagePickerController(ImagePicker& picker, const ImagePtr& image)
{
    onPickerImage(image);
    // The picker is released after the screen has the image, by the same path a cancel takes.
    imagePickerControllerDidCancel(picker);
}

// ---- Spinner layers

void ControllerBase::showCenterLoad(Point point)
{
    // The top bar is 96 points high on a tablet and 48 otherwise, so on a 375 × 667 phone the
    // layer is {0, 48, 375, 619}.
    float top = Device::current().isTablet() ? 96 : 48;
    Size screen = Screen::size();
    showLoadLayer({0, top, screen.width, screen.height - top}, point);
}

void ControllerBase::showFullLoad(Point point) { showLoadLayer(Screen::bounds(), point); }

void ControllerBase::showLoadLayer(Rect frame, Point point)
{
    // Only one spinner layer exists, so a second call replaces the first.
    closeFullLoad();
    _fullLoadView = std::make_shared<View>(frame);
    auto spinner = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray);
    spinner->setFrame({0, 0, kLoadSpinnerSize, kLoadSpinnerSize});
    spinner->setCenter(point);
    spinner->startAnimating();
    _fullLoadView->addSubview(spinner);
    // The layer goes on the screen's own view, unlike the submission overlay, which goes on the
    // window.
    view()->addSubview(_fullLoadView);
}

void ControllerBase::closeFullLoad()
{
    if (_fullLoadView) _fullLoadView->removeFromSuperview();
    _fullLoadView.reset();
}

// ---- Load placeholder

void ControllerBase::showLoadView() { showLoadView(1); }

void ControllerBase::showLoadView(int loadState)
{
    auto screen = view();
    // The placeholder fills the screen's view, with its background colour and the default empty
    // picture.
    showLoadView(screen->bounds(), loadState, kEmptyImage, screen->backgroundColor(), *screen);
}

void ControllerBase::showLoadView(Rect frame, int loadState, const std::string& emptyImage, Color bgColor, View& superView)
{
    // The old placeholder is always closed first, so state 0 only closes it.
    closeLoadView();
    if (loadState == 0) return;
    _comLoadView = CommonLoadingView::initWithInfo(frame, emptyImage, loadState);
    _comLoadView->setBackgroundColor(bgColor);
    _comLoadView->delegate = sharedController();
    superView.addSubview(_comLoadView);
}

void ControllerBase::resetLoadViewState(Rect frame, int loadState)
{
    // With no placeholder held, the frame is ignored and any state other than 0 does nothing,
    // while state 0 still closes.
    if (_comLoadView) _comLoadView->setFrame(frame);
    setLoadViewState(loadState);
}

void ControllerBase::setLoadViewState(int loadState)
{
    if (loadState == 0) closeLoadView();
    else if (_comLoadView) _comLoadView->setLoadState(loadState);
}

void ControllerBase::closeLoadView()
{
    if (_comLoadView) _comLoadView->removeFromSuperview();
    _comLoadView.reset();
}

// ---- Launch picture

void ControllerBase::showLoadAnimal()
{
    closeLoadAnimal();
    _loadAnimalView = LoadingView::init();
    // The launch picture goes on the navigation controller's view, above every screen, rather than
    // on this screen's view.
    ViewManager::shareInstance()->NavigationController()->view()->addSubview(_loadAnimalView);
}

void ControllerBase::closeLoadAnimal()
{
    if (_loadAnimalView) _loadAnimalView->removeFromSuperview();
    _loadAnimalView.reset();
}

// ---- Data loads

void ControllerBase::onHttpDataLoaded(const Notification& notification)
{
    // Only a well-formed [type, result] pair is answered; anything else is logged and dropped.
    const Json& pair = notification.userInfo;
    if (!pair.is_array() || pair.size() < 2 || !pair[0].is_number_integer() || !pair[1].is_number()) {
        Log::error(format("A data load was announced without its type and result: %@", {notification.name}));
        return;
    }
    // Anything other than exactly 1 counts as a failure: [3, 1] reports that type 3 succeeded,
    // while [3, 0] and [3, 2] report that it failed.
    onDataLoaded(pair[0].get<int>(), pair[1].get<double>() == 1);
}
