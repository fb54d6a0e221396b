/*
 * Builds and drives the tab strip of the summon screens. initUI lays a scroll view and a thin bar
 * over the switch, has initButtonUI build one button per background image inside a clipped band,
 * then shifts the buttons into an overlapping row and gives each a hidden badge. The buttons start
 * above the band, out of sight, until startAnimal slides the bar in and drops them. Taps on open
 * tabs go to the base switch through buttonTouch, and taps on closed tabs go to a
 * CallTopSwitchDelegate. The index-based calls find buttons through buttonAt, so an out-of-range
 * index touches no button.
 */
#include "screens/lab/call/CallTopSwitch.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "BaseFunction/SoundId.h"
#include "platform/ui/Screen.h"

void CallTopSwitch::initUI(const std::vector<std::string>& arrTitles, int beginx, float top, const Images& arrImgs,
                           const Images& arrSelectImgs, const Images& arrBgImgs, const Images& arrSelectBgImgs)
{
    const platform::Size size = bounds().size;
    _topSroll = std::make_shared<platform::ScrollView>(platform::Rect{0, 0, size.width, size.height});
    _topSroll->pagingEnabled = false;
    _topSroll->showsHorizontalScrollIndicator = false;
    _topSroll->showsVerticalScrollIndicator = false;
    _topSroll->setBackgroundColor(platform::Color::clear());
    _topSroll->setScrollEnabled(true);
    addSubview(_topSroll);
    // The bar is added to the switch itself, not to the scroll view, so it stays put while the tab
    // row scrolls.
    _topBgView = std::make_shared<platform::ImageView>(ImageService::loadStretchable("call_switch_top_bg", 45, 0));
    _topBgView->setFrame({0, 28, platform::Screen::bounds().size.width, 7});
    addSubview(_topBgView);
    initButtonUI(arrTitles, beginx, top, arrImgs, arrSelectImgs, arrBgImgs, arrSelectBgImgs);
    auto badge = ImageService::load("new");
    for (size_t i = 0; i < _switchButtons.size(); ++i) {
        auto& button = _switchButtons[i];
        button->setInsets({}, {}, {10, 0, 0, 0});
        platform::Rect frame = button->frame();
        // Each tab is pulled 8 points further left than the one before, so the tabs overlap: the
        // third tab (i = 2) moves 16 points left.
        frame.origin.x -= 8 * float(i);
        button->setFrame(frame);
        auto mark = std::make_shared<platform::ImageView>(badge);
        const platform::Size markSize = mark->bounds().size;
        // The badge sits 5 points in from the tab's right edge and 20 points down; its tag lets
        // showNewAtIndex find it later.
        mark->setFrame({frame.size.width - markSize.width - 5, 20, markSize.width, markSize.height});
        mark->setTag(kNewBadgeTag);
        mark->setHidden(true);
        button->addSubview(mark);
    }
}

void CallTopSwitch::initButtonUI(const std::vector<std::string>&, int beginx, float top, const Images& arrImgs, const Images& arrSelectImgs,
                                 const Images& arrBgImgs, const Images& arrSelectBgImgs)
{
    // With no images, no band or buttons are built and _infoView stays null, which startAnimal
    // checks for.
    if (arrImgs.empty()) return;
    const platform::Size size = bounds().size;
    const float bandHeight = size.height - (top + 15);
    _topButtonView = platform::View::make(platform::Rect{0, top + 15, size.width, bandHeight});
    _topButtonView->setClipsToBounds(true);
    _topSroll->addSubview(_topButtonView);
    // The button layer starts one band height above the clipped band, so the tabs stay hidden
    // until startAnimal drops it to y 0.
    _infoView = platform::View::make(platform::Rect{0, -bandHeight, size.width, bandHeight});
    _topButtonView->addSubview(_infoView);
    Count = int(arrImgs.size());
    _switchButtons.clear();
    float x = float(beginx);
    float rowWidth = x;
    std::weak_ptr<CallTopSwitch> weakSelf = std::static_pointer_cast<CallTopSwitch>(shared_from_this());
    // Buttons come from the background images. The other image lists apply only where they have an
    // entry at the same index, while Count follows arrImgs.
    for (size_t i = 0; i < arrBgImgs.size(); ++i) {
        const platform::Size tab = arrBgImgs[i] ? arrBgImgs[i]->size() : platform::Size{};
        auto button = std::make_shared<platform::Button>(platform::Rect{x, -10, tab.width, tab.height});
        button->setTag(kButtonTagBase + int(i));
        button->addTarget(platform::ControlEvent::TouchUpInside,
                          [weakSelf](platform::Control& sender) {
                              if (auto self = weakSelf.lock()) self->buttonTouch(static_cast<platform::Button&>(sender));
                          },
                          platform::Owner::of(weakSelf));
        button->setWhyClosedAction(
            [weakSelf, i](platform::Control&) {
                if (auto self = weakSelf.lock()) self->closedTabTouch(long(i));
            },
            platform::Owner::of(weakSelf));
        if (i < arrImgs.size()) button->setImage(arrImgs[i]);
        if (i < arrSelectImgs.size()) button->setImage(arrSelectImgs[i], platform::ControlState::Selected);
        button->setBackgroundImage(arrBgImgs[i]);
        if (i < arrSelectBgImgs.size()) button->setBackgroundImage(arrSelectBgImgs[i], platform::ControlState::Selected);
        _infoView->addSubview(button);
        _switchButtons.push_back(button);
        // Each tab starts where the previous one ends, truncated to a whole point, and the row
        // width stops at the middle of the last tab. With beginx 10 and two 100-point tabs, the
        // tabs sit at 10 and 110 and the width is int(110 + 50) = 160.
        if (i + 1 < arrBgImgs.size())
            x = float(int(x + tab.width));
        else
            rowWidth = float(int(x + tab.width / 2));
    }
    _topSroll->setContentSize({rowWidth, _topSroll->bounds().size.height});
    _topButtonView->setFrame({0, top + 15, rowWidth, bandHeight});
    _infoView->setFrame({0, -bandHeight, rowWidth, bandHeight});
    // The base setter is called directly, so the first tab is selected without scrolling.
    TopSwitch::setSelectIndex(0);
}

