/*
 * Sets up the persistence fuzz target for FuzzWorld, passing SampleWorld() as its sample.
 */
#include "FuzzHarness.h"
#include "FuzzRecords.h"

REGOLITH_PERSISTENCE_FUZZ_TARGET_WITH_SAMPLE(regolith::fuzz::FuzzWorld, regolith::fuzz::SampleWorld())
