#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <functional>
#include <memory>
#include <string>

// The game's message box: a panel with a text and one or two buttons, or with the caller's own
// view. It answers 1 when the player confirms and 2 when the box is closed, cancelled or touched
// away; it answers once.
class PopMsgView : public PopViewBase {
public:
    enum PopStyle { CustomView = 0, SureAndCancel = 1, SureOnly = 2, CostCrystal = 3 };
    static constexpr int kAnswerSure = 1;
    static constexpr int kAnswerClose = 2;
    using Answer = std::function<void(int)>;

    template <class T = PopMsgView> static std::shared_ptr<T> initWithView(std::shared_ptr<platform::View> view)
    {
        auto box = std::make_shared<T>();
        box->_popStyle = CustomView;
        box->_customView = std::move(view);
        box->initUI();
        return box;
    }
    template <class T = PopMsgView> static std::shared_ptr<T> initPopWithData(const std::string& text)
    {
        return withText<T>(SureAndCancel, text, 0);
    }
    template <class T = PopMsgView> static std::shared_ptr<T> initWithSure(const std::string& text)
    {
        return withText<T>(SureOnly, text, 0);
    }
    template <class T = PopMsgView> static std::shared_ptr<T> initCostCrystalPop(const std::string& text, int cost)
    {
        return withText<T>(CostCrystal, text, cost);
    }

    using PopViewBase::showView;
    // Keeps the callback (which may be empty) and shows the box.
    void showView(Answer callback);
    void SureButtonTouch(platform::View* sender);
    void CloseButtonTouch(platform::View* sender) override;
    void CancelButtonTouch(platform::View* sender);
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    virtual void playSureSound();
    void initUI() override;

    int popStyle() const { return _popStyle; }
    const std::string& content() const { return _content; }
    const std::shared_ptr<platform::ImageView>& panel() const { return imgViewBg; }
    const std::shared_ptr<platform::Button>& sureButton() const { return _btnSure; }
    const std::shared_ptr<platform::Button>& cancelButton() const { return _btnCancel; }
    const std::shared_ptr<platform::Button>& closeButton() const { return _btnClose; }
    const std::shared_ptr<platform::Label>& contentLabel() const { return _labContent; }
    // The answer 2 came from the Cancel button: the player said no, rather than closing the box or
    // touching beside it.
    bool isCancelled() const { return _isCancelled; }

protected:
    template <class T> static std::shared_ptr<T> withText(int style, const std::string& text, int cost)
    {
        auto box = std::make_shared<T>();
        box->_popStyle = style;
        box->_cost = cost;
        box->initUI();
        box->_content = text;
        if (box->_labContent) box->_labContent->setText(text);
        return box;
    }

    int _popStyle = 0;
    int _cost = 0;
    std::shared_ptr<platform::View> _customView;
    std::string _content;
    std::shared_ptr<platform::ImageView> imgViewBg;
    std::shared_ptr<platform::Button> _btnSure;
    std::shared_ptr<platform::Button> _btnCancel;
    bool _isCancelled = false;
    std::shared_ptr<platform::Button> _btnClose;
    std::shared_ptr<platform::Label> _labContent;
    Answer pbCallBack;

private:
    void buildCustomPanel();
    void buildTextPanel();
    // Hands the answer to the callback once; later answers are dropped.
    void answer(int value);
};
