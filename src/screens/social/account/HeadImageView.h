#pragma once

#include "screens/lab/monster/MonsterHeaderView.h"

#include <memory>

class BHHead;

// Shows a player's head: a head sold by the server by its image address, any other head as the
// monster picture coded in its identifier (monster × 3 + level index). Callers style the view.
class HeadImageView : public MonsterHeaderView {
public:
    using MonsterHeaderView::MonsterHeaderView;

    void setupWithHead(const std::shared_ptr<BHHead>& head, const platform::ImagePtr& defaultImage);
};
