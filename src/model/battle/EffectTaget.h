#pragma once

#include <memory>

#include "model/GameBase.h"

// The screen place of one combatant: where its attacks start, where hits land and which views
// show it. The screen fills it when it builds the battle; the engine only passes it around.
class EffectTaget : public GameBase {
    VORLITH_CLASS(EffectTaget, GameBase)

    struct Point {
        double x = 0;
        double y = 0;
    };
    struct Rect {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    bool isValid = false;  // the place holds a monster
    bool isEnemy = false;
    // Views of the screen layer, opaque to the model. The screen owns them: a floor keeps its place
    // after its battle, and a view held from here would hold the floor in turn.
    std::weak_ptr<void> tagetView;
    std::weak_ptr<void> missTagetView;
    std::weak_ptr<Vorlith> sourceObject;  // the floor or slot of the place
    Point tagetStartCenter;
    Point tagetBeatenPoint;
    Rect tagetRect;
    Rect tagetPlayRect;

    // Drops the view and object references when the battle is released.
    void clearObject();
};
