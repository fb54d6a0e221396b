/*
 * Builds and fills one row of the achievement list. initWithFrame constructs the cell and then
 * runs buildView, which places fixed-position subviews. setupWidthAchievement binds a
 * BHAchievement, lights the stars, unhides the reward controls and calls refreshUI. refreshUI
 * picks one of three states: a reached star whose reward button stays visible, the next star to
 * work for, or the completed mark. btnRewardClick calls reward() on the model and then reruns
 * refreshUI so the row moves to its next state.
 */
#include "screens/tower/quests/AchievementItem.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/world/quest/BHAchievement.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/tower/quests/AchievementProgressBar.h"

namespace {
const platform::Color kTextColor = platform::Color::rgb(77, 68, 61);

// The view takes the image's own size. If the image fails to load, the view has zero size.
std::shared_ptr<platform::ImageView> achievementImageAt(platform::Point origin, const char* sizeName)
{
    auto image = ImageService::load(sizeName);
    auto view = std::make_shared<platform::ImageView>(platform::Rect{origin, image ? image->size() : platform::Size{}});
    view->setImage(image);
    return view;
}

std::shared_ptr<platform::Label> label(platform::Rect frame, platform::Color color, const platform::Font& font)
{
    auto made = std::make_shared<platform::Label>(frame);
    made->setBackgroundColor(platform::Color::clear());
    made->setTextColor(color);
    made->setFont(font);
    return made;
}

struct StarRow {
    int32_t reqNum, rewExp, rewCrystal;
    std::string text;
};

// Star 1 and star 2 map to their own fields. Any other value, including 0 or anything above 3,
// falls through to the third-star fields.
StarRow starRow(const BHAchievement& achievement, int star)
{
    switch (star) {
    case 1: return {achievement.reqNum1, achievement.rewExp1, achievement.rewCrystal1, achievement.description1()};
    case 2: return {achievement.reqNum2, achievement.rewExp2, achievement.rewCrystal2, achievement.description2()};
    default: return {achievement.reqNum3, achievement.rewExp3, achievement.rewCrystal3, achievement.description3()};
    }
}
}  // namespace

std::shared_ptr<AchievementItem> AchievementItem::initWithFrame(platform::Rect frame)
{
    auto row = std::make_shared<AchievementItem>(frame);
    row->buildView();
    return row;
}

void AchievementItem::buildView()
{
    const float width = bounds().width();
    auto backgroundImage = ImageService::load("ach_pop_background");
    auto background = std::make_shared<platform::ImageView>(bounds());
    background->setImage(backgroundImage ? backgroundImage->stretchable(15, 15) : nullptr);
    addSubview(background);
    // The stars are added to the flag, so their origins are relative to the flag at (15, -2), not
    // to the cell.
    auto flag = achievementImageAt({15, -2}, "ach_flag");
    addSubview(flag);
    // All three stars start with the unlit images; setupWidthAchievement swaps in the lit ones.
    star1 = achievementImageAt({6, 21}, "ach_list_small_star1");
    star2 = achievementImageAt({19, 16}, "ach_list_big_star1");
    star3 = achievementImageAt({38, 21}, "ach_list_small_star1");
    for (auto& star : {star1, star2, star3}) flag->addSubview(star);

    lblTitle = label({84, 12, 120, 18}, platform::Color::black(), UiEdition::font(12, 12));
    addSubview(lblTitle);
    lblDescription = std::make_shared<UIVAlignmentLabel>(platform::Rect{84, 30, 178, 30});
    lblDescription->setVerticalAlignment(0);
    lblDescription->setNumberOfLines(0);
    lblDescription->setBackgroundColor(platform::Color::clear());
    lblDescription->setTextColor(kTextColor);
    lblDescription->setFont(UiEdition::font(10));
    addSubview(lblDescription);
    progressBar = AchievementProgressBar::initWithFrame({width - 94, 16, 86, 11});
    addSubview(progressBar);
    lblRewExp = label({84, 56, 52, 15}, kTextColor, UiEdition::font(10, 10, UiEdition::kTrebuchet));
    addSubview(lblRewExp);
    lblRewCrystal = label({120, 56, 25, 15}, kTextColor, UiEdition::font(10, 10, UiEdition::kTrebuchet));
    lblRewCrystal->setTextAlignment(platform::TextAlignment::Right);
    addSubview(lblRewCrystal);
    crystalIcon = achievementImageAt({147, 52}, "crystal_element_icon");
    addSubview(crystalIcon);
    // weak_from_this is empty unless the cell is already owned by a shared_ptr. initWithFrame
    // ensures this by calling buildView only after make_shared.
    btnReward = CreateButton::popButtonWithFrame({width - 68, 48, 60, 28}, platform::Owner::of(weak_from_this()),
                                                 [this](platform::Control& sender) { btnRewardClick(&sender); },
                                                 GameBase::getLocalString("getAchievementReward"));
    // The font is replaced only when the subview under kTitleTag really is a Label.
    if (auto* title = dynamic_cast<platform::Label*>(btnReward->viewWithTag(CreateButton::kTitleTag))) title->setFont(UiEdition::font(11));
    addSubview(btnReward);

    const platform::Font rewardedFont = UiEdition::font(14);
    const std::string rewardedText = GameBase::getLocalString("achievementRewarded");
    const platform::Size textSize = TextMeasure::getTextSize(rewardedText, rewardedFont);
    // Sized to its text, with its right edge and top aligned to the reward button. It stays hidden
    // until refreshUI reuses it for the completed text.
    lblRewarded = std::make_shared<UIVAlignmentLabel>(
        platform::Rect{btnReward->frame().maxX() - textSize.width, btnReward->frame().y(), textSize.width, textSize.height});
    lblRewarded->setVerticalAlignment(1);
    lblRewarded->setTextAlignment(platform::TextAlignment::Center);
    lblRewarded->setTextColor(kTextColor);
    lblRewarded->setFont(rewardedFont);
    lblRewarded->setText(rewardedText);
    lblRewarded->setHidden(true);
    addSubview(lblRewarded);
}

