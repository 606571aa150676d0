#include "engine/render/Camera.h"
