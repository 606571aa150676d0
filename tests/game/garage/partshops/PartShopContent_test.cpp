// The part shops' prices file and panels as the game ships them.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/cars/SoundClips.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/shops/PartShopRow.h"
#include "tests/game/garage/partshops/PartShopWorld.h"

namespace partshoptest {
namespace {

using nlohmann::json;

// Each call parses the file afresh, so a caller can damage its copy without spoiling the next one.
json GamePricesDocument() {
    std::ifstream in(content::PartShopPricesFile());
    return json::parse(in);
}

// Turns a price text into a number by dropping its thousands commas: "25,000" becomes 25000. The
// text is taken by value because it is edited, and std::stoi throws when no digits lead it.
int Amount(std::string text) {
    std::erase(text, ',');
    return std::stoi(text);
}

// Walks the table of shops rather than a list kept here, so a shop added to that table is checked
// without touching the test.
TEST(PartShopPrices, TheGamesFileGivesEveryShopAPricePerVariantOnARisingLadder) {
    auto prices = content::LoadPartShopPrices(content::PartShopPricesFile());
    ASSERT_TRUE(prices) << prices.error();
    for (const game::PartShopRow* row : game::partshops::All) {
        const auto& list = prices->Of(row->className);
        // More prices than variants are accepted; fewer stop the test before the entries are
        // indexed.
        ASSERT_GE(list.size(), static_cast<size_t>(row->variants)) << row->className;
        EXPECT_EQ(list[0], "0") << row->className;
        // Starts at 2 so that each comparison is between two paid variants: entry 2 against entry
        // 1, and so on. Equal neighbours fail too, as the ladder must rise strictly.
        for (size_t i = 2; i < list.size(); ++i)
            EXPECT_GT(Amount(list[i]), Amount(list[i - 1])) << row->className << " [" << i << "]";
    }
    // Fixed points at both ends of the rim ladder. A ladder could be rising and still carry the
    // wrong amounts, which the loop above would not notice.
    EXPECT_EQ(prices->Of("RingPurchase")[1], "1,500");
    EXPECT_EQ(prices->Of("RingPurchase")[32], "25,000");
}

// One way to spoil the prices file: the edit is applied to a good document, and the resulting
// error must contain every fragment in messageHas, in whatever order or wording.
struct BadFile {
    const char* what;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*edit)(json& doc);
    std::vector<std::string> messageHas;
};

// Each edit breaks a single rule, so the refusal can only come from that rule. For the short list,
// erasing entry 10 leaves ten spoiler prices for eleven variants, and the message has to give both
// numbers. A price is expected to be named by shop and index, as in RingPurchase[5].
const BadFile kBadFiles[] = {
    {"a text that is no price",
     [](json& d) { d["shops"]["RingPurchase"][5] = "1,5x0"; },
     {"parts.json", "RingPurchase[5]", "\"1,5x0\""}},
    {"a price with a decimal point",
     [](json& d) { d["shops"]["DecalPurchase"][3] = "1.300"; },
     {"parts.json", "DecalPurchase[3]", "\"1.300\""}},
    {"a negative price",
     [](json& d) { d["shops"]["HornPurchase"][2] = "-600"; },
     {"parts.json", "HornPurchase[2]"}},
    {"a number instead of a text",
     [](json& d) { d["shops"]["RoofPurchase"][1] = 1000; },
     {"parts.json", "RoofPurchase[1]", "not a text"}},
    {"too few entries",
     [](json& d) { d["shops"]["SpoilerPurchase"].erase(10); },
     {"parts.json", "SpoilerPurchase", "10 prices", "11 variants"}},
    {"a paid stock variant",
     [](json& d) { d["shops"]["GhabPelakPurchase"][0] = "500"; },
     {"parts.json", "GhabPelakPurchase[0]", "\"0\""}},
    {"a missing shop",
     [](json& d) { d["shops"].erase("HoodPurchase"); },
     {"parts.json", "HoodPurchase", "missing"}},
    {"an unknown shop",
     [](json& d) { d["shops"]["RingPurchases"] = json::array({"0"}); },
     {"parts.json", "RingPurchases", "not a part shop"}},
    {"no shops at all", [](json& d) { d.erase("shops"); }, {"parts.json", "shops"}},
};

// Runs each case of the table through the parser on a fresh copy of the shipped document, so the
// cases do not depend on their order.
TEST(PartShopPrices, ABadFileIsRefusedNamingTheShopAndTheEntry) {
    for (const BadFile& bad : kBadFiles) {
        json doc = GamePricesDocument();
        bad.edit(doc);
        // The document goes in as text; the path serves to name the file in the error, which is
        // why the cases look for "parts.json".
        auto prices = content::ParsePartShopPrices(doc.dump(), "assets/prices/parts.json");
        ASSERT_FALSE(prices) << bad.what;
        // The fragments are searched for one by one, so the message may be reworded as long as it
        // still names the file, the shop and the fault.
        for (const std::string& part : bad.messageHas)
            EXPECT_NE(prices.error().find(part), std::string::npos) << bad.what << ": " << prices.error();
    }
}

// Covers the two failures that come before any price is looked at: text that is not complete JSON,
// and a path that cannot be opened.
TEST(PartShopPrices, UnreadableFilesAreRefusedNamingTheFile) {
    EXPECT_NE(content::ParsePartShopPrices("{\"shops\": ", "x/parts.json").error().find("x/parts.json"),
              std::string::npos);
    auto missing = content::LoadPartShopPrices("/nonexistent/parts.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nonexistent/parts.json"), std::string::npos);
}

