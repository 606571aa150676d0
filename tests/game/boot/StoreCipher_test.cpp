/*
 * Checks that the cipher for stored texts turns a plain text into one line of Base64 and back, and
 * that it refuses input it cannot open. The fixture builds a new cipher from one pass phrase for
 * each test, so key, fixed cipher texts and error messages all hang on that phrase. Fixed pairs
 * and the openssl command line pin the format from outside; the other tests cover padding lengths,
 * reuse of one object, and the order of the checks: Base64 first, then block length, padding and
 * UTF-8.
 */
#include "game/boot/StoreCipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boot/DATA.h"
#include "tests/game/boot/TestShell.h"

namespace game {
namespace {

// The opened text, or "<why not>" so that a failure reads as a difference.
std::string Opened(const engine::Result<std::string>& opened) {
    return opened ? *opened : "<" + opened.error() + ">";
}

// The expected key and the fixed cipher texts below were made with this phrase; changing one
// character means producing all of them again.
constexpr char kKeypad[] = "Kvq81Zp?mW~tLx2=bN;";

class StoreCipherTest : public ::testing::Test {
protected:
    StoreCipher cipher{kKeypad};
};

TEST_F(StoreCipherTest, KeyIsTheMd5OfThePassPhrase) {
    EXPECT_EQ(cipher.KeyHex(), "1b71e4dad5e8ac4886cc855f56cb58ad");
}

// Cipher texts produced once with `openssl enc -des-ede-ecb -K <key> -base64 -A`.
TEST_F(StoreCipherTest, KnownCipherTexts) {
    struct Case {
        std::string plain;
        std::string sealed;
    };
    const std::vector<Case> cases = {
        {"CAR_0", "udzGV/5q5X8="}, {"Bank", "vyZXZ4qI3x8="}, {"15000", "uIj7F5ekX9w="},
        {"True", "LUHlY1rdrMs="},  {"", "QXgOxNXzC2M="},
    };
    // Each pair is checked in both directions, which works because sealing is deterministic: with
    // no salt or counter, the same text gives the same cipher text.
    for (const Case& c : cases) {
        EXPECT_EQ(cipher.en(c.plain), c.sealed) << c.plain;
        EXPECT_EQ(Opened(cipher.de(c.sealed)), c.plain) << c.sealed;
    }
}

// Texts of 0, 7, 8 and 9 bytes (padding of 8, 1, 8 and 7 bytes), Persian, and a long one.
const std::vector<std::string>& CliTexts() {
    // Static, so the returned reference stays valid after the call. The last text has 226 bytes,
    // padded to 232, which makes 312 Base64 characters: long enough for openssl to break lines if
    // -A were left out.
    static const std::vector<std::string> texts = {
        "",
        "CAR_13G",
        "CAR_3_BL",
        "CAR_13_Ri",
        DATA::YouWantThis,
        "! ﺪﺷ ﻩﺮﯿﺧﺫ ﺖﻓﺮﺸﯿﭘ ﻦﯾﺮﺧﺁ\n... ﮊﺍﺭﺎﮔ ﻪﺑ ﺖﺸﮔﺮﺑ ﻝﺎﺣ ﺭﺩ",
        std::string(200, 'x') + "{\"Objects\": [true, false]}",
    };
    return texts;
}

TEST_F(StoreCipherTest, AgreesWithTheOpensslCommandLine) {
    if (!test::HaveCommand("openssl")) GTEST_SKIP() << "no openssl command";
    test::TempFolder folder;
    // The key goes in as hex through -K, so openssl derives nothing from a password and writes no
    // salt header. -A keeps the Base64 on one line, so the output can be compared byte for byte.
    const std::string cli = "openssl enc -des-ede-ecb -K " + cipher.KeyHex() + " -base64 -A";
    for (const std::string& text : CliTexts()) {
        test::WriteFile(folder.path() / "plain", text);
        test::CommandResult sealed =
            test::RunCommand(cli + " -in " + test::Quote((folder.path() / "plain").string()));
        ASSERT_EQ(sealed.exitCode, 0);
        EXPECT_EQ(cipher.en(text), sealed.output) << text;

        // The other direction: openssl must open what en() wrote. The file gets no line end,
        // because the sealed text is the whole content.
        test::WriteFile(folder.path() / "sealed", cipher.en(text));
        test::CommandResult opened =
            test::RunCommand(cli + " -d -in " + test::Quote((folder.path() / "sealed").string()));
        ASSERT_EQ(opened.exitCode, 0);
        EXPECT_EQ(opened.output, text);
    }
}

TEST_F(StoreCipherTest, CipherTextLengthFollowsThePadding) {
    for (size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 100}) {
        std::string plain(n, 'a');
        std::string sealed = cipher.en(plain);
        // Padding adds 1 to 8 bytes, so a full block grows by another block: n = 7 gives 8 bytes,
        // n = 8 gives 16. Base64 then writes 4 characters per started group of 3 bytes: 16 bytes
        // become (16 + 2) / 3 * 4 = 24. The integer divisions must come before the
        // multiplications.
        size_t bytes = 8 * (n / 8 + 1);
        EXPECT_EQ(sealed.size(), (bytes + 2) / 3 * 4) << n;
        EXPECT_EQ(sealed.find('\n'), std::string::npos);
        EXPECT_EQ(Opened(cipher.de(sealed)), plain) << n;
    }
}

TEST_F(StoreCipherTest, RepeatedCallsGiveTheSameCipherText) {
    // The contexts are reused: an earlier failed decryption must not disturb the next call.
    std::string first = cipher.en("CAR_Selected");
    EXPECT_FALSE(cipher.de("AAAAAAAAAAA="));
    EXPECT_EQ(cipher.en("CAR_Selected"), first);
    EXPECT_EQ(Opened(cipher.de(first)), "CAR_Selected");
}

TEST_F(StoreCipherTest, RejectsWhatItNeverWrites) {
    struct Case {
        std::string text;
        std::string why;
    };
    std::string wrongKey = StoreCipher("another pass phrase").en("CAR_0");
    // Each text passes the checks before the one it is meant to fail. "QUJD" is valid Base64 but
    // gives only 3 bytes, and the last two rows have whole blocks, so only the padding can give
    // them away.
    const std::vector<Case> cases = {
        {"plain text", "not valid Base64"},
        {"udzGV/5q5X8", "not valid Base64"},          // length not a multiple of 4
        {"udzGV/5q5X8=\n", "not valid Base64"},       // line break
        {"udzG V/5q5X8=", "not valid Base64"},        // inner blank
        {"udzGV/5q5X9=", "not valid Base64"},         // stray bits in the last group
        {"", "not a whole number of cipher blocks"},  // decodes to nothing
        {"QUJD", "not a whole number of cipher blocks"},
        {"AAAAAAAAAAA=", "no valid padding after decryption"},
        {wrongKey, "no valid padding after decryption"},
    };
    for (const Case& c : cases) {
        auto opened = cipher.de(c.text);
        EXPECT_FALSE(opened) << c.text;
        EXPECT_EQ(opened.error(), c.why) << c.text;
    }
}

TEST_F(StoreCipherTest, RejectsDecryptionsThatAreNotUtf8) {
    // en() takes any bytes, so the text seals and its padding is valid on the way back; only the
    // UTF-8 check at the end of de() can refuse it.
    std::string sealed = cipher.en("\xff\xfe latin-1");
    auto opened = cipher.de(sealed);
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.error(), "decrypts to bytes that are not UTF-8");
}

TEST(StoreCipherUtf8, Validation) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    // The valid rows cover sequences of one to four bytes. The invalid ones are overlong forms, a
    // surrogate, a value above U+10FFFF, two sequences cut short, a continuation byte on its own
    // and a byte that UTF-8 never uses.
    const std::vector<Case> cases = {
        {"", true},
        {"ascii", true},
        {"\xd8\x9f", true},
        {"\xef\xba\xaa", true},
        {"\xf0\x9f\x9a\x97", true},
        {"\xc0\xaf", false},
        {"\xe0\x80\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
        {"\xd8", false},
        {"\xef\xba", false},
        {"\x80", false},
        {"a\xffz", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreCipher::IsUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace game
