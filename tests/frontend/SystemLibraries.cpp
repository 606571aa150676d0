// Keeps the libraries that Mesa and SDL load and unload at run time (the software GL driver, the X extension
// and udev libraries) mapped until the process ends, so that the leak checker names what they leave behind
// and lsan.supp can match it by module, instead of reporting frames of an unloaded library.
#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kPinned = [] {
    bool any = false;
    for (const char* name : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libudev.so.1", "libXcursor.so.1",
                             "libXi.so.6", "libXrandr.so.2", "libXss.so.1", "libXext.so.6", "libXfixes.so.3",
                             "libxkbcommon.so.0", "libdbus-1.so.3", "libasound.so.2", "libpulse.so.0",
                             "libpipewire-0.3.so.0", "libdecor-0.so.0", "libwayland-client.so.0"})
        if (dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) any = true;
    return any;
}();

}  // namespace
