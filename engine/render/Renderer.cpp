#include "engine/render/Renderer.h"
