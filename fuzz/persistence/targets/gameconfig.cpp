/*
 * Makes GameConfigData a fuzz target through the harness's persistence macro.
 */
#include "FuzzHarness.h"
#include "core/GameConfigDataFields.h"

REGOLITH_PERSISTENCE_FUZZ_TARGET(regolith::GameConfig::GameConfigData)
