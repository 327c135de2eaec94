#include "platform/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

using lumora::platform::PropertyList;

namespace {

std::string xml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

// {Label: "com.example.job", Flag: true, Count: 7, Args: ["/bin/a", "b"], Neg: -3}
const std::string binaryList(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd5\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0c\x55\x4c\x61"
    "\x62\x65\x6c\x54\x46\x6c\x61\x67\x55\x43\x6f\x75\x6e\x74\x54\x41\x72\x67\x73\x53\x4e\x65"
    "\x67\x5f\x10\x0f\x63\x6f\x6d\x2e\x65\x78\x61\x6d\x70\x6c\x65\x2e\x6a\x6f\x62\x09\x10\x07"
    "\xa2\x0a\x0b\x56\x2f\x62\x69\x6e\x2f\x61\x51\x62\x13\xff\xff\xff\xff\xff\xff\xff\xfd\x08"
    "\x13\x19\x1e\x24\x29\x2d\x3f\x40\x42\x45\x4c\x4e\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00"
    "\x00\x00\x00\x00\x00\x0d\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x57",
    132);

TEST(PropertyList, ReadsXMLWithStrictTypes) {
    auto list = PropertyList::parse(
        xml("<dict><key>Label</key><string>com.example.job</string>"
            "<key>Flag</key><true/><key>Count</key><integer>7</integer>"
            "<key>Neg</key><integer>-3</integer><key>Ratio</key><real>0.5</real>"
            "<key>Text7</key><string>7</string><key>Blob</key><data>AAEC</data>"
            "<key>When</key><date>2001-01-01T00:01:00Z</date>"
            "<key>Args</key><array><string>/bin/a</string><false/></array></dict>"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->type(), PropertyList::Type::dictionary);
    EXPECT_EQ(*list->keys(), (std::vector<std::string>{"Label", "Flag", "Count", "Neg", "Ratio",
                                                       "Text7", "Blob", "When", "Args"}));
    EXPECT_EQ(*list->value("Label")->string(), "com.example.job");
    EXPECT_EQ(list->value("Flag")->boolean(), true);
    EXPECT_EQ(list->value("Count")->integer(), 7);
    EXPECT_EQ(list->value("Neg")->integer(), -3);
    EXPECT_EQ(list->value("Ratio")->real(), 0.5);
    EXPECT_EQ(*list->value("Blob")->data(), std::string("\x00\x01\x02", 3));
    EXPECT_EQ(list->value("When")->date(), 978307200.0 + 60);
    const auto* args = list->value("Args")->array();
    ASSERT_TRUE(args);
    ASSERT_EQ(args->size(), 2u);
    EXPECT_EQ(*(*args)[0].string(), "/bin/a");
    EXPECT_EQ((*args)[1].boolean(), false);
    EXPECT_EQ(list->value("Missing"), nullptr);

    // A value answers only for its own type.
    EXPECT_EQ(list->value("Flag")->integer(), std::nullopt);
    EXPECT_EQ(list->value("Count")->boolean(), std::nullopt);
    EXPECT_EQ(list->value("Count")->string(), nullptr);
    EXPECT_EQ(list->value("Text7")->integer(), std::nullopt);
    EXPECT_EQ(list->value("Ratio")->integer(), std::nullopt);
    EXPECT_EQ(list->value("Blob")->string(), nullptr);
    EXPECT_EQ(list->value("Label")->array(), nullptr);
    EXPECT_EQ(list->value("Args")->value("x"), nullptr);
    EXPECT_EQ(list->value("Args")->keys(), nullptr);
}

TEST(PropertyList, ReadsBinary) {
    auto list = PropertyList::parse(binaryList);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list->value("Label")->string(), "com.example.job");
    EXPECT_EQ(list->value("Flag")->boolean(), true);
    EXPECT_EQ(list->value("Count")->integer(), 7);
    EXPECT_EQ(list->value("Neg")->integer(), -3);
    EXPECT_EQ(list->value("Args")->array()->size(), 2u);
}

TEST(PropertyList, NonListsAndOverlyDeepNestingAreRefused) {
    EXPECT_FALSE(PropertyList::parse(""));
    EXPECT_FALSE(PropertyList::parse("garbage"));
    EXPECT_FALSE(PropertyList::parse(binaryList.substr(0, 60)));
    std::string deep;
    for (int i = 0; i <= PropertyList::maximumDepth + 1; ++i) deep += "<array>";
    for (int i = 0; i <= PropertyList::maximumDepth + 1; ++i) deep += "</array>";
    EXPECT_FALSE(PropertyList::parse(xml(deep)));

    std::string fine;
    for (int i = 0; i < 20; ++i) fine += "<array>";
    for (int i = 0; i < 20; ++i) fine += "</array>";
    EXPECT_TRUE(PropertyList::parse(xml(fine)));
}

}  // namespace
