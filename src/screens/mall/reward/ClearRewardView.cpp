/*
 * Builds the clear-monster reward message box: a centred panel with a message, a row of reward
 * pictures with amounts, a close button and a confirm button. initWithClearMonster sets the style
 * and the reward before initUI, because initUI builds this layout only for that style and reads
 * the reward. The amount row places its pictures left to right with a running x, then centres the
 * row and lays a stretched strip behind it. A registry entry builds a sample box with chips, a
 * potion and one power.
 */
#include "screens/mall/reward/ClearRewardView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/reward/RewardAmountLabel.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/Format.h"

#include <cmath>
#include "BaseFunction/BaseView/PopupClassRegistry.h"

namespace {
// Horizontal space between one amount label and the next picture.
constexpr float kGap = 20;
// The strip behind the amounts reaches this far past the row's first and last pictures.
constexpr float kAmountStripMargin = 8;
// Width of the strip image's end caps, which keep their size while the middle stretches.
constexpr float kAmountStripCap = 16;

// What clearing a monster gives back at most: chips, a heal potion and an element power.
std::shared_ptr<ClearRewardView> clearRewardOfEveryKind()
{
    auto reward = BaseReward::create();
    reward->setRewChip(3);
    reward->setRewPotion(1);
    reward->setRewPowers({0, 2, 0, 0, 0});
    return ClearRewardView::initWithClearMonster(reward);
}
}  // namespace

POPUP_CLASS_REGISTER_WITH(ClearRewardView, clearRewardOfEveryKind);

std::shared_ptr<ClearRewardView> ClearRewardView::initWithClearMonster(const std::shared_ptr<BaseReward>& reward)
{
    auto box = std::make_shared<ClearRewardView>();
    box->_popStyle = kClearRewardStyle;
    box->_clearReward = reward;
    box->initUI();
    // The text is set after initUI, which is what creates _labContent.
    box->_content = GameBase::getLocalString("ClearEndMonsterMsg");
    if (box->_labContent) box->_labContent->setText(box->_content);
    return box;
}

void ClearRewardView::initUI()
{
    PopMsgView::initUI();
    // Other styles keep the base PopMsgView layout untouched.
    if (_popStyle != kClearRewardStyle) return;
    imgViewBg = std::make_shared<platform::ImageView>(ImageService::load("pop_view_bg"));
    const auto size = imgViewBg->bounds().size;
    // Centres the panel; trunc keeps the origin whole, e.g. bounds 320 and panel 271 give 24.5,
    // then 24.
    const float left = std::trunc((bounds().width() - size.width) / 2);
    const float top = std::trunc((bounds().height() - size.height) / 2);
    imgViewBg->setFrame({left, top, size.width, size.height});
    addSubview(imgViewBg);

    _labContent = std::make_shared<platform::Label>(platform::Rect{left + 20, top + 8, 180, 65});
    _labContent->setTextAlignment(platform::TextAlignment::Center);
    _labContent->setNumberOfLines(0);
    _labContent->setTextColor(platform::Color::rgb(107, 55, 24));
    _labContent->setFont(UiEdition::font(12));
    addSubview(_labContent);
    buildAmountRow(top);

    // The buttons capture a weak pointer so their handlers don't keep the box alive; a press after
    // release does nothing.
    std::weak_ptr<ClearRewardView> weak = std::static_pointer_cast<ClearRewardView>(shared_from_this());
    _btnClose = CreateButton::bgButton({240, top, 26, 27}, platform::Owner::of(weak), [weak](platform::Control& sender) {
        if (auto self = weak.lock()) self->CloseButtonTouch(&sender);
    }, "pop_btn_close", {}, {});
    addSubview(_btnClose);
    _btnSure = CreateButton::popButton({left + (size.width - 87) / 2, top + 103}, platform::Owner::of(weak),
                                       [weak](platform::Control& sender) {
                                           if (auto self = weak.lock()) self->SureButtonTouch(&sender);
                                       },
                                       GameBase::getLocalString("btnSureText"));
    addSubview(_btnSure);
}

void ClearRewardView::buildAmountRow(float panelTop)
{
    // The amounts show only with the reward's five power entries.
    if (!_clearReward || _clearReward->rewPowers().size() != 5) return;
    auto row = std::make_shared<platform::View>();
    float x = 0;
    // Adds a picture with its amount label just right of it, then moves x to the label's right
    // edge for the next item.
    auto addAmount = [&](const std::shared_ptr<platform::ImageView>& picture, int32_t amount, float labelGap) {
        row->addSubview(picture);
        auto label = makeRewardAmountLabel(amount, {picture->frame().maxX() + labelGap, 10});
        row->addSubview(label);
        x = label->frame().maxX();
    };
    if (_clearReward->rewChip() >= 1) {
        auto chip = std::make_shared<platform::ImageView>(platform::Rect{0, 9, 24, 22});
        chip->setImage(ImageService::load("energy_7"));
        addAmount(chip, _clearReward->rewChip(), 0);
    }
    if (_clearReward->rewPotion() >= 1) {
        // The gap goes in only when something was placed before.
        if (x > 0) x += kGap;
        auto image = ImageService::load("product2");
        // Scales the potion picture to 26 high and keeps its aspect: a 40x52 image gives
        // trunc(26*40/52) = 20 wide. A missing or zero-height image falls back to 26.
        const float width = image && image->size().height > 0 ? std::trunc(26 * image->size().width / image->size().height) : 26;
        auto potion = std::make_shared<platform::ImageView>(platform::Rect{x, 9, width, 26});
        potion->setImage(image);
        addAmount(potion, _clearReward->rewPotion(), 0);
    }
    const auto& powers = _clearReward->rewPowers();
    for (size_t index = 0; index < powers.size(); ++index) {
        // Zero or negative powers are skipped; picture names count from 1, so entry 1 loads
        // power_icon2.
        if (powers[index] <= 0) continue;
        if (x > 0) x += kGap;
        auto power = std::make_shared<platform::ImageView>(ImageService::load(platform::format("power_icon%d", {static_cast<int>(index) + 1})));
        const auto size = power->bounds().size;
        power->setFrame({x, 11, size.width, size.height});
        addAmount(power, powers[index], 1);
    }
    // x is now the row's full width, so this centres the row; with nothing shown x is 0 and the
    // row is empty.
    row->setFrame({(bounds().width() - x) / 2, panelTop + 53, x, 45});
    // White amounts in their red outline read on a mid tone, not on the cream panel.
    if (auto strip = x > 0 ? ImageService::load("pop_reward_strip") : nullptr) {
        auto stripView = std::make_shared<platform::ImageView>(strip->stretchable(kAmountStripCap, 0));
        // The strip reaches kAmountStripMargin past each end of the row, so a 100-wide row gets a
        // 116-wide strip starting 8 to its left.
        stripView->setFrame({row->frame().x() - kAmountStripMargin, row->frame().y() + 4, x + 2 * kAmountStripMargin, strip->size().height});
        addSubview(stripView);
    }
    amountRow_ = row;
    addSubview(row);
}

void ClearRewardView::CloseButtonTouch(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClear);
    closeWithAnimal();
}

void ClearRewardView::playSureSound()
{
    SoundEngine::shareInstance()->playSound(SoundId::kClear);
}
