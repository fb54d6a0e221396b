#pragma once

#include "BaseFunction/BaseView/controls/CommonHttpLoadView.h"
#include "BaseFunction/BaseView/waiting/CommonLoadingView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImagePicker.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class LoadingView;

// The root of the game's controllers: the order in which a screen builds itself (initParams,
// initUI, SetUIModeImage once the view loads), its release hook, and helpers a screen can use for
// alerts, toasts, loading layers and pictures; the controller answers their callbacks itself.
class ControllerBase : public platform::ViewController,
                       public platform::AlertViewDelegate,
                       public HttpLoadViewDelegate,
                       public CommonLoadingViewDelegate {
public:
    // Controllers are made through alloc so that their release runs dealloc (and the overridden
    // doDealloc) while the object is still whole.
    template <class T, class... Args> static std::shared_ptr<T> alloc(Args&&... args)
    {
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* controller) {
            controller->dealloc();
            delete controller;
        });
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Hooks for subclasses.
    virtual void initUI() {}
    virtual void initParams() {}
    virtual void SetUIModeImage() {}
    virtual void onFinishAnimalEnd() {}
    virtual void doDealloc();

    // Alerts: "取消" and "确定" (or only "确定" for an error); with a wait time above 0 the alert goes
    // away by itself after that many seconds, as if its first button had been tapped.
    void showInfoAlert(const std::string& title, const std::string& message, float waitTime, int tag);
    void showErrorAlert(const std::string& title, const std::string& message, float waitTime, int tag);
    void closeWaitAlert(const std::shared_ptr<platform::AlertView>& alert);
    // An alert went away with the index of its button.
    virtual void alertView(platform::AlertView& alert, int buttonIndex) {}
    void alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex) override;

    // The submission overlay over the window: shown growing in, then set to its end state (and the
    // point it shrinks to), which it shows 0.5 s later before it closes.
    void showHttpInfoView();
    void HttpLoadViewWillColse() override;
    void doHttpInfoState();
    void setHttpInfoState(int state);
    void setHttpInfoStateWithPoint(int state, platform::Point endPoint);

    // A toast 40 points above the bottom of the screen, on the screen's view or on the window; a
    // toast already there takes the new text.
    void showTipInfo(const std::string& text, bool isWindows);
    void showTipInfo(const std::string& text);

    // Choosing a picture: the album (0) or the camera (1), where the device has them.
    void showPhotoSheet();
    void showPhotoPicker(int index);
    void actionSheet(platform::AlertView& sheet, int buttonIndex);
    void imagePickerControllerDidCancel(platform::ImagePicker& picker);
    void imagePickerController(platform::ImagePicker& picker, const platform::ImagePtr& image);
    virtual void onPickerImage(const platform::ImagePtr& image) {}

    // A spinner layer: below the top bar, or over the whole screen; the spinner's centre at the point.
    void showCenterLoad(platform::Point point);
    void showFullLoad(platform::Point point);
    void closeFullLoad();

    // The placeholder of loading content (1 loading, 2 empty, 3 failed) over the screen; 0 closes it.
    static constexpr const char* kEmptyImage = "load_empty_image";
    void showLoadView();
    void showLoadView(int loadState);
    void showLoadView(platform::Rect frame, int loadState, const std::string& emptyImage, platform::Color bgColor,
                      platform::View& superView);
    void resetLoadViewState(platform::Rect frame, int loadState);
    void setLoadViewState(int loadState);
    void closeLoadView();
    bool onFialClick() override { return true; }

    // The launch picture with a spinner over everything on the navigation view.
    void showLoadAnimal();
    void closeLoadAnimal();

    // A data load finished; the notification's user info is [type, result], result 1 for success.
    void onHttpDataLoaded(const platform::Notification& notification);
    virtual void onDataLoaded(int type, bool isSuccessful) {}
    void onUpdateUIMode(const platform::Notification&) { SetUIModeImage(); }
    void setDealloc() { isDealloc = true; }

    int CurrentViewType = 0;
    int GroupType = 0;
    bool isModalView = false;
    bool isShowMainBar = false;
    bool isDealloc = false;
    std::shared_ptr<platform::ImagePicker> imgPicker;

protected:
    ControllerBase() = default;
    std::shared_ptr<ControllerBase> sharedController() { return std::static_pointer_cast<ControllerBase>(shared_from_this()); }

    std::shared_ptr<CommonHttpLoadView> _chlView;
    std::shared_ptr<platform::View> _fullLoadView;
    std::shared_ptr<CommonLoadingView> _comLoadView;
    std::shared_ptr<LoadingView> _loadAnimalView;

private:
    void dealloc();
    void showAlert(const std::string& title, const std::string& message, float waitTime, int tag,
                   std::optional<std::string> cancel, std::vector<std::string> others);
    void showLoadLayer(platform::Rect frame, platform::Point point);

    std::weak_ptr<platform::AlertView> photoSheet_;
};
