/*
 * Draws one daily quest as a card and hands reward clicks to a delegate. buildView lays out the
 * fixed subviews once. setup fills them for a quest and can be called again when the cell is
 * reused; it first hides the reward item, so no earlier quest's item lingers. The single reward
 * item is crystals when there are any, otherwise the last potion with a positive count.
 */
#include "screens/social/daily/DailyQuestCollectionViewCell.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/world/quest/DailyQuest.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"
#include "screens/tower/quests/AchievementProgressBar.h"

#include <charconv>

namespace {
// Text colour of the description, experience and reward count.
const platform::Color kBrown = platform::Color::rgb(77, 68, 61);
// The potion list's positions and their pictures.
const char* const kPotionImages[] = {"product2", "product5", "product6", "product13", "product15", "product16", "endless_key"};

}  // namespace

std::shared_ptr<DailyQuestCollectionViewCell> DailyQuestCollectionViewCell::initWithFrame(platform::Rect frame)
{
    // buildView needs shared_from_this for the button's owner, so it runs after make_shared.
    auto cell = std::make_shared<DailyQuestCollectionViewCell>(frame);
    cell->buildView();
    return cell;
}

void DailyQuestCollectionViewCell::buildView()
{
    float w = bounds().size.width;
    auto background = std::make_shared<platform::ImageView>(bounds());
    background->setImage(ImageService::loadStretchable("ach_pop_background", 15, 15));
    addSubview(background);
    _lblTitle = SocialStyle::label({15, 12, 120, 18}, platform::Color::black(), UiEdition::font(12, 12));
    addSubview(_lblTitle);
    _lblDescription = std::make_shared<UIVAlignmentLabel>(platform::Rect{15, 30, 178, 30});
    _lblDescription->setTextColor(kBrown);
    _lblDescription->setFont(UiEdition::font(10));
    _lblDescription->setVerticalAlignment(0);
    _lblDescription->setNumberOfLines(0);
    addSubview(_lblDescription);
    // The bar hugs the right edge: x w-94 plus width 86 leaves an 8-point margin.
    _progressBar = AchievementProgressBar::initWithFrame({w - 94, 16, 86, 11});
    addSubview(_progressBar);
    platform::Font small = UiEdition::font(10, 10, UiEdition::kTrebuchet);
    _lblRewExp = SocialStyle::label({15, 56, 52, 15}, kBrown, small);
    addSubview(_lblRewExp);
    // Right-aligned, so a count such as "12x" ends next to the icon at x 88.
    _lblRewCrystal = SocialStyle::label({61, 56, 25, 15}, kBrown, small);
    _lblRewCrystal->setTextAlignment(platform::TextAlignment::Right);
    _lblRewCrystal->setHidden(true);
    addSubview(_lblRewCrystal);
    _crystalIcon = SocialStyle::imageAt("crystal_element_icon", {88, 52});
    _crystalIcon->setHidden(true);
    addSubview(_crystalIcon);
    // The button sits 8 points from the right edge, like the progress bar.
    _btnReward = CreateButton::popButtonWithFrame({w - 68, 48, 60, 28}, platform::Owner::of(shared_from_this()),
                                                  [this](platform::Control&) { btnRewardClick(); },
                                                  SocialStyle::text("getAchievementReward"));
    SocialStyle::styleTitle(*_btnReward, UiEdition::font(11));
    addSubview(_btnReward);
}

void DailyQuestCollectionViewCell::showRewItem(int32_t count, const std::string& imageKey)
{
    _lblRewCrystal->setHidden(false);
    _crystalIcon->setHidden(false);
    // A count of 3 reads "3x".
    _lblRewCrystal->setText(platform::format("%dx", {count}));
    auto picture = SocialStyle::image(imageKey);
    _crystalIcon->setImage(picture);
    // The icon takes the picture's own size at its fixed origin; a missing picture keeps the
    // previous frame.
    if (picture) _crystalIcon->setFrame({_crystalIcon->frame().origin, picture->size()});
    _rewardImageKey = imageKey;
}

int32_t DailyQuestCollectionViewCell::getIntFromStringArray(const std::vector<std::string>& array, size_t index)
{
    // A missing position gives 0, which setup treats as no reward. So does text that does not
    // start with a digit or minus sign: " 5" and "+5" give 0. "12abc" gives 12, because from_chars
    // stops at the first non-digit.
    if (index >= array.size()) return 0;
    const std::string& text = array[index];
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

void DailyQuestCollectionViewCell::setup(const std::shared_ptr<DailyQuest>& quest)
{
    _quest = quest;
    // A null quest is stored, but the labels keep what they showed before.
    if (!quest) return;
    _lblTitle->setText(quest->questName);
    _lblDescription->setText(quest->questDesc);
    _lblRewExp->setText(platform::format(SocialStyle::text("achievementExp"), {quest->exp}));
    // Reset before choosing, so a reused cell whose quest has no item shows none.
    _lblRewCrystal->setHidden(true);
    _crystalIcon->setHidden(true);
    _rewardImageKey.clear();
    // Crystals win over potions: with 5 crystals and potions "0,2", the item is 5x crystal.
    if (quest->crystals >= 1) {
        showRewItem(quest->crystals, "crystal_element_icon");
    } else if (quest->potions) {
        auto counts = SocialStyle::splitComma(*quest->potions);
        // The slot holds one item: the last positive position wins.
        for (size_t position = 0; position < std::size(kPotionImages); ++position) {
            // With potions "0,3,0,1", positions 1 and 3 are positive, so product13 at 1x replaces
            // product5 at 3x. Values beyond the seventh position are ignored.
            int32_t count = getIntFromStringArray(counts, position);
            if (count >= 1) showRewItem(count, kPotionImages[position]);
        }
    }
    _progressBar->setupWithProgress(quest->need, quest->progress);
    // Shown only for a completed quest whose reward is not taken; the same test lights the corner
    // panel's account mark.
    _btnReward->setHidden(!(quest->isCompleted() && !quest->hasReward));
}

void DailyQuestCollectionViewCell::btnRewardClick()
{
    SocialStyle::playSound(6);
    // The delegate is held weakly; if it is gone, the click only plays the sound. The quest passed
    // on is null when setup was given null.
    if (auto d = delegate.lock()) d->onRewardClick(_quest);
}
