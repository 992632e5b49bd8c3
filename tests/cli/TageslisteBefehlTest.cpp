#include <gtest/gtest.h>

#include "cli/TageslisteBefehl.h"

namespace {

// The cells as JSON strings in UTF-8: every control character escaped, the short forms where JSON has them, the
// Latin-1 letters as their UTF-8 bytes, nothing else changed.
TEST(TageslisteBefehl, WritesARowAsAJsonArrayOfItsCells)
{
    Listenzeile z;
    z[0] = "4711";
    z[1] = "a\"b\\c/d";
    z[2] = "\b\f\n\r\t";
    z[3] = std::string("\x00\x01\x1f\x7f", 4);
    z[4] = "Gm\xfcnd \xc4\xd6\xdc\xdf \xa0\xff";
    EXPECT_EQ(ZeileAlsJson(z), "[\"4711\",\"a\\\"b\\\\c/d\",\"\\b\\f\\n\\r\\t\",\"\\u0000\\u0001\\u001f\x7f\","
                               "\"Gm\xc3\xbcnd \xc3\x84\xc3\x96\xc3\x9c\xc3\x9f \xc2\xa0\xc3\xbf\","
                               "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]");
}

} // namespace
