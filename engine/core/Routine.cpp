#include "engine/core/Routine.h"
