/*
 * Shows a speaker with one line and acts as its delegate; when the speaker closes, it opens the
 * alchemy tutorial group if that group exists. showView must run for the guide to outlive its
 * opener.
 */
#include "screens/tower/quests/AlchemistGuide.h"

#include "model/world/tutorial/TutorialOption.h"
#include "screens/tower/quests/NPCSpeakerView.h"
#include "screens/tower/quests/TutorialView.h"

std::shared_ptr<AlchemistGuide> AlchemistGuide::init()
{
    auto guide = std::make_shared<AlchemistGuide>();
    guide->_speaker = NPCSpeakerView::init();
    guide->_speaker->setDelegate(guide);
    guide->_speaker->setupWithSentences({"主人获得了一个配方，现在来试试制作图鉴吧"});
    return guide;
}

void AlchemistGuide::showView()
{
    _keepAlive = shared_from_this();
    _speaker->showView();
}

void AlchemistGuide::onInfoViewClosed()
{
    // Moving the self-reference into a local releases it only when this method returns, not while
    // it runs.
    auto self = std::move(_keepAlive);
    if (auto group = TutorialOption::getTutorialGroup("AlchemistTutorial")) TutorialView::init()->enterTutorial(*group);
}
