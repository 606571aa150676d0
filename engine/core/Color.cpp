#include "engine/core/Color.h"
