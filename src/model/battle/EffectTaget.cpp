/*
 * Empties the place's weak references to its views and object.
 */
#include "model/battle/EffectTaget.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(EffectTaget) {}

void EffectTaget::clearObject()
{
    sourceObject.reset();
    tagetView.reset();
    missTagetView.reset();
}
