// The server's text helpers: the drawn form of Persian, form decoding, input rules and formats.
#include <gtest/gtest.h>

#include "server/text/FormData.h"
#include "server/text/Messages.h"
#include "server/text/PersianText.h"
#include "server/text/TextRules.h"

namespace vornik::server {
namespace {

// Calls the text functions directly on literals, without a server or a database. The tests are
// tables of input and expected result, with edge cases placed on both sides of a limit, and each
// failure prints the input that caused it. Shaping is checked twice, first against known drawn
// texts and then over the messages players receive. Form decoding and the Base64 and UTF-8 checks
// are also run with a special byte moved through a long text, since their fast paths treat blocks
// differently from the remainder.
TEST(PersianText, ProducesTheGamesOwnDrawnTexts) {
    struct Case {
        const char* logical;
        const char* drawn;
    };
    // The drawn form holds joined letter shapes in left-to-right order. Each line is reversed by
    // itself, so the two-line text keeps its line order, and plain ASCII stays as it is. Lam
    // followed by alef becomes one shape: the four letters of قبلا are drawn as three.
    const Case cases[] = {
        {"خطایی رخ داد ! لطفا اینترنت دستگاه را بررسی کنید.",
         ".ﺪﯿﻨﮐ ﯽﺳﺭﺮﺑ ﺍﺭ ﻩﺎﮕﺘﺳﺩ ﺖﻧﺮﺘﻨﯾﺍ ﺎﻔﻄﻟ ! ﺩﺍﺩ ﺥﺭ ﯽﯾﺎﻄﺧ"},
        {"خطای داخلی سرور رخ داد ، بعدا امتحان کنید", "ﺪﯿﻨﮐ ﻥﺎﺤﺘﻣﺍ ﺍﺪﻌﺑ ، ﺩﺍﺩ ﺥﺭ ﺭﻭﺮﺳ ﯽﻠﺧﺍﺩ ﯼﺎﻄﺧ"},
        {"آخرین ذخیره : خالی", "ﯽﻟﺎﺧ : ﻩﺮﯿﺧﺫ ﻦﯾﺮﺧﺁ"},
        {"این کد هدیه وجود ندارد یا قبلا استفاده شده !", "! ﻩﺪﺷ ﻩﺩﺎﻔﺘﺳﺍ ﻼﺒﻗ ﺎﯾ ﺩﺭﺍﺪﻧ ﺩﻮﺟﻭ ﻪﯾﺪﻫ ﺪﮐ ﻦﯾﺍ"},
        {"آخرین پیشرفت ذخیره شد !\nدر حال برگشت به گاراژ ...",
         "! ﺪﺷ ﻩﺮﯿﺧﺫ ﺖﻓﺮﺸﯿﭘ ﻦﯾﺮﺧﺁ\n... ﮊﺍﺭﺎﮔ ﻪﺑ ﺖﺸﮔﺮﺑ ﻝﺎﺣ ﺭﺩ"},
        {"نسخه بازی قدیمی است ! ، بازی را آپدیت کنید", "ﺪﯿﻨﮐ ﺖﯾﺪﭘﺁ ﺍﺭ ﯼﺯﺎﺑ ، ! ﺖﺳﺍ ﯽﻤﯾﺪﻗ ﯼﺯﺎﺑ ﻪﺨﺴﻧ"},
        {"plain ASCII", "plain ASCII"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PersianText::ToVisual(c.logical), c.drawn) << c.logical;
}

TEST(PersianText, EveryPlayerMessageIsInPresentationForms) {
    const Messages& m = Messages::Get();
    for (const std::string* text : {&m.registered, &m.loginFailed, &m.tooManyAttempts, &m.noSave,
                                    &m.serverError, &m.itemsInvalid, &m.badRequest}) {
        ASSERT_FALSE(text->empty());
        // No ordinary (unshaped) Arabic letter may be left; punctuation such as U+060C has no other form.
        for (size_t i = 0; i + 1 < text->size(); ++i) {
            // The cast matters where char is signed, as 0xD8 would otherwise be negative and miss
            // the range.
            auto lead = static_cast<unsigned char>((*text)[i]);
            // Lead bytes D8 to DB cover U+0600 to U+06FF, the ordinary Arabic block. The
            // presentation forms take three bytes starting with EF and are skipped, as are
            // continuation bytes, which lie between 80 and BF.
            if (lead < 0xD8 || lead > 0xDB) continue;
            // Joins the two bytes of a character. For D8 B3 this gives 0x600 + 0x33 = U+0633, an
            // unshaped letter, and the check fails.
            char32_t cp = ((lead & 0x1F) << 6) | (static_cast<unsigned char>((*text)[i + 1]) & 0x3F);
            EXPECT_FALSE((cp >= 0x0621 && cp <= 0x064A) || (cp >= 0x0671 && cp <= 0x06D3)) << *text;
        }
    }
}

TEST(FormData, DecodesAndRejects) {
    struct Case {
        const char* body;
        FormData::Error error;
        const char* name;
        // A null value means that the field must be absent, which is different from present but
        // empty.
        const char* value;
    };
    // A name without "=" counts as an empty value, and empty pieces between separators are
    // skipped. An escape that is not two hexadecimal digits is Malformed, while one that decodes
    // to bad UTF-8 or a control character is InvalidText.
    const Case cases[] = {
        {"Username=ali&Password=p%40ss+word", FormData::Error::None, "Password", "p@ss word"},
        {"a=%D8%B3%D9%84%D8%A7%D9%85", FormData::Error::None, "a", "سلام"},
        {"Items=ab%2Bc%2F%3D%3D", FormData::Error::None, "Items", "ab+c/=="},
        {"a=&b=2", FormData::Error::None, "a", ""},
        {"a&b=2", FormData::Error::None, "a", ""},
        {"a=1&&b=2&", FormData::Error::None, "b", "2"},
        {"", FormData::Error::None, "a", nullptr},
        {"a=%G1", FormData::Error::Malformed, nullptr, nullptr},
        {"a=%4", FormData::Error::Malformed, nullptr, nullptr},
        {"=value", FormData::Error::Malformed, nullptr, nullptr},
        {"a=%C3%28", FormData::Error::InvalidText, nullptr, nullptr},
        {"a=%ED%A0%80", FormData::Error::InvalidText, nullptr, nullptr},  // surrogate
        {"a=%C0%AF", FormData::Error::InvalidText, nullptr, nullptr},     // overlong
        {"a=x%00y", FormData::Error::InvalidText, nullptr, nullptr},
        {"a=x%1By", FormData::Error::InvalidText, nullptr, nullptr},
        {"a=1&a=2", FormData::Error::DuplicateField, nullptr, nullptr},
        {"a=1&b=2&c=3&d=4&e=5", FormData::Error::TooManyFields, nullptr, nullptr},
        {"abcdefghijk=1", FormData::Error::NameTooLong, nullptr, nullptr},
        {"a=12345678901234567", FormData::Error::ValueTooLong, nullptr, nullptr},
    };
    // Four fields, ten characters in a name and sixteen in a value. The last three rows each
    // exceed one of them by one: five fields, a name of 11 and a value of 17.
    const FormData::Limits limits{4, 10, 16};
    for (const auto& c : cases) {
        auto form = FormData::Parse(c.body, limits);
        EXPECT_EQ(form.error(), c.error) << c.body;
        if (c.error == FormData::Error::None && c.name) {
            auto value = form.Get(c.name);
            if (c.value) {
                ASSERT_TRUE(value) << c.body;
                EXPECT_EQ(*value, c.value) << c.body;
            } else {
                EXPECT_FALSE(value) << c.body;
            }
        }
    }
}

// The fast passes read eight bytes (or four) at a time: a bad byte must be found at every offset, and
// long runs must decode exactly.
TEST(TextRules, LongTextsAreCheckedAtEveryOffset) {
    struct Insert {
        std::string bytes;
        bool clean;
    };
    // The NUL entry is built by count, because a literal holding just a NUL would convert to an
    // empty string.
    const Insert inserts[] = {
        {std::string(1, '\0'), false},
        {"\x1f", false},
        {"\x7f", false},
        {"\x80", false},
        {"\xff", false},
        {"\xd8", false},
        {"\t", true},
        {"\n", true},
        {"\r", true},
        {" ", true},
        {"~", true},
        {"\xd8\xb3", true},
        {"\xe2\x82\xac", true},
        {"\xed\xa0\x80", false},
    };
    for (const auto& insert : inserts) {
        // Runs through 40 inclusive, so the bytes are also placed after the last letter, where the
        // check works on the remainder.
        for (size_t at = 0; at <= 40; ++at) {
            std::string text(40, 'a');
            text.insert(at, insert.bytes);
            EXPECT_EQ(TextRules::IsCleanUtf8(text), insert.clean)
                << at << " " << static_cast<int>(insert.bytes[0]);
        }
    }
    for (char bad : {'-', '_', ' ', '=', '\0', '\x80', '.'}) {
        // The character replaces one and is not inserted, so the length stays 40 and cannot be the
        // reason for refusal. The last position is left out because "=" is valid padding there.
        for (size_t at = 0; at < 39; ++at) {
            std::string text(40, 'Q');
            text[at] = bad;
            EXPECT_FALSE(TextRules::IsBase64(text)) << at << " " << bad;
        }
    }
    EXPECT_TRUE(TextRules::IsBase64(std::string(40000, 'Q') + "QQ=="));

    const FormData::Limits limits{4, 10, 1 << 16};
    for (size_t at = 0; at <= 50; ++at) {
        std::string raw(50, 'x');
        std::string expected = raw;
        // %2B decodes to a plus and the bare plus to a space, so four raw characters become two at
        // every offset.
        raw.insert(at, "%2B+");
        expected.insert(at, "+ ");
        auto form = FormData::Parse("a=" + raw, limits);
        ASSERT_TRUE(form.ok()) << at;
        EXPECT_EQ(*form.Get("a"), expected) << at;
    }
    EXPECT_EQ(FormData::Parse("a=" + std::string(16, 'x'), FormData::Limits{4, 10, 16}).error(),
              FormData::Error::None);
    EXPECT_EQ(FormData::Parse("a=" + std::string(17, 'x'), FormData::Limits{4, 10, 16}).error(),
              FormData::Error::ValueTooLong);
    // The limit applies to decoded text: 15 letters and %41 are 18 characters on the wire but 16
    // once decoded, so they pass. One more letter makes 17 and fails.
    EXPECT_EQ(FormData::Parse("a=" + std::string(15, 'x') + "%41", FormData::Limits{4, 10, 16}).error(),
              FormData::Error::None);
    EXPECT_EQ(FormData::Parse("a=" + std::string(16, 'x') + "%41", FormData::Limits{4, 10, 16}).error(),
              FormData::Error::ValueTooLong);
}

TEST(TextRules, ValidatesPlayerInput) {
    EXPECT_TRUE(TextRules::IsValidUsername("Ali_Reza.99"));
    EXPECT_FALSE(TextRules::IsValidUsername("-ali"));
    EXPECT_EQ(TextRules::UsernameKey("AliREZA"), "alireza");

    struct Email {
        const char* text;
        bool valid;
    };
    // Each bad address breaks one rule: no dot in the domain, a dot at the end of the local part,
    // two dots in a row, a leading hyphen, a one-letter ending, a space, or an empty local part.
    for (const auto& e :
         {Email{"ali@example.com", true}, Email{"a.b+c@mail.example.ir", true}, Email{"ali@example", false},
          Email{"ali.@example.com", false}, Email{"a..b@example.com", false},
          Email{"ali@-example.com", false}, Email{"ali@example.c", false}, Email{"ali example@x.com", false},
          Email{"@example.com", false}})
        EXPECT_EQ(TextRules::IsValidEmail(e.text), e.valid) << e.text;

    struct Base64 {
        const char* text;
        bool valid;
    };
    // The length must be a multiple of four, with at most two "=" and those at the end. The
    // alphabet is the standard one with + and /, not the URL variant with - and _.
    for (const auto& b :
         {Base64{"QUJD", true}, Base64{"QUI=", true}, Base64{"QQ==", true}, Base64{"Q===", false},
          Base64{"QUJ", false}, Base64{"QU=D", false}, Base64{"QU D", false}, Base64{"", false},
          Base64{"+/+/", true}, Base64{"-_-_", false}})
        EXPECT_EQ(TextRules::IsBase64(b.text), b.valid) << b.text;

    // The range is that of a signed 32-bit number; both ends pass and 2147483648 is one too many.
    // Apart from a leading minus only digits are accepted, so a plus, spaces, commas and exponents
    // are refused.
    EXPECT_EQ(TextRules::ParseMoney("2147483647"), 2147483647);
    EXPECT_EQ(TextRules::ParseMoney("-2147483648"), -2147483648LL);
    for (const char* bad : {"2147483648", "", "+5", "1,000", "1e3", " 5", "5 ", "0x10"})
        EXPECT_FALSE(TextRules::ParseMoney(bad)) << bad;
}

TEST(TextRules, FormatsMoneyAndDates) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // -100 checks that the sign is not counted as a digit, which would give "-,100".
    for (const auto& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{15000, "15,000"},
                          Case{1234567, "1,234,567"}, Case{-1234567, "-1,234,567"}, Case{-100, "-100"}})
        EXPECT_EQ(TextRules::GroupThousands(c.value), c.text);

    EXPECT_EQ(TextRules::FormatUtc(1'800'000'000), "2027-01-15 08:00 UTC");
    // A date without a time means the end of that day. Midnight on the 15th is 1,800,000,000 -
    // 28,800, and adding 86,400 gives 1,800,057,600, the start of the 16th.
    EXPECT_EQ(TextRules::ParseUtc("2027-01-15"), 1'800'000'000 - 8 * 3600 + 86400);
    EXPECT_EQ(TextRules::ParseUtc("2027-01-15 08:00"), 1'800'000'000);
    EXPECT_EQ(TextRules::ParseUtc("2027-01-15T08:00:00Z"), 1'800'000'000);
    // Dates must exist in the calendar, so 30 February and month 13 are refused, and so are hour
    // 25 and trailing characters.
    for (const char* bad : {"2027-02-30", "2027-13-01", "tomorrow", "2027-01-15x", "2027-01-15 25:00"})
        EXPECT_FALSE(TextRules::ParseUtc(bad)) << bad;
}

}  // namespace
}  // namespace vornik::server
