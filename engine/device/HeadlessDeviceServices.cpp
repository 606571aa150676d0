#include "engine/device/HeadlessDeviceServices.h"
