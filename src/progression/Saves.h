#pragma once

#include "persistence/SaveSlot.h"
#include "persistence/SaveSlotFiles.h"
#include "progression/SaveLoadController.h"
#include "progression/SavedWorldLoader.h"
#include "progression/WorldSnapshot.h"
