/*
 * Builds a row of side-by-side buttons from parallel picture arrays and keeps exactly one of them
 * selected, like tabs. Each button's tag is kButtonTagBase plus its index, and that tag is the
 * only link between a button and its index. A touch goes through buttonTouch to setSelectIndex,
 * which finds the button by tag, moves the Selected state to it and tells the delegate. initUI has
 * to run before any selection, because until then no tagged buttons exist.
 */
#include "BaseFunction/BaseView/topbar/TopSwitch.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/SoundEngine.h"

#include <cmath>

namespace {
constexpr float kTitleSize = 12;

// Arrays may be shorter than the background pictures that set the number of buttons.
template <class T> const T* valueAt(const std::vector<T>& values, size_t index)
{
    // Returns nullptr past the end, so callers skip an optional title or picture instead of
    // reading out of range.
    return index < values.size() ? &values[index] : nullptr;
}
}  // namespace

void TopSwitch::initUI(const std::vector<std::string>& arrTitles, int beginx, float top, const Images& arrImgs,
                       const Images& arrSelectImgs, const Images& arrBgImgs, const Images& arrSelectBgImgs)
{
    // Count is taken from the plain pictures, while the number of buttons is set by the background
    // pictures.
    if (arrImgs.empty()) return;
    Count = static_cast<int>(arrImgs.size());
    _switchButtons.clear();
    float x = static_cast<float>(beginx);
    for (size_t i = 0; i < arrBgImgs.size(); ++i) {
        // A null background picture gives a zero-sized button, which takes no room in the row.
        platform::Size size = arrBgImgs[i] ? arrBgImgs[i]->size() : platform::Size{};
        auto button = std::make_shared<platform::Button>(platform::Rect(x, top, size.width, size.height));
        // Button 2 gets tag 1230002; setSelectIndex and getSelectIndex subtract the base again to
        // recover the index.
        button->setTag(kButtonTagBase + static_cast<int>(i));
        button->addTarget(platform::ControlEvent::TouchUpInside,
                          [this](platform::Control& sender) { buttonTouch(static_cast<platform::Button&>(sender)); },
                          platform::Owner::of(shared_from_this()));
        if (auto* title = valueAt(arrTitles, i)) {
            button->setTitle(*title);
            button->titleLabel()->setFont(platform::Font::systemFont(kTitleSize));
            button->setTitleColor(platform::Color::white());
            button->setTitleColor(platform::Color::white(), platform::ControlState::Selected);
        }
        if (auto* image = valueAt(arrImgs, i)) button->setImage(*image);
        if (auto* image = valueAt(arrSelectImgs, i)) button->setImage(*image, platform::ControlState::Selected);
        // Always in range, since the loop runs over the background pictures.
        button->setBackgroundImage(arrBgImgs[i]);
        if (auto* image = valueAt(arrSelectBgImgs, i)) button->setBackgroundImage(*image, platform::ControlState::Selected);
        addSubview(button);
        _switchButtons.push_back(button);
        // Flooring keeps each x whole: from beginx 10 with widths of 40.5, the buttons start at
        // 10, 50 and 90.
        x = std::floor(x + size.width);
    }
    // When called through initWithDicData no delegate is set yet, so this first selection reaches
    // no listener.
    setSelectIndex(0);
}

void TopSwitch::buttonTouch(platform::Button& button)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    setSelectIndex(button.tag() - kButtonTagBase);
}

void TopSwitch::setSelectIndex(long index)
{
    // A missing index finds no button, and the cast also rejects any other subview that carries
    // the tag; either way nothing changes. Choosing the current button again returns early, so the
    // delegate hears only real changes.
    auto* found = dynamic_cast<platform::Button*>(viewWithTag(kButtonTagBase + static_cast<int>(index)));
    if (!found || found == _selectButton) return;
    if (_selectButton) _selectButton->setSelected(false);
    _selectButton = found;
    _selectButton->setSelected(true);
    if (auto listener = delegate()) listener->switchButtonTouch(this, index);
}

int TopSwitch::getSelectIndex() const
{
    // Turns the selected button's tag back into its index.
    return _selectButton ? _selectButton->tag() - kButtonTagBase : -1;
}
