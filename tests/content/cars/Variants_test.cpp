/*
 * Checks the customisation variants: the real file must fill the groups the shops need, and
 * damaged documents must be refused with a message that leads to the damage. The last case spoils
 * one number in the text of the real file, so it depends on that file's spelling.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "content/cars/Variants.h"

namespace {

TEST(CustomisationVariants, FileHoldsWhatTheShopsNeed) {
    const auto loaded = content::LoadVariants(content::VariantsFile());
    ASSERT_TRUE(loaded) << loaded.error();
    const content::VariantSet& v = *loaded;
    for (const auto& [name, least] : content::RequiredGroups) EXPECT_GE(v.Group(name).size(), least) << name;
    // Neighbouring rims differ.
    const auto& rims = v.Group("Rings");
    // The first pair, 0 and 1, is not compared. The colours are looked at just when both rims have
    // the same number of parts.
    for (size_t i = 2; i < rims.size(); ++i)
        EXPECT_TRUE(rims[i].parts.size() != rims[i - 1].parts.size() ||
                    rims[i].parts[0].color != rims[i - 1].parts[0].color)
            << i;
}

TEST(CustomisationVariants, BadEntriesNameFileAndEntry) {
    const struct {
        const char* doc;
        const char* error;
    } cases[] = {
        {"[", "v.json: not valid JSON"},
        {"{}", "v.json: groups: is missing"},
        {R"({"groups":{"Rings":[]}})", "v.json: groups.Rings: has 0 variants, the shops need 33"},
    };
    for (const auto& c : cases) {
        auto r = content::ParseVariants(c.doc, "v.json");
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
    // A broken part inside the real file names its variant and field.
    std::string text;
    {
        std::ifstream in(content::VariantsFile());
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The outer search starts at the variant's name, so it finds the first size after it.
    const auto at = text.find("\"size\":[", text.find("\"Spoiler03\""));
    ASSERT_NE(at, std::string::npos);
    // The searched text is 8 characters long, so at + 8 is where the first number starts:
    // "size":[1.2,0.1 becomes "size":[-1,0.1.
    text.replace(at + 8, text.find(',', at) - (at + 8), "-1");
    auto r = content::ParseVariants(text, "variants.json");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("groups.Spoilers[3] \"Spoiler03\": parts[0].size has -1"), std::string::npos)
        << r.error();
}

}  // namespace
