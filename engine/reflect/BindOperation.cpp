#include "engine/reflect/BindOperation.h"
