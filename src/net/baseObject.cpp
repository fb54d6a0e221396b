#include "net/baseObject.h"

VORLITH_PROPERTIES(baseObject)
{
    table.add("status", &baseObject::status);
    table.add("desc", &baseObject::desc);
}
