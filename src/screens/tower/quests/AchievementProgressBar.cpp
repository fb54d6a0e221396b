/*
 * Builds a bar from a track image, a stretchable fill laid over it and a stroked label across the
 * track. initWithFrame makes and builds it. setupWithProgress must come after buildView, because
 * it reads the track's frame and then resizes the fill.
 */
#include "screens/tower/quests/AchievementProgressBar.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"

#include <algorithm>

std::shared_ptr<AchievementProgressBar> AchievementProgressBar::initWithFrame(platform::Rect frame)
{
    auto bar = std::make_shared<AchievementProgressBar>(frame);
    bar->buildView();
    return bar;
}

void AchievementProgressBar::buildView()
{
    auto track = ImageService::load("ach_progress_bg");
    const platform::Size trackSize = track ? track->size() : platform::Size{};
    backgroudView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, trackSize});
    backgroudView->setImage(track);
    addSubview(backgroudView);
    auto fillImage = ImageService::load("ach_progress_track");
    // The first fill is 8 points wide when the track is wider than 12; otherwise it is the track
    // width less the 4-point inset.
    const float fillWidth = trackSize.width > 12 ? 8 : trackSize.width - 4;
    trunkView = std::make_shared<platform::ImageView>(platform::Rect{2, 1, fillWidth, bounds().height() - 3});
    trunkView->setImage(fillImage ? fillImage->stretchable(5, 0) : nullptr);
    addSubview(trunkView);
    lblText = CreateLable::CreateStrokeLable(backgroudView->bounds(), platform::Color::white(), 8, platform::Color::rgb(62, 91, 17), 1,
                                             "", false, platform::TextAlignment::Center);
    lblText->setFont(platform::Font(UiEdition::isEnVersion() ? UiEdition::kEnglishFont : UiEdition::kTrebuchet, 8));
    addSubview(lblText);
}

void AchievementProgressBar::setupWithProgress(int total, int value)
{
    const float trackWidth = backgroudView->frame().width();
    // A zero or negative total gives a full track. Example: total 10, value 3 and a 100-point
    // track give reached 30.
    const float reached = total > 0 ? static_cast<float>(value) * trackWidth / static_cast<float>(total) : trackWidth;
    // Clamped to at least 12 and at most the track width (or 12 if the track is narrower), so
    // after the 4-point inset the fill is 8 to track width minus 4. In the example, 30 becomes a
    // 26-point fill.
    const float width = std::min(std::max(reached, 12.0f), std::max(trackWidth, 12.0f));
    trunkView->setFrame({2, 1, width - 4, bounds().height() - 3});
    lblText->setText(platform::format("%d/%d", {value, total}));
}
