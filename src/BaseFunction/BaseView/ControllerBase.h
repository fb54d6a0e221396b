#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <utility>

// The root of the game's controllers: the order in which a screen builds itself (initParams,
// initUI, SetUIModeImage once the view loads) and its release hook.
class ControllerBase : public platform::ViewController {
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

    int CurrentViewType = 0;
    int GroupType = 0;
    bool isModalView = false;
    bool isShowMainBar = false;
    bool isDealloc = false;

protected:
    ControllerBase() = default;

private:
    void dealloc();
};