void AchievementItem::setupWidthAchievement(std::shared_ptr<BHAchievement> newAchievement)
{
    achievement = std::move(newAchievement);
    if (!achievement) return;
    // For example, 2 stars lights the first two images and leaves the third unlit; only exactly 3
    // lights the third.
    const int stars = achievement->stars();
    star1->setImage(ImageService::load(stars >= 1 ? "ach_list_small_star" : "ach_list_small_star1"));
    star2->setImage(ImageService::load(stars >= 2 ? "ach_list_big_star" : "ach_list_big_star1"));
    star3->setImage(ImageService::load(stars == 3 ? "ach_list_small_star" : "ach_list_small_star1"));
    lblTitle->setText(achievement->title());
    // Cells are reused, and a previous completed row hid these controls, so they are shown again
    // before refreshUI decides what to hide.
    for (auto* shown : {static_cast<platform::View*>(btnReward.get()), static_cast<platform::View*>(progressBar.get()),
                        static_cast<platform::View*>(crystalIcon.get()), static_cast<platform::View*>(lblRewExp.get()),
                        static_cast<platform::View*>(lblRewCrystal.get())})
        shown->setHidden(false);
    lblRewarded->setHidden(true);
    refreshUI();
}

void AchievementItem::showStar(int star)
{
    // This dereferences achievement; both callers reach here only after checking it is non-null.
    const StarRow row = starRow(*achievement, star);
    lblDescription->setText(row.text);
    lblRewExp->setText(platform::format(GameBase::getLocalString("achievementExp"), {row.rewExp}));
    lblRewCrystal->setText(platform::format("%d", {row.rewCrystal}));
    progressBar->setupWithProgress(row.reqNum, achievement->progress());
}

void AchievementItem::refreshUI()
{
    if (!achievement) return;
    const int stars = achievement->stars();
    // When hasReward() is false and at least one star is reached, the button stays visible and the
    // reached star's text and rewards are shown. Otherwise the button is hidden and the next star
    // is shown. For example, 0 stars shows star 1, and 2 stars with hasReward() true shows star 3.
    if (!achievement->hasReward() && stars >= 1) {
        showStar(stars);
        return;
    }
    btnReward->setHidden(true);
    if (stars < 3) {
        showStar(stars + 1);
        return;
    }
    lblDescription->setText(achievement->description3());
    for (auto* hidden : {static_cast<platform::View*>(progressBar.get()), static_cast<platform::View*>(crystalIcon.get()),
                         static_cast<platform::View*>(lblRewExp.get()), static_cast<platform::View*>(lblRewCrystal.get())})
        hidden->setHidden(true);
    const std::string completed = GameBase::getLocalString("achievementCompleted");
    lblRewarded->setText(completed);
    // The label is resized to the completed text while keeping its right edge. For example, a maxX
    // of 270 and a text width of 60 gives x = 210.
    const float width = TextMeasure::getTextSize(completed, lblRewarded->font()).width;
    const auto frame = lblRewarded->frame();
    lblRewarded->setFrame({frame.maxX() - width, frame.y(), width, frame.height()});
    lblRewarded->setHidden(false);
}

void AchievementItem::btnRewardClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(kRewardSound);
    // With no achievement the model is left alone, and refreshUI then returns at once.
    if (achievement) achievement->reward();
    refreshUI();
}
