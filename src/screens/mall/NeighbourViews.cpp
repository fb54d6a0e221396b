/*
 * Forwards each request to the hook another screen area plugged in, and falls back when the hook
 * is empty: no star view, false for back mode, no tip, and plain image views for the monster icon
 * and showcase.
 */
#include "screens/mall/NeighbourViews.h"

#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "model/monster/MonsterCard.h"
#include "platform/ui/ImageView.h"

std::shared_ptr<platform::View> NeighbourViews::starView(platform::Rect frame, int maxStars, int stars) const
{
    return makeStarView ? makeStarView(frame, maxStars, stars) : nullptr;
}

std::shared_ptr<platform::View> NeighbourViews::monsterIcon(const MonsterIconSpec& spec) const
{
    if (makeMonsterIcon) return makeMonsterIcon(spec);
    // Stand-in: the monster's head picture, face up.
    auto icon = std::make_shared<platform::ImageView>(spec.frame);
    // Without a card the icon keeps its frame but shows no picture.
    if (spec.card) icon->setImage(GameMonsterImage::getBoxImage(spec.card->monsterId, 0));
    return icon;
}

bool NeighbourViews::monsterIconIsBackMode(const platform::View& icon) const
{
    return isBackMode ? isBackMode(icon) : false;
}

void NeighbourViews::tutorialTip(platform::Rect highlighted, const std::string& text) const
{
    if (showTutorialTip) showTutorialTip(highlighted, text);
}

std::shared_ptr<platform::View> NeighbourViews::monsterShowcase(platform::Rect frame, int monsterId) const
{
    if (makeMonsterShowcase) return makeMonsterShowcase(frame, monsterId);
    // Stand-in: the monster's full picture, centred.
    auto view = std::make_shared<platform::ImageView>(frame);
    view->setImage(GameMonsterImage::getFullImage(monsterId, 0));
    // Centre mode keeps the picture in the middle of the frame.
    view->setContentMode(platform::ContentMode::Center);
    return view;
}
