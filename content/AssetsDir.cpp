#include "content/AssetsDir.h"

namespace content {

std::filesystem::path AssetsDir() {
    return VORNIK_ASSETS_DIR;
}

}  // namespace content
