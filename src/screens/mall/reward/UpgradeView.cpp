/*
 * Shows the level-up popup by reusing the reward popup. It passes the reward with a fixed icon and
 * a top offset, then swaps the icon's background for a larger one. It lays the player's level over
 * the icon and a caption with the per-level HP bonus below it. It plays a sound when shown. On
 * destruction it clears the player data's isUpgradeShow flag, found through the weak reference
 * taken in initUI.
 */
#include "screens/mall/reward/UpgradeView.h"

#include "BaseFunction/BaseView/label/UiEdition.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/Format.h"

#include <cmath>
#include "BaseFunction/BaseView/PopupClassRegistry.h"

// Builds the popup with an empty reward so the registry can create it without a real level-up.
POPUP_CLASS_REGISTER_WITH(UpgradeView, [] {
    auto popup = PopViewBase::create<UpgradeView>();
    popup->setupWithReward(BaseReward::create());
    return popup;
});

namespace {
constexpr int kLevelUpSound = 9;

// Shared builder for the three outlined labels: white or coloured text with a black stroke of the
// given width.
std::shared_ptr<UIStrokeLabel> outlined(platform::Rect frame, const std::string& text, const platform::Font& font, platform::Color color,
                                        double stroke, platform::TextAlignment alignment)
{
    auto label = std::make_shared<UIStrokeLabel>(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setStrokeColor(platform::Color::black(), stroke);
    label->setTextAlignment(alignment);
    return label;
}
}  // namespace

UpgradeView::~UpgradeView()
{
    // The flag is cleared only while the data object still lives; if it is gone, the destructor
    // touches nothing.
    if (auto extend = dataExtend_.lock()) extend->isUpgradeShow = false;
}

void UpgradeView::initUI()
{
    RewardView::initUI();
    // Taken after the base setup; a weak reference, so the popup never keeps the player data
    // alive.
    dataExtend_ = GameData::extendInstance();
}

void UpgradeView::setupWithReward(const std::shared_ptr<BaseReward>& reward)
{
    // The offset of 60 moves the reward's content down to make room for the caption row added
    // below the icon.
    RewardView::setupWithReward(std::static_pointer_cast<GameReward>(reward), ImageService::load("upgrade_icon"), 60);

    auto background = std::make_shared<platform::ImageView>(ImageService::load("upgrade_icon_bg"));
    const auto backgroundSize = background->bounds().size;
    // Placed at (13, -13) in the icon area, so the larger background reaches past the icon's top
    // edge.
    background->setFrame({13, -13, backgroundSize.width, backgroundSize.height});
    // Inserted below the old background before that is removed, so the stacking order above it is
    // kept; the field then points to the new image so later code uses it.
    _iconView->insertSubviewBelow(background, _iconBgView.get());
    _iconBgView->removeFromSuperview();
    _iconBgView = background;

    const auto iconSize = _iconImgView->bounds().size;
    // Centred vertically in the icon: with an icon 100 high the 26-point label starts at y = 37.
    levelLabel_ = outlined({0, (iconSize.height - 26) / 2, iconSize.width, 26},
                           platform::format("Lv.%d", {GameData::shareInstance()->getLevel()}),
                           UiEdition::font(28, 28, UiEdition::kTrebuchet), platform::Color::white(), 3, platform::TextAlignment::Center);
    _iconImgView->addSubview(levelLabel_);

    // The caption row sits 20 points under the icon's bottom at 46 + height: an icon 100 high
    // gives y = 166.
    const float y = std::trunc(46 + iconSize.height + 20);
    captionLabel_ = outlined({90, y, 100, 24}, GameBase::getLocalString("LvRewardText"), UiEdition::font(20), platform::Color::white(), 2,
                             platform::TextAlignment::Left);
    // Our face runs wider than the one the caption's width was chosen for: it shrinks to fit.
    captionLabel_->setAdjustsFontSizeToFitWidth(true);
    _iconView->addSubview(captionLabel_);
    // The bonus starts further right in the English build to clear the longer caption; "+%d%%"
    // turns a reward of 5 into "+5%".
    bonusLabel_ = outlined({UiEdition::isEnVersion() ? 190.f : 175.f, y, 100, 24},
                           platform::format("+%d%%", {GameInfo::configInstance()->userLevelHpReward}),
                           UiEdition::font(20, 20, UiEdition::kTrebuchet), platform::Color::rgb(253, 77, 0), 2, platform::TextAlignment::Left);
    _iconView->addSubview(bonusLabel_);
}

void UpgradeView::showView()
{
    RewardView::showView();
    // The sound is played after the base show has started the popup.
    SoundEngine::shareInstance()->playSound(kLevelUpSound);
}
