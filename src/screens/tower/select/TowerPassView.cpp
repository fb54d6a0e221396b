/*
 * Shows the picture of the tower just passed, pulsed in over a black ground, and closes the popup
 * by itself after kCloseDelayMs. Which tower's picture is loaded depends on the tower type: type 3
 * reads the nightmare tower id, and every other type reads the normal tower id.
 */
#include "screens/tower/select/TowerPassView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ImageView.h"

POPUP_CLASS_REGISTER(TowerPassView);

void TowerPassView::initUI()
{
    PopViewBase::initUI();
    setBackgroundColor(platform::Color::black());
    auto gameData = GameData::shareInstance();
    const int progressTower = gameData->towerType == 3 ? gameData->getNightmareTowerId() : gameData->getTowerId();
    // The picture is numbered one below the progress id, so a progress id of 4 loads tower_pass_3.
    auto image = ImageService::load(platform::format("tower_pass_%d", {progressTower - 1}));
    auto picture = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, image ? image->size() : platform::Size{}});
    picture->setImage(image);
    addSubview(picture);
    AnimationHelper::animateAdorn(picture, 0.8f, 1.0f, 1.0f);
    // The timer holds only a weak pointer, so a popup that is already freed when the delay ends is
    // skipped.
    std::weak_ptr<TowerPassView> weak = std::static_pointer_cast<TowerPassView>(shared_from_this());
    platform::RunLoop::main().after(kCloseDelayMs, [weak] {
        if (auto self = weak.lock()) self->closeWithAnimal();
    });
}
