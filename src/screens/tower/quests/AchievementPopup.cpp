/*
 * A slide-in banner announcing a newly reached achievement star, queued so that only one banner is
 * on screen at a time. setupWithAchievement must run first: it builds the banner just past the
 * right screen edge, stores its size and appends it to the shared pending list. show slides it in
 * only when no banner is current. When the slide ends, fillStar lights the new star after
 * kFillDelayMs and sheduleClose waits kRestMs. close then slides the banner out, removes it from
 * the queue and shows the next pending banner.
 */
#include "screens/tower/quests/AchievementPopup.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/world/quest/BHAchievement.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <vector>

namespace {
// The banners from their set-up until they have left, and the one on screen; one list per process.
struct BannerQueue {
    std::vector<std::shared_ptr<AchievementPopup>> pending;
    std::shared_ptr<AchievementPopup> current;
};

// A single queue obtained from SharedInstance, shared by every banner.
BannerQueue& queue() { return *platform::SharedInstance<BannerQueue>::get(); }

std::shared_ptr<platform::ImageView> starView(platform::Point origin, const std::string& emptyName, bool reached,
                                              const std::string& reachedName)
{
    auto empty = ImageService::load(emptyName);
    // The frame comes from the empty image, so a lit star occupies the same box as an empty one.
    auto view = std::make_shared<platform::ImageView>(platform::Rect{origin, empty ? empty->size() : platform::Size{}});
    view->setImage(reached ? ImageService::load(reachedName) : empty);
    return view;
}
}  // namespace

std::shared_ptr<AchievementPopup> AchievementPopup::init()
{
    return std::make_shared<AchievementPopup>();
}

std::shared_ptr<AchievementPopup> AchievementPopup::current()
{
    return queue().current;
}

size_t AchievementPopup::pendingCount()
{
    return queue().pending.size();
}

void AchievementPopup::setupWithAchievement(std::shared_ptr<BHAchievement> newAchievement)
{
    achievement = std::move(newAchievement);
    // A null achievement counts as 0 stars, which leaves every star empty and the title blank.
    const int stars = achievement ? achievement->stars() : 0;
    auto background = ImageService::load("ach_pop_background");
    const platform::Size size = background ? background->size() : platform::Size{};
    width = size.width;
    height = size.height;
    const auto screen = platform::Screen::bounds();
    // x equal to the screen width places the banner just off the right edge. For example, a screen
    // height of 320 and a banner height of 80 give y = 150.
    setFrame({screen.width(), screen.height() - 90 - height, width, height});
    auto backgroundView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, size});
    backgroundView->setImage(background);
    addSubview(backgroundView);

    // The star just reached stays empty here; the fill shows it arriving.
    star1 = starView({24, -6}, "ach_empty_star_small", stars >= 2, "ach_star_small");
    addSubview(star1);
    star2 = starView({47, -15}, "ach_empty_star_big", stars == 3, "ach_star_big");
    addSubview(star2);
    star3 = starView({84, -6}, "ach_empty_star_small", false, "ach_star_small");
    addSubview(star3);

    auto title = CreateLable::CreateStrokeLable({0, 22, width, 21}, platform::Color::white(), 14, platform::Color::rgb(55, 49, 40), 1,
                                                achievement ? achievement->title() : "", false, platform::TextAlignment::Center);
    title->setFont(UiEdition::font(14));
    addSubview(title);

    // The pending list holds a strong reference, which keeps the banner alive until close removes
    // it.
    queue().pending.push_back(std::static_pointer_cast<AchievementPopup>(shared_from_this()));
}

void AchievementPopup::show()
{
    auto& banners = queue();
    // While another banner is current, this one waits in pending; the current banner's close shows
    // the next one.
    if (banners.current) return;
    auto self = std::static_pointer_cast<AchievementPopup>(shared_from_this());
    banners.current = self;
    ViewManager::shareInstance()->NavigationController()->view()->addSubview(self);
    const float restX = platform::Screen::bounds().width() - width;
    // Both lambdas capture self strongly, so the banner outlives its slide even after leaving the
    // queue.
    platform::View::animate(kSlideSeconds, [self, restX] { self->setFrame({restX, self->frame().y(), self->width, self->height}); },
                            [self](bool) {
                                self->fillStar();
                                self->sheduleClose();
                            });
}

void AchievementPopup::fillStar()
{
    std::weak_ptr<AchievementPopup> weak = std::static_pointer_cast<AchievementPopup>(shared_from_this());
    platform::RunLoop::main().after(kFillDelayMs, [weak] {
        if (auto self = weak.lock()) self->delayFillStar();
    });
}

void AchievementPopup::delayFillStar()
{
    const int stars = achievement ? achievement->stars() : 0;
    std::shared_ptr<platform::ImageView> filled;
    // Only the star matching the current count is lit and enlarged to 1.5×. The animation below
    // then returns every star to identity, so only that star visibly pops. With 0 stars nothing is
    // lit.
    if (stars == 1) (filled = star1)->setImage(ImageService::load("ach_star_small"));
    else if (stars == 2) (filled = star2)->setImage(ImageService::load("ach_star_big"));
    else if (stars == 3) (filled = star3)->setImage(ImageService::load("ach_star_small"));
    if (filled) filled->setTransform(platform::AffineTransform::scale(1.5f, 1.5f));
    auto stars123 = std::vector{star1, star2, star3};
    platform::View::animate(0.3, [stars123] {
        for (auto& star : stars123) star->setTransform(platform::AffineTransform::identity());
    });
}

void AchievementPopup::sheduleClose()
{
    std::weak_ptr<AchievementPopup> weak = std::static_pointer_cast<AchievementPopup>(shared_from_this());
    // If the banner has been released before the timer fires, close is skipped.
    platform::RunLoop::main().after(kRestMs, [weak] {
        if (auto self = weak.lock()) self->close();
    });
}

void AchievementPopup::close()
{
    auto self = std::static_pointer_cast<AchievementPopup>(shared_from_this());
    const float outX = platform::Screen::bounds().width();
    platform::View::animate(kSlideSeconds, [self, outX] { self->setFrame({outX, self->frame().y(), self->width, self->height}); },
                            [self](bool) {
                                self->removeFromSuperview();
                                auto& banners = queue();
                                // current is cleared only when it is this banner, so another
                                // banner's state is left alone.
                                if (banners.current == self) banners.current = nullptr;
                                std::erase(banners.pending, self);
                                // current was just cleared, so show on the new front is not
                                // blocked.
                                if (!banners.pending.empty()) banners.pending.front()->show();
                            });
}
