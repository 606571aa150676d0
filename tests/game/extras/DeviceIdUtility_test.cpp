/*
 * Checks how a device identifier is derived, kept and hashed. On a machine with an id of its own,
 * the identifier is a repeatable function of machine and app; with the id "headless-device" it is
 * random and survives through a file in the data folder. The test device id builds on it, being
 * its MD5 hash in upper case. A second world over the same folder plays the part of a restarted
 * game.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "game/extras/DeviceIdUtility.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::DeviceIdUtility;
namespace fs = std::filesystem;

/// The test world on a machine with this id (and persistent data folder).
struct DeviceWorld : testsupport::HeadlessWorld {
    explicit DeviceWorld(std::string machineId, fs::path dataPath = {})
        : HeadlessWorld(
              testsupport::WorldOptions{}.Device(std::move(machineId)).DataPath(std::move(dataPath))) {}
};

TEST(DeviceIdUtility, TheIdLooksLikeAndroidsAndIsAOneWayFunctionOfMachineAndApp) {
    const std::regex form("[0-9a-f]{16}");
    const std::string machine = "0123456789abcdef0123456789abcdef";
    std::string id = DeviceIdUtility::DeriveAndroidId(machine, "com.vornik.game");
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    EXPECT_EQ(id, DeviceIdUtility::DeriveAndroidId(machine, "com.vornik.game"));
    EXPECT_NE(id, DeviceIdUtility::DeriveAndroidId(machine, "com.other.app"));
    // The two machine ids differ in their last digit alone, f against e, so the whole machine id
    // has to count.
    EXPECT_NE(id, DeviceIdUtility::DeriveAndroidId("0123456789abcdef0123456789abcdee", "com.vornik.game"));
    EXPECT_EQ(machine.find(id), std::string::npos);  // not a piece of the machine id

    DeviceWorld a(machine), b(machine);
    EXPECT_EQ(DeviceIdUtility::GetAndroidId(a.engine), id);
    EXPECT_EQ(DeviceIdUtility::GetAndroidId(b.engine), id);
}

TEST(DeviceIdUtility, WithoutAMachineIdARandomIdIsKeptInTheDataFolder) {
    // The process number keeps parallel runs apart, and the removal clears a leftover file that
    // would otherwise supply the id.
    fs::path dir = fs::temp_directory_path() / ("vornik-deviceid-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string first, again;
    {
        // The inner scope destroys this world before the next one opens the same folder.
        DeviceWorld w("headless-device", dir);
        first = DeviceIdUtility::GetAndroidId(w.engine);
    }
    ASSERT_TRUE(fs::exists(dir / "device-id"));
    {
        DeviceWorld w("headless-device", dir);
        again = DeviceIdUtility::GetAndroidId(w.engine);
    }
    EXPECT_EQ(first, again);
    // The placeholder machine id must not be hashed like a real one, or all such machines would
    // share one identifier.
    EXPECT_NE(first, DeviceIdUtility::DeriveAndroidId("headless-device", "com.vornik.game"));
    // A damaged file is replaced by a fresh id.
    std::ofstream(dir / "device-id") << "junk";
    // The temporary stream above closes at the end of its statement, so the four bytes are written
    // before this world reads the file.
    DeviceWorld w("headless-device", dir);
    EXPECT_NE(DeviceIdUtility::GetAndroidId(w.engine), first);
    fs::remove_all(dir);
}

TEST(DeviceIdUtility, AsciiBytesAndHashes) {
    // In the stray bytes row, 0xff cannot begin a UTF-8 sequence and 0xc3 lacks its second byte,
    // so each gives its own '?'.
    struct Case {
        std::string in, ascii;
    } cases[] = {
        {"abc", "abc"},
        {"", ""},
        {"a\xc3\xa9z", "a?z"},        // é: one character, one '?'
        {"\xd8\xb3\xd9\x84", "??"},   // two Persian letters
        {"\xf0\x9f\x9a\x97!", "?!"},  // a four-byte character
        {"x\xff\xc3", "x??"},         // stray bytes
        {std::string("\x7f", 1), "\x7f"},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceIdUtility::GetASCIIBytes(c.in), c.ascii) << c.in;

    EXPECT_EQ(DeviceIdUtility::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DeviceIdUtility::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The text is reduced to ASCII before hashing, so different non-ASCII letters can share a
    // hash.
    EXPECT_EQ(DeviceIdUtility::CalculateMD5Hash("\xc3\xa9"), DeviceIdUtility::CalculateMD5Hash("?"));

    DeviceWorld w("machine-1");
    std::string test = DeviceIdUtility::GetTestDeviceId(w.engine);
    EXPECT_TRUE(std::regex_match(test, std::regex("[0-9A-F]{32}"))) << test;
    std::string lower = DeviceIdUtility::CalculateMD5Hash(DeviceIdUtility::GetAndroidId(w.engine));
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(test, lower);
}

}  // namespace
