#include "engine/core/Transform.h"
