#pragma once

#include "BaseFunction/BaseView/topbar/TopSwitchDelegate.h"
#include "platform/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

// A row of picture buttons of which one is selected, like tabs. Subclasses replace or extend the
// building of the buttons and keep the selection.
class TopSwitch : public platform::View {
public:
    static constexpr int kButtonTagBase = 1230000;

    using Images = std::vector<platform::ImagePtr>;

    // Makes a switch and builds its buttons; an empty array stands for a missing one.
    template <class T = TopSwitch>
    static std::shared_ptr<T> initWithDicData(platform::Rect frame, const std::vector<std::string>& arrTitles, int beginx, float top,
                                              const Images& arrImgs, const Images& arrSelectImgs, const Images& arrBgImgs,
                                              const Images& arrSelectBgImgs)
    {
        auto topSwitch = std::make_shared<T>(frame);
        topSwitch->initUI(arrTitles, beginx, top, arrImgs, arrSelectImgs, arrBgImgs, arrSelectBgImgs);
        return topSwitch;
    }

    using platform::View::View;

    // One button per background picture, side by side from the first x; the first is selected.
    virtual void initUI(const std::vector<std::string>& arrTitles, int beginx, float top, const Images& arrImgs,
                        const Images& arrSelectImgs, const Images& arrBgImgs, const Images& arrSelectBgImgs);
    void buttonTouch(platform::Button& button);
    void setSelectIndex(long index);
    // -1 while nothing is selected.
    int getSelectIndex() const;

    std::shared_ptr<TopSwitchDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<TopSwitchDelegate>& delegate) { _delegate = delegate; }
    const std::vector<std::shared_ptr<platform::Button>>& switchButtons() const { return _switchButtons; }
    int count() const { return Count; }

protected:
    std::vector<std::shared_ptr<platform::Button>> _switchButtons;
    std::weak_ptr<TopSwitchDelegate> _delegate;
    platform::Button* _selectButton = nullptr;
    int Count = 0;
};
