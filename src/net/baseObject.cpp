#include "net/baseObject.h"

#include "Utitily/VorlithPropertyTable.h"

// Registers status and desc under the same names.
VORLITH_PROPERTIES(baseObject)
{
    table.add("status", &baseObject::status);
    table.add("desc", &baseObject::desc);
}
