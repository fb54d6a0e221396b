/*
 * Keeps the one process-wide versus-popup maker, empty until an owner assigns it.
 */
#include "screens/tower/TowerSeams.h"

TowerSeams::VsViewMaker& TowerSeams::vsView()
{
    static VsViewMaker maker;
    return maker;
}
