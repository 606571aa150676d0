#include "engine/core/Time.h"
