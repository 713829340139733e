/*
 * Checks how a catalog merges texts from several YAML sources: a key repeated with the same text
 * stays one entry, while a key repeated with a different text throws an error that points at both
 * places.
 */
#include "tools/content/texts/TextCatalog.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

TEST(TextCatalogTest, AKeyGivenTheSameTextTwiceIsOneText) {
    TextCatalog catalog;
    // Both keys return under another section in b.yaml, yet keep the user they had in a.yaml: 好友
    // stays Layouts and 确定 stays Code.
    catalog.AddFile(Source::Parse("code: {确定: OK}\nlayouts: {好友: Friends}", "a.yaml"));
    catalog.AddFile(Source::Parse("layouts: {确定: OK}\ntables: {好友: Friends}", "b.yaml"));
    ASSERT_NE(catalog.Find("好友"), nullptr);
    EXPECT_EQ(catalog.Find("好友")->english, "Friends");
    EXPECT_EQ(catalog.Find("好友")->user, TextUser::Layouts);
    EXPECT_EQ(catalog.Find("确定")->user, TextUser::Code);
}

TEST(TextCatalogTest, AKeyGivenTwoTextsIsRefusedNamingBothPlaces) {
    const std::array<const char*, 3> cases[] = {
        // Another English in another file, whatever its section.
        {"\ntables: {限购: Flash Sale}", "b.yaml:2:", "'限购' is given [限购, Flash Sale] here and [限购, Limit] at a.yaml:2"},
        // Another Chinese for the same key.
        {"code: {好友身份: [朋友, Friend]}", "b.yaml:1:", "[朋友, Friend] here and [好友, Friend] at a.yaml:3"},
        // An error's number given twice.
        {"errors:\n  1001: [名字已被使用, The name is taken]", "b.yaml:2:", "at a.yaml:5"},
    };
    for (const auto& [second, place, complaint] : cases) {
        TextCatalog catalog;
        catalog.AddFile(Source::Parse(
            "layouts:\n  限购: Limit\n  好友身份: [好友, Friend]\nerrors:\n  1001: [名字已被使用, That name is taken]",
            "a.yaml"));
        EXPECT_THAT([&] { catalog.AddFile(Source::Parse(second, "b.yaml")); },
                    testing::ThrowsMessage<SourceError>(
                        testing::AllOf(testing::StartsWith(place), testing::HasSubstr(complaint))))
            << second;
    }
}

}  // namespace
}  // namespace Content
