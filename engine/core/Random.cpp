#include "engine/core/Random.h"
