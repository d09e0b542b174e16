#pragma once

// What a record header needs to describe itself to the serializer (see ClassDescription.h).
#include "persistence/Array.h"
#include "persistence/ClassDescription.h"
#include "persistence/FieldContext.h"
#include "persistence/TypeOf.h"
