/*
 * Checks the device services on a headless world whose device records links and toasts and takes
 * its permission answer in advance. A permission request is answered by a later Tick, not inside
 * the call, so both tests make the request, tick once and then look at the outcome.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/HeadlessWorld.h"

using engine::GameObject;

namespace {

using DeviceWorld = testsupport::HeadlessWorld;

TEST(Device, PermissionAnswersLaterAndLinksAreRecorded) {
    DeviceWorld w;
    // The optional keeps "not answered yet" apart from "answered no"; a plain bool set to false
    // would look the same before and after the Tick.
    std::optional<bool> answer;
    w.device->SetPermissionAnswer(false);
    engine::DeviceServices::Of(*w.e).RequestStoragePermission([&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer.has_value());
    w.e->Tick(1.0f / 60);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(engine::DeviceServices::Of(*w.e).HasStoragePermission());
    engine::DeviceServices::Of(*w.e).OpenURL("https://example.org/channel");
    engine::DeviceServices::Of(*w.e).ShowToast("done");
    EXPECT_EQ(w.device->openedUrls, std::vector<std::string>{"https://example.org/channel"});
    EXPECT_EQ(w.device->toasts, std::vector<std::string>{"done"});
    EXPECT_EQ(engine::DeviceServices::Of(*w.e).DeviceUniqueIdentifier(), "test-device");
    EXPECT_FALSE(engine::DeviceServices::Of(*w.e).SaveToGallery("/nonexistent/shot.png"));
    EXPECT_EQ(w.e->platformName(), "Android");
}

TEST(Device, PermissionCallbackFailureIsGuarded) {
    DeviceWorld w;
    engine::DeviceServices::Of(*w.e).RequestStoragePermission(
        [](bool) { throw std::runtime_error("no folder"); });
    w.e->Tick(1.0f / 60);
    int lines = 0;
    for (const auto& l : w.log.History())
        lines += l.find("Exception in device services: no folder") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
