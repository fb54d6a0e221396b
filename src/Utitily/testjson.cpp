#include "Utitily/testjson.h"

VORLITH_PROPERTIES(testjson)
{
    table.add("desc", &testjson::desc);
    table.add("status", &testjson::status);
}