void CallTopSwitch::startAnimal()
{
    if (!_infoView) return;
    const platform::Size bar = _topBgView->bounds().size;
    const platform::Size band = _topButtonView->bounds().size;
    // Both parts are first put out of view: the bar one bar width past the left edge, and the
    // button layer above the band.
    _topBgView->setFrame({-bar.width, 28, bar.width, bar.height});
    _infoView->setFrame({0, -band.height, band.width, band.height});
    platform::AnimationTiming slide;
    slide.duration = 0.35;
    slide.curve = platform::AnimationCurve::EaseOut;
    auto barView = _topBgView;
    std::weak_ptr<CallTopSwitch> weakSelf = std::static_pointer_cast<CallTopSwitch>(shared_from_this());
    // The bar slides in over 0.35 s. Only when that finishes does the button layer drop over 0.3
    // s, and then the current tab, if any, is selected again with scrolling so it comes into view.
    platform::View::animate(slide, [barView, bar] { barView->setFrame({0, 28, bar.width, bar.height}); }, [weakSelf, band](bool) {
        auto self = weakSelf.lock();
        if (!self) return;
        platform::AnimationTiming drop;
        drop.duration = 0.3;
        drop.curve = platform::AnimationCurve::EaseOut;
        auto layer = self->_infoView;
        platform::View::animate(drop, [layer, band] { layer->setFrame({0, 0, band.width, band.height}); }, [weakSelf](bool) {
            auto self = weakSelf.lock();
            if (self && self->getSelectIndex() >= 0) self->setSelectIndex(self->getSelectIndex(), true);
        });
    });
}

void CallTopSwitch::setSelectIndex(long index, bool isScorll)
{
    TopSwitch::setSelectIndex(index);
    if (!isScorll) return;
    // Scrolling happens only when asked, and it moves the row so the chosen tab's frame is
    // visible; an out-of-range index still reaches the base setter.
    if (auto* button = buttonAt(index)) _topSroll->scrollRectToVisible(button->frame(), true);
}

platform::Button* CallTopSwitch::buttonAt(long index) const
{
    // A negative or past-the-end index gives null.
    if (index < 0 || size_t(index) >= _switchButtons.size()) return nullptr;
    return _switchButtons[size_t(index)].get();
}

void CallTopSwitch::setButtonEnableIndex(long index, bool isEnable)
{
    if (auto* button = buttonAt(index)) button->setClosed(!isEnable);
}

bool CallTopSwitch::isButtonEnabled(long index) const
{
    auto* button = buttonAt(index);
    // An index with no button counts as disabled.
    return button && !button->isClosed();
}

void CallTopSwitch::closedTabTouch(long index)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // The click sound plays on every closed-tab tap; the delegate is told only if it implements
    // CallTopSwitchDelegate.
    if (auto listener = std::dynamic_pointer_cast<CallTopSwitchDelegate>(delegate())) listener->lockedButtonTouch(this, index);
}

void CallTopSwitch::showNewAtIndex(long index, bool isShow)
{
    // Does nothing for an out-of-range index, or for a button without the badge, such as one built
    // by initButtonUI without initUI.
    if (auto* button = buttonAt(index))
        if (auto* badge = button->viewWithTag(kNewBadgeTag)) badge->setHidden(!isShow);
}