// ---- Panels ----

struct PanelCase {
    // The option's name; its panel object is expected to be called this plus "Panel".
    const char* option;
    // The shop's registered type name, which is also its key in the prices file. It need not match
    // the option: EmojiDashboard is sold by EmojiPurchase.
    const char* shopType;
    // The field of the purchase question that must point at this shop, held as a member pointer so
    // that one loop can check a different field per row.
    engine::Component* game::ConfirmPurchaseItem::*seller;
    // Whether the shop has an Effects field wired to the effect sounds; when false, the type must
    // not declare that field at all.
    bool playsPurchaseSound;
    std::vector<const char*> extras;  // the member's own children
};

// The expected wiring of every part shop. The test below compares the length of this table with
// the number of panels built, so a new shop needs a row here.
const PanelCase kPanelCases[] = {
    {"Ring", "RingPurchase", &game::ConfirmPurchaseItem::RingPurchaseScript, true, {"IndexState"}},
    {"Spoiler", "SpoilerPurchase", &game::ConfirmPurchaseItem::SpoilerPurchaseScript, true, {"IndexState"}},
    {"GhabPelak",
     "GhabPelakPurchase",
     &game::ConfirmPurchaseItem::GhabPelakPurchaseScript,
     true,
     {"ActivePelak"}},
    {"FarmoonCover",
     "FarmoonCoverPurchase",
     &game::ConfirmPurchaseItem::FarmoonCoverPurchaseScript,
     false,
     {"IndexState"}},
    {"Horn",
     "HornPurchase",
     &game::ConfirmPurchaseItem::HornPurchaseScript,
     false,
     {"IndexState", "PlayHorn"}},
    {"PolicySiren",
     "PolicySirenPurchase",
     &game::ConfirmPurchaseItem::PolicySirenPurchaseScript,
     false,
     {"IndexState", "PlayHorn", "SilentText"}},
    {"EmojiDashboard",
     "EmojiPurchase",
     &game::ConfirmPurchaseItem::EmojiPurchaseScript,
     false,
     {"IndexState"}},
    {"AvizAyneh",
     "AvizAynehPurchase",
     &game::ConfirmPurchaseItem::AvizAynehPurchaseScript,
     false,
     {"IndexState"}},
    {"Decal", "DecalPurchase", &game::ConfirmPurchaseItem::DecalPurchaseScript, true, {"IndexState"}},
    {"Egzoz", "EgzozPurchase", &game::ConfirmPurchaseItem::EgzozPurchaseScript, true, {"IndexState"}},
    {"PolicyLight",
     "PolicyLightPurchase",
     &game::ConfirmPurchaseItem::PolicyLightPurchaseScript,
     true,
     {"IndexState"}},
    {"BehindWindow",
     "BehindWindowPurchase",
     &game::ConfirmPurchaseItem::BehindWindowPurchaseScript,
     true,
     {"IndexState"}},
    {"BokselBand",
     "BokselBandPurchase",
     &game::ConfirmPurchaseItem::BokselBandPurchaseScript,
     true,
     {"IndexState"}},
    {"Hood", "HoodPurchase", &game::ConfirmPurchaseItem::HoodPurchaseScript, true, {"IndexState"}},
    {"Roof", "RoofPurchase", &game::ConfirmPurchaseItem::RoofPurchaseScript, true, {"IndexState"}},
};

