/*
 * Feeds LaunchdOverrides::parse a table of texts in the form launchctl prints for print-disabled,
 * some well formed and some not, and compares the map that comes back. In that map a label stands
 * with true when its service is disabled and with false when it is enabled. The parser is called
 * without an object, so a row is just a text and its expected map.
 */
#include "engine/startup/LaunchdOverrides.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora::engine {
namespace {

using Map = LaunchdOverrides::Map;

// Only lines between the header and its closing brace count, and a line with an unknown state
// word, such as Disabled or yes, gives no entry. A label may itself hold quotes and arrows: the
// line "x"=>" => enabled gives the label x"=>. In the row of line breaks the brace closes the
// block before the line of d, so d is missing from the map.
TEST(LaunchdOverrides, ReadsTheDisabledServicesBlockOnly) {
    struct Case {
        const char* what;
        std::string text;
        Map overrides;
    } cases[] = {
        {"the two state words",
         "disabled services = {\n\t\"com.example.a\" => disabled\n\t\"com.example.b\" => "
         "enabled\n}\n",
         {{"com.example.a", true}, {"com.example.b", false}}},
        {"true and false as state words",
         "disabled services = {\n\t\"com.example.a\" => true\n\t\"com.example.b\" => false\n}\n",
         {{"com.example.a", true}, {"com.example.b", false}}},
        {"as launchctl prints a domain, tab-indented between other blocks",
         "\tdisabled services = {\n\t\t\"com.example.a\" => disabled\n\t}\n\n"
         "\tother services = {\n\t\t\"com.example.b\" => disabled\n\t}\n",
         {{"com.example.a", true}}},
        {"a job line before the header",
         "\t\"com.example.early\" => disabled\ndisabled services = {\n\t\"com.example.a\" => "
         "enabled\n}\n",
         {{"com.example.a", false}}},
        {"a job line inside a following block",
         "disabled services = {\n}\nother services = {\n\t\"com.example.b\" => disabled\n}\n",
         {}},
        {"no spaces around the arrow, and a capitalised word",
         "disabled services = {\n\t\"com.example.a\"=>disabled\n\t\"com.example.b\" => "
         "Disabled\n\t\"com.example.c\" => yes\n}\n",
         {}},
        {"several spaces around the state word",
         "disabled services = {\n\t\"com.example.a\" =>    disabled   \n}\n",
         {{"com.example.a", true}}},
        {"the later line of a label wins",
         "disabled services = {\n\t\"com.example.a\" => disabled\n\t\"com.example.a\" => "
         "enabled\n}\n",
         {{"com.example.a", false}}},
        {"a block never closed runs to the end",
         "disabled services = {\n\t\"com.example.a\" => disabled\n\n\t\"com.example.b\" => true",
         {{"com.example.a", true}, {"com.example.b", true}}},
        {"line breaks of every kind",
         "disabled services = {\r\n\t\"a\" => disabled\r\t\"b\" => enabled\xE2\x80\xA8\t\"c\" => "
         "true\xC2\x85}\x0B\t\"d\" => disabled",
         {{"a", true}, {"b", false}, {"c", true}}},
        {"a label that is empty or holds quotes and arrows",
         "disabled services = {\n\t\"\" => disabled\n\t\"x\"=>\" => enabled\n}\n",
         {{"", true}, {"x\"=>", false}}},
        {"an empty text", "", {}},
        {"an error message",
         "Could not find domain for port\nUsage: launchctl print-disabled\n",
         {}},
    };
    // A failed check does not end the loop, so one run names every row that fails.
    for (const Case& c : cases) EXPECT_EQ(LaunchdOverrides::parse(c.text), c.overrides) << c.what;
}

}  // namespace
}  // namespace lumora::engine
