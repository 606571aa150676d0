/*
 * Exercises a typed key-value store that encrypts both the key and the value before they reach
 * PlayerPrefs. A setter turns its value into text and encrypts it; a getter decrypts and parses,
 * and returns its default when the entry is missing or unreadable. Colours and vectors are spread
 * over one float key per component. The fixture keeps the raw prefs and the cipher beside the
 * store, so tests can plant or inspect entries underneath it by using cipher.en(key) as the name.
 */
#include "game/boot/DATA.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

class DATATest : public ::testing::Test {
protected:
    // Keeps expected error lines off the test output; History and TakeRecent still return them.
    DATATest() { log.SetEchoToStderr(false); }

    // The cipher text the platform store holds under `key`, read straight from it.
    std::string RawValueOf(std::string_view key) { return prefs->GetString(cipher.en(key)); }

    // The order of these members matters: data is built from *prefs, cipher and &log, so they must
    // be constructed before it and destroyed after it.
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    // The literal cipher texts in PlatformStoreHoldsOnlyCipherText depend on this argument, so the
    // two change together.
    StoreCipher cipher{"Kvq81Zp?mW~tLx2=bN;"};
    engine::Log log;
    DATA data{*prefs, cipher, &log};
};

TEST_F(DATATest, MissingKeysReadAsDefaults) {
    // A missing string reads as the word "null", so a caller that must tell it from a stored
    // "null" needs Load or Exist.
    EXPECT_EQ(data.GetString("Nothing"), "null");
    EXPECT_EQ(data.GetInt("Nothing"), 0);
    EXPECT_EQ(data.GetFloat("Nothing"), 0.0f);
    EXPECT_FALSE(data.GetBool("Nothing"));
    EXPECT_EQ(data.GetColor("Nothing"), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(data.GetVector3("Nothing"), glm::vec3(0, 0, 0));
    EXPECT_EQ(data.Load("Nothing"), std::nullopt);
    EXPECT_FALSE(data.Exist("Nothing"));
    EXPECT_EQ(data.Car_Selected(), "0");
    // A missing key is a normal case and is not logged, unlike an entry that is present but
    // unreadable.
    EXPECT_TRUE(log.History().empty());
    EXPECT_TRUE(prefs->Keys().empty());  // reading writes nothing
}

TEST_F(DATATest, EveryAccessorRoundTrips) {
    data.SetString("PlayerText", "ﻦﯾﺍ text");
    data.SetInt("Bank", 15000);
    data.SetInt("Debt", -3);
    data.SetFloat("CameraFar", 250.0f);
    data.SetFloat("MenuVol", 0.3f);
    data.SetBool("CAR_0", true);
    data.SetBool("SkidMark", false);
    data.SetColor("CAR_0_BodyColor", 0.25f, 0.5f, 1.0f, 0.75f);
    data.SetVector3("Spot", -1.5f, 2.0f, 1e-5f);

    EXPECT_EQ(data.GetString("PlayerText"), "ﻦﯾﺍ text");
    EXPECT_EQ(data.GetInt("Bank"), 15000);
    EXPECT_EQ(data.GetInt("Debt"), -3);
    EXPECT_EQ(data.GetFloat("CameraFar"), 250.0f);
    // Exact comparison works because the stored text parses back to the same float: 0.3f is kept
    // as "0.3".
    EXPECT_EQ(data.GetFloat("MenuVol"), 0.3f);
    EXPECT_TRUE(data.GetBool("CAR_0"));
    EXPECT_FALSE(data.GetBool("SkidMark"));
    // A stored false and a missing key both read as false; Exist tells them apart.
    EXPECT_TRUE(data.Exist("SkidMark"));
    EXPECT_EQ(data.GetColor("CAR_0_BodyColor"), engine::Color(0.25f, 0.5f, 1.0f, 0.75f));
    EXPECT_EQ(data.GetVector3("Spot"), glm::vec3(-1.5f, 2.0f, 1e-5f));
    data.SetColor("CAR_1_RimColor", engine::Color(1, 0, 0, 1));
    EXPECT_EQ(data.GetColor("CAR_1_RimColor"), engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(log.History().empty());
}

TEST_F(DATATest, ValuesAreStoredInTheirTextForms) {
    data.SetInt("Bank", -250);
    data.SetFloat("F", 1.2345678f);
    data.SetFloat("Tiny", 1e-5f);
    data.SetBool("X", true);
    EXPECT_EQ(data.GetString("Bank"), "-250");
    // Seven significant digits are kept, so 1.2345678f becomes "1.234568" and a float with more
    // digits does not come back bit for bit.
    EXPECT_EQ(data.GetString("F"), "1.234568");
    EXPECT_EQ(data.GetString("Tiny"), "1E-05");
    EXPECT_EQ(data.GetString("X"), "True");
    data.SetColor("C", 0.3f, 0, 1, 1);
    // The component letter is appended straight to the key, so red of "C" is under "CR"; whole
    // numbers are written without a decimal point.
    EXPECT_EQ(data.GetString("CR"), "0.3");
    EXPECT_EQ(data.GetString("CG"), "0");
}

TEST_F(DATATest, PlatformStoreHoldsOnlyCipherText) {
    data.SetInt("Bank", 15000);
    // Literals pin the stored format: a changed cipher could still pass the round-trip tests, yet
    // entries saved earlier would no longer be found.
    ASSERT_EQ(prefs->Keys(), std::vector<std::string>{"vyZXZ4qI3x8="});
    // Even an integer is a String entry, because what is stored is its encrypted text.
    EXPECT_EQ(prefs->KindOf("vyZXZ4qI3x8="), engine::PlayerPrefs::Kind::String);
    EXPECT_EQ(prefs->GetString("vyZXZ4qI3x8="), "uIj7F5ekX9w=");
    EXPECT_EQ(data.StoredKeyOf("Bank"), "vyZXZ4qI3x8=");
}

TEST_F(DATATest, WritingAKeyTwiceKeepsOneEntryWithTheSecondValue) {
    data.SetInt("Bank", 1);
    data.SetInt("Bank", 2);
    // This needs the cipher to give the same text for the same key each time; otherwise the second
    // write would add an entry.
    EXPECT_EQ(prefs->Keys().size(), 1u);
    EXPECT_EQ(data.GetInt("Bank"), 2);
}

TEST_F(DATATest, ColourWithOnlyRedWritten) {
    data.SetFloat("CAR_2_RimColorR", 0.5f);
    // Components are read one by one and a missing one is 0, alpha included, so this colour is
    // fully transparent.
    EXPECT_EQ(data.GetColor("CAR_2_RimColor"), engine::Color(0.5f, 0, 0, 0));
}

TEST_F(DATATest, SetColorWritesFourFloatKeysInOrder) {
    data.SetColor("K", 1, 2, 3, 4);
    for (const char* key : {"KR", "KG", "KB", "KA"}) EXPECT_TRUE(data.Exist(key)) << key;
    // Four entries mean that nothing is written under "K" itself.
    EXPECT_EQ(prefs->Keys().size(), 4u);
    data.SetVector3("V", 1, 2, 3);
    EXPECT_EQ(data.GetFloat("VY"), 2.0f);
}

TEST_F(DATATest, EncryptedKeyAndItsPlainTwinAreIndependent) {
    data.SetInt("OCC", 3);
    // This goes past the cipher, so the name is stored in plain text and the two "OCC" entries sit
    // side by side.
    prefs->SetInt("OCC", 1);
    EXPECT_EQ(data.GetInt("OCC"), 3);
    EXPECT_EQ(prefs->GetInt("OCC"), 1);
    EXPECT_EQ(prefs->Keys().size(), 2u);
}

TEST_F(DATATest, CarSelectedNamesTheChosenCar) {
    data.SetInt("CAR_Selected", 13);
    EXPECT_EQ(data.Car_Selected(), "13");
    EXPECT_EQ(data.SelectedCarKey(DATA::Option_Spoiler), "CAR_13_Spoiler");
    // The index follows the option without a separator.
    EXPECT_EQ(data.SelectedCarKey(DATA::Option_Spoiler, 4), "CAR_13_Spoiler4");
}

TEST(DATAKeys, FragmentsBuildTheDocumentedKeys) {
    struct Case {
        std::string built;
        const char* expected;
    };
    // Separators belong to the fragments, not to CarKey: BrakeLevel yields "CAR_3_BL" but
    // GearboxLevel "CAR_3GL". An index of 0 is still written, as in
    // "CAR_7_InstallDoodzaParticle0", so it differs from giving no index. These strings name saved
    // entries, so changing one would orphan the values under it.
    const std::vector<Case> cases = {
        {DATA::CAR + std::to_string(0), "CAR_0"},
        {DATA::CAR + std::to_string(13) + DATA::Option_Spoiler, "CAR_13_Spoiler"},
        {DATA::CarKey(13, DATA::Option_Spoiler, 4), "CAR_13_Spoiler4"},
        {DATA::CarKey(3, DATA::GearboxLevel), "CAR_3GL"},
        {DATA::CarKey(3, DATA::BrakeLevel), "CAR_3_BL"},
        {DATA::CarKey(3, DATA::Option_Ring, 12), "CAR_3_Ring12"},
        {DATA::CarKey(0), "CAR_0"},
        {DATA::CarKey(5, DATA::Option_Pelak, 3), "CAR_5_Pelak3"},
        {DATA::CarKey(7, DATA::Option_InstallDoodza, 0), "CAR_7_InstallDoodzaParticle0"},
        {DATA::CarKey(1, DATA::Option_NeonColor) + "R", "CAR_1_NeonLightColorR"},
        {DATA::CarKey(2, DATA::Option_PolicySiren), "CAR_2_PolicySirenEffect"},
        {DATA::CarKey(2, DATA::Option_PolicyLight), "CAR_2_PolicyLightBar"},
        {DATA::CarKey(2, DATA::Option_ActivePelak), "CAR_2_ActivatePelak"},
        {DATA::CarKey(2, DATA::Option_GhabPelak), "CAR_2_GhabPelakTXT"},
        {DATA::CarKey(20, DATA::Option_BehindWindowSprite, 19), "CAR_20_BehindWindowSprite19"},
        {DATA::CarKey(4, DATA::NitroLevel), "CAR_4_NL"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
    EXPECT_NE(std::string(DATA::YouWantThis).find("(A)"), std::string::npos);
}

TEST_F(DATATest, KeyCacheAgreesWithTheCipherAndStaysBounded) {
    // Ten keys exceed a capacity of 3, so lookups must give the right stored key whether or not it
    // is still cached.
    data.SetKeyCacheCapacity(3);
    for (int i = 0; i < 10; ++i) data.SetInt("K" + std::to_string(i), i);
    for (int i = 0; i < 10; ++i) {
        std::string key = "K" + std::to_string(i);
        EXPECT_EQ(data.StoredKeyOf(key), cipher.en(key));
        EXPECT_EQ(data.GetInt(key), i);
    }
    // With no room to cache anything, keys must still be found.
    data.SetKeyCacheCapacity(0);
    EXPECT_EQ(data.GetInt("K4"), 4);
    EXPECT_EQ(data.StoredKeyOf("K5"), cipher.en("K5"));
}

// An entry the store never writes reads as the getter's default and is logged once.
TEST_F(DATATest, UnreadableEntriesReadAsDefaultsAndLogOnce) {
    struct Case {
        const char* what;
        std::string rawValue;
        const char* why;
    };
    // The cases fail at successive stages: decoding, then padding, then parsing. The last two
    // decrypt properly, but "12abc" is not cut down to 12 and 99999999999 does not fit a 32-bit
    // int.
    const std::vector<Case> cases = {
        {"not Base64", "%%%", "not valid Base64"},
        {"bad padding", "AAAAAAAAAAA=", "no valid padding"},
        {"not an integer", cipher.en("12abc"), "does not hold an integer"},
        {"out of range", cipher.en("99999999999"), "does not hold an integer"},
    };
    for (const Case& c : cases) {
        // Planted through prefs, so the store does not notice the change and its report is not
        // re-armed by it.
        prefs->SetString(cipher.en("Bank"), c.rawValue);
        EXPECT_EQ(data.GetInt("Bank"), 0) << c.what;
        EXPECT_EQ(data.GetInt("Bank"), 0) << c.what;
        std::vector<std::string> lines = log.TakeRecent();
        // Two failed reads leave one line, and the count holds in later cases because TakeRecent
        // hands out a line just once.
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find("\"Bank\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
        // All cases share this key, so without this write the next one would log nothing.
        data.SetInt("Bank", 5);  // writing it again re-arms the report
        EXPECT_EQ(data.GetInt("Bank"), 5);
    }
}

TEST_F(DATATest, UnreadableEntriesOfEveryKind) {
    // A decimal comma is refused rather than read as 0.3, and below, "1" is not accepted as a
    // boolean.
    prefs->SetString(cipher.en("F"), cipher.en("0,3"));
    prefs->SetString(cipher.en("B"), cipher.en("1"));
    prefs->SetString(cipher.en("S"), "garbage!");
    prefs->SetInt(cipher.en("I"), 7);  // an integer entry under a cipher key
    prefs->SetString(cipher.en("CR"), "x");
    prefs->SetString(cipher.en("CG"), cipher.en("0.5"));
    EXPECT_EQ(data.GetFloat("F"), 0.0f);
    EXPECT_FALSE(data.GetBool("B"));
    EXPECT_EQ(data.GetString("S"), "null");
    EXPECT_EQ(data.Load("S"), std::nullopt);
    // Exist asks whether an entry is there, not whether it can be read.
    EXPECT_TRUE(data.Exist("S"));
    EXPECT_EQ(data.GetInt("I"), 0);
    // The damaged red falls back to 0 without spoiling green; blue and alpha were never written.
    EXPECT_EQ(data.GetColor("C"), engine::Color(0, 0.5f, 0, 0));
    EXPECT_EQ(log.TakeRecent().size(), 5u);
}

TEST_F(DATATest, WorksWithoutALog) {
    DATA quiet(*prefs, cipher);
    // An unreadable value is needed here, since a missing one would not reach the reporting step.
    prefs->SetString(cipher.en("Bank"), "%%%");
    EXPECT_EQ(quiet.GetInt("Bank"), 0);
}

TEST_F(DATATest, SnapshotTextIsSealedAndOpenedThroughDATA) {
    std::string document = "{\n  \"Objects\": [\n    {\n      \"Dollars\": 15000\n    }\n  ]\n}";
    std::string sealed = data.en(document);
    // en and de apply the same cipher to a whole document and need no key name.
    EXPECT_EQ(sealed, cipher.en(document));
    auto opened = data.de(sealed);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(*opened, document);
    // Text that cannot be opened comes back as an error result, not as an exception.
    EXPECT_FALSE(data.de("not a snapshot"));
}

}  // namespace
}  // namespace game
