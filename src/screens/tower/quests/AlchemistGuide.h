#pragma once

#include "BaseFunction/BaseView/InfoViewDelegate.h"

#include <memory>

class NPCSpeakerView;

// The guide character's word on the first recipe, followed by the alchemy tutorial once the
// player has closed it.
class AlchemistGuide : public InfoViewDelegate, public std::enable_shared_from_this<AlchemistGuide> {
public:
    static std::shared_ptr<AlchemistGuide> init();

    void showView();
    void onInfoViewClosed() override;

    const std::shared_ptr<NPCSpeakerView>& speaker() const { return _speaker; }

private:
    std::shared_ptr<NPCSpeakerView> _speaker;
    // The speaker holds its delegate weakly: the guide keeps itself until the speaker has closed,
    // so the tutorial still follows when the opener lets go of it.
    std::shared_ptr<AlchemistGuide> _keepAlive;
};
