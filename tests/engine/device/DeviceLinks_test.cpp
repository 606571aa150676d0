/*
 * Checks which addresses may be handed to the device for opening, and how the headless device
 * answers such requests. A table pairs addresses with the expected verdict; the device test then
 * shows that accepted and refused requests are both answered through the callback at the next
 * update, and are recorded in separate lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/HeadlessDeviceServices.h"
#include "engine/device/LinkAddress.h"

namespace {

using engine::LinkAddress;

TEST(LinkAddress, OnlyWebMailAndStoreAddressesWithoutShellCharactersPass) {
    // Schemes match in any letter case but need something after them. The last two rows enclose
    // the length limit: the prefix has 20 characters, so 2048 - 20 more make exactly 2048, which
    // passes, while 2048 more make 2068, which does not.
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://t.me/vornik_game", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c&d=%20", true},
        {"mailto:support@vornik.example?subject=Vornik", true},
        {"market://details?id=com.vornik.game", true},
        {"https://example.com/%24%28id%29", true},  // percent-encoded stays open
        {"market://", false},
        {"market:///etc", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"intent://x", false},
        {"https://", false},
        {"mailto:", false},
        {"", false},
        {"--help", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"https://ex\xC3\xA4mple.com", false},
        {"https://example.com/?q=$(reboot)", false},
        {"https://example.com/?q=`id`", false},
        {"https://example.com/;reboot", false},
        {"https://example.com/|sh", false},
        {"https://example.com/>out", false},
        {"https://example.com/<in", false},
        {"https://example.com/\\x", false},
        {"https://example.com/'x'", false},
        {"https://example.com/\"x\"", false},
        {"https://example.com/{a,b}", false},
        {"https://example.com/" + std::string(2048, 'a'), false},
        {"https://example.com/" + std::string(2048 - 20, 'a'), true},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkAddress::IsOpenable(c.url), c.opens) << c.url;
    EXPECT_TRUE(LinkAddress::IsStoreAddress("MARKET://details?id=x"));
    EXPECT_FALSE(LinkAddress::IsStoreAddress("https://play.example/details?id=x"));
    // The shown form replaces the line break with a question mark and cuts the 103 characters to
    // 64: three plus 61.
    EXPECT_EQ(LinkAddress::Shown("a\nb" + std::string(100, 'c')), "a?b" + std::string(61, 'c'));
}

TEST(HeadlessLinks, TheAnswerComesWithTheNextFrame) {
    engine::HeadlessDeviceServices device("machine");
    std::vector<std::pair<std::string, bool>> heard;
    auto listen = [&](std::string url) {
        // The callback keeps its own copy of url, because it runs after this lambda's parameter is
        // gone.
        device.OpenURL(url, [&heard, url](bool opened) { heard.emplace_back(url, opened); });
    };
    listen("https://t.me/vornik_game");
    listen("https://t.me/$(id)");
    // Even the refused address is not answered inside OpenURL, so a caller can rely on its
    // callback coming later.
    EXPECT_TRUE(heard.empty());
    device.Update();
    // Answers arrive in the order of the requests.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"https://t.me/vornik_game", true},
                                                                {"https://t.me/$(id)", false}}));
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"https://t.me/vornik_game"}));
    EXPECT_EQ(device.refusedUrls, (std::vector<std::string>{"https://t.me/$(id)"}));
    device.OpenURL("market://details?id=a");  // no listener: fine
    device.Update();
}

}  // namespace
