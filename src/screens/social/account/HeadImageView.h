#pragma once

#include "platform/ui/ImageView.h"

#include <functional>
#include <memory>
#include <string>

class BHHead;

// Shows a player's head: a head sold by the server by its image address, any other head as the
// monster picture coded in its identifier (monster × 3 + level index). Callers style the view.
//
// The monster and address pictures come from the monster head view of the lab screens; until it is
// plugged in (showMonsterHead / showWebHead), the default picture stands in.
class HeadImageView : public platform::ImageView {
public:
    using platform::ImageView::ImageView;

    struct MonsterAsk {
        int32_t monsterId = 0;
        int32_t levelIndex = 0;
    };
    // The lab's monster head view plugs these in; empty hooks show the default picture.
    static std::function<void(HeadImageView&, MonsterAsk, const platform::ImagePtr& defaultImage)>& showMonsterHead();
    static std::function<void(HeadImageView&, const std::string& url, const platform::ImagePtr& defaultImage)>& showWebHead();

    void setupWithHead(const std::shared_ptr<BHHead>& head, const platform::ImagePtr& defaultImage);

    // What the view asked for last: an address for a server head, else a monster.
    const std::string& requestedUrl() const { return requestedUrl_; }
    MonsterAsk requestedMonster() const { return requestedMonster_; }

private:
    std::string requestedUrl_;
    MonsterAsk requestedMonster_;
};
