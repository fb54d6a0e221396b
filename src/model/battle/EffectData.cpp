/*
 * Resets an effect set to its defaults, clearing its items after the base reset.
 */
#include "model/battle/EffectData.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"

VORLITH_PROPERTIES(EffectData) {}

void EffectData::init()
{
    GameBase::init();
    effectItems.clear();
}
