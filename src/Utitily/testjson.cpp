/*
 * Maps testjson's desc and status fields to dictionary keys of the same names.
 */
#include "Utitily/testjson.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(testjson)
{
    table.add("desc", &testjson::desc);
    table.add("status", &testjson::status);
}
