#include "engine/render/Material.h"
