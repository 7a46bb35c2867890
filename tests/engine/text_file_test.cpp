// Latin-1 files and the UTF-8 texts of the program.
#include <gtest/gtest.h>

#include "engine/text_file.h"

TEST(Latin1, BytesAndTextsBothWays)
{
    struct Case {
        const char* bytes;  // as a file holds them
        const char* text;   // as the program holds it
    };
    const Case cases[] = {
        {"Girder 12", "Girder 12"},
        {"Bj\xf8rnafjord", "Bj\xc3\xb8rnafjord"},  // o with stroke
        {"Br\xfc" "cke \xb5", "Br\xc3\xbc" "cke \xc2\xb5"},  // u umlaut, micro sign
        {"\xff", "\xc3\xbf"},                      // the last of the code page
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_file::latin1_to_utf8(c.bytes), c.text) << c.text;
        EXPECT_EQ(text_file::utf8_to_latin1(c.text), c.bytes) << c.text;
    }
}

TEST(Latin1, WhatTheCodePageLacksIsWrittenAsAQuestionMark)
{
    EXPECT_EQ(text_file::utf8_to_latin1("5 \xe2\x82\xac"), "5 ?");               // euro sign, three bytes
    EXPECT_EQ(text_file::utf8_to_latin1("\xf0\x9f\x98\x80!"), "?!");             // four bytes
    EXPECT_EQ(text_file::utf8_to_latin1("a\xc3"), "a?");                         // cut short
    EXPECT_EQ(text_file::utf8_to_latin1("\xb8x"), "?x");                         // a stray continuation byte
    EXPECT_EQ(text_file::utf8_to_latin1("\xc3(z"), "?(z");                       // lead byte without its follower
}
