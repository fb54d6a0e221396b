/*
 * Registers the keys of one experience row and turns held experience into a whole percent of the
 * row's requirement.
 */
#include "model/static/GameExp.h"

#include "Utitily/VorlithPropertyTable.h"

#include <cmath>
#include <limits>

VORLITH_PROPERTIES(GameExp)
{
    table.add("expLevel", &GameExp::expLevel);
    table.add("reqExp", &GameExp::reqExp);
    table.add("maxEnergy", &GameExp::maxEnergy);
    table.add("rewTitleId", &GameExp::rewTitleId);
    table.add("rewToken", &GameExp::rewToken);
    table.add("rewPotion", &GameExp::rewPotion);
}

int32_t GameExp::getPercent(int32_t exp) const
{
    if (reqExp <= 0)
        return exp > 0 ? 100 : 0;
    // Float math: exp 150 of reqExp 200 gives 75.0, so 75 is returned.
    const float percent = static_cast<float>(exp) / static_cast<float>(reqExp) * 100.0f;
    // Experience beyond the requirement may exceed the 32-bit range as a percentage.
    if (percent >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    // Negative experience is clamped at the low end in the same way.
    if (percent <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    // Truncation goes toward zero, so 199 of 200 (99.5) gives 99, and -0.5 gives 0.
    return static_cast<int32_t>(std::trunc(percent));
}