// Checks each built panel against its row: where it sits, which shop it carries, and that the
// shop, the purchase question and the wallet refer to the same objects as the world.
TEST(PartShopPanels, OneInactiveStripPerShopWiredToTheGarage) {
    PartShopWorld w;
    ASSERT_EQ(w.panels.size(), std::size(kPanelCases));
    // Every child that only some panels have. The loop at the end tests each of these for each
    // shop, so an extra child fails just as a missing one does.
    const char* optional[] = {"IndexState", "ActivePelak", "PlayHorn", "SilentText"};
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(c.option);
        const content::ShopPanel& p = w.Panel(c.option);
        EXPECT_EQ(p.panel->name(), std::string(c.option) + "Panel");
        EXPECT_FALSE(p.panel->activeSelf());
        EXPECT_EQ(p.panel->parent(), w.canvas);
        auto* rect = p.panel->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->sizeDelta, glm::vec2(1240.0f, 200.0f));
        EXPECT_EQ(rect->anchorMin, glm::vec2(0.5f, 0.0f));

        auto* shop = dynamic_cast<game::PartShop*>(p.shop);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->gameObject(), p.panel);
        EXPECT_EQ(shop->Type().name(), c.shopType);
        // The registry must return the very same type object, not merely one of equal name, since
        // the addresses are compared.
        EXPECT_EQ(engine::TypeRegistry::Find(c.shopType), &shop->Type());
        // Applies the row's member pointer to the purchase question, showing that the question
        // leads back to this panel's shop.
        EXPECT_EQ(w.purchase->*(c.seller), shop);
        EXPECT_EQ(shop->CarSelection, w.dealer);
        EXPECT_EQ(shop->Dollars, w.dollar);
        EXPECT_EQ(shop->NotEnough, w.notEnough);
        EXPECT_EQ(shop->Effects, c.playsPurchaseSound ? w.effects : nullptr);
        // The type's description has to agree with the wiring: a silent shop has no such field to
        // find.
        EXPECT_EQ(shop->Type().FindField("Effects") != nullptr, c.playsPurchaseSound);
        EXPECT_EQ(shop->Prices, w.prices.Of(c.shopType));
        for (const char* button : {"NextOption", "PrevOption", "BuyOption"})
            EXPECT_NE(p.panel->Find(button), nullptr) << button;
        for (const char* child : optional) {
            const bool expected = std::find_if(c.extras.begin(), c.extras.end(), [&](const char* e) {
                                      return std::string_view(e) == child;
                                  }) != c.extras.end();
            // Both directions at once: a listed child must exist and an unlisted one must not.
            EXPECT_EQ(p.panel->Find(child) != nullptr, expected) << child;
        }
    }
}

// The position in each list is the variant number, so the list's length and its first and last
// names pin the numbering: horns run from 0 to 16, sirens from 0 to 7.
TEST(PartShopPanels, SoundShopsCarryOneClipPerVariantWithSilenceForTheStockSiren) {
    const auto horns = content::HornClipIds();
    const auto sirens = content::SirenClipIds();
    ASSERT_EQ(horns.size(), 17u);
    ASSERT_EQ(sirens.size(), 8u);
    EXPECT_EQ(horns[0], "gen:horn-00");
    EXPECT_EQ(horns[16], "gen:horn-16");
    EXPECT_EQ(sirens[0], "");
    EXPECT_EQ(sirens[1], "gen:siren-01");
    EXPECT_EQ(sirens[7], "gen:siren-07");
}

// Drives a shop by operation and field names alone, which ties scripts to these spellings;
// renaming one breaks the lookup here.
TEST(PartShopPanels, ScriptsReachAShopByItsOperations) {
    PartShopWorld w;
    w.Open("Roof");
    game::PartShop& shop = w.Shop("Roof");
    // A false result is the successful one here, and the shop moves from variant 0 to 1.
    ASSERT_FALSE(engine::InvokeOperation(shop, "ShowNextItem"));
    EXPECT_EQ(shop.index, 1);
    auto index = engine::GetField(shop, "index");
    ASSERT_TRUE(index);
    EXPECT_EQ(std::get<int>(*index), 1);
    for (const char* op : {"CurrentItemChosed", "UpdateUI", "ConfirmBuy", "ShowNextItem", "ShowPreviousItem"})
        EXPECT_NE(shop.Type().FindOperation(op), nullptr) << op;
    // These operations belong to single shops and are looked up on the shop's own type, not on the
    // common one.
    EXPECT_NE(w.Shop("Horn").Type().FindOperation("PlayPreview"), nullptr);
    EXPECT_NE(w.Shop("GhabPelak").Type().FindOperation("TogglePlate"), nullptr);
    EXPECT_NE(w.Shop("PolicyLight").Type().FindOperation("DeactiveAllFlaresWhenInGarageBackToCustomization"),
              nullptr);
}

}  // namespace
}  // namespace partshoptest
