/*
 * Resets an effect item: number notify on, sound -1, no delay, plays or children.
 */
#include "model/battle/EffectItem.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/EffectTaget.h"

VORLITH_PROPERTIES(EffectItem) {}

void EffectItem::init()
{
    GameBase::init();
    isSendNumberNotify = true;
    soundType = -1;
    delay = 0;
    playCount = 0;
    itemArray.clear();
}
