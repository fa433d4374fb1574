/*
 * Tests a DES text cipher against results of the openssl command, and the rules that turn ids into
 * names for cloud nodes and files. The cipher must reproduce fixed outputs, read them back and
 * throw on text it cannot have made. The name tests check that escaping leaves ordinary ids alone,
 * keeps different ids apart and yields nothing that leads out of a folder.
 */
#include "services/cipher/StringEncryption.h"

#include "services/cloud/SafeName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// Sixteen hexadecimal digits make eight bytes, the size of both a DES key and a DES block.
const StringEncryption CIPHER("7c19e4a2b05fd836", "e2b74b9df00c620b");

// Made with: printf TEXT | iconv -t UTF-16LE | openssl enc -des-cbc -provider legacy -K KEY -iv IV -a
TEST(StringEncryption, AgreesWithTheOpensslCommand)
{
    for (const auto& [plain, enciphered] :
         {std::pair{"", "iPihOGqEYiY="},
          {"Hello, wörld 𝄞", "w9rIJHbganFrukcV6sL5V+TN1LeBwS6fqcIyGJod75I="}}) {
        // The second text is 15 UTF-16 units, as the clef takes two, hence 30 bytes, padded to 32
        // and written as 44 Base64 characters.
        EXPECT_EQ(CIPHER.Crypt(plain), enciphered);
        EXPECT_EQ(CIPHER.Decrypt(enciphered), plain);
    }
}

TEST(StringEncryption, RefusesWhatItDidNotMake)
{
    // "AAAA" decodes to three bytes, less than a block. "AAAAAAAAAAA=" is a full block, so it
    // fails only once deciphered, and the last text is a valid one missing its final two
    // characters.
    for (const char* text : {"", "=", "====", R"({"plain": 1})", "AAAA", "AAAAAAAAAAA=", "iPihOGqEYi"})
        EXPECT_THROW(CIPHER.Decrypt(text), std::invalid_argument) << text;
    // Malformed UTF-8 is replaced, not refused: the stray FF becomes one mark and the unfinished
    // pair E2 82 another.
    EXPECT_EQ(CIPHER.Decrypt(CIPHER.Crypt("a\xFF\xE2\x82")), "a��");
}

TEST(StringEncryption, OnlyAWholeObjectOrListIsPlainJson)
{
    EXPECT_TRUE(StringEncryption::IsValidJson(" {\"a\": [1]}\n"));
    // 12, null and a quoted text are valid JSON by themselves, yet they must not count as a plain
    // document.
    for (const char* text : {"", " ", "{\"a\":", "12", "null", "\"text\"", "iPihOGqEYiY="})
        EXPECT_FALSE(StringEncryption::IsValidJson(text)) << text;
}

TEST(SafeName, KeepsOrdinaryIdsAndConfinesTheOthers)
{
    EXPECT_EQ(SafeName::ForNode("e497cffd-8156_A"), "e497cffd-8156_A");
    EXPECT_EQ(SafeName::ForFile("00_tank_camo.jpg"), "00_tank_camo.jpg");
    EXPECT_EQ(SafeName::ForNode("../a?b"), "~2E~2E~2Fa~3Fb");
    // File names may hold dots, so only the first is escaped, which is enough to stop the name
    // from meaning the parent folder.
    EXPECT_EQ(SafeName::ForFile(".."), "~2E.");
    EXPECT_FALSE(SafeName::ForFile("").empty());
    EXPECT_LT(SafeName::ForFile(std::string(999, 'a')).size(), 200U);
}

// An ordinary id keeps its name, so no player's files are left behind; the escaped first byte is one that
// ForFile never escapes, so no other id comes to the same name.
TEST(SafeName, AFileBesideTheGamesOwnNeverTakesTheirNames)
{
    // The reserved name is matched without regard to case. The tilde is itself escaped, to ~7E, so
    // an id that already looks like an escaped name cannot collide with one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"winter", "winter"},
        {"Winter Sale? 50% \u00e9", "Winter~20Sale~3F~2050~25~20~C3~A9"},
        {"upcoming_event", "upcoming_event"},
        {"upcoming_events.data", "upcoming_events.data"},
        {"upcoming_events", "~75pcoming_events"},
        {"Upcoming_EVENTS", "~55pcoming_EVENTS"},
        {"~75pcoming_events", "~7E75pcoming_events"}};
    std::set<std::string> names;
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(SafeName::ForFileBeside(id, {"upcoming_events"}), name) << id;
        // Names are compared in lower case because some file systems treat names that differ only
        // in case as one file.
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char byte) { return std::tolower(byte); });
        names.insert(lower);
    }
    EXPECT_EQ(names.size(), cases.size());
    EXPECT_FALSE(names.contains("upcoming_events"));
}

TEST(SafeName, ANodeNameIsAnyTextButTheFewThatTheCloudCannotHold)
{
    // Such names are accepted as they stand, without escaping; 768 bytes is the longest allowed
    // and 769 is refused below.
    for (const std::string& name :
         {std::string("Winter Sale? 50% \u00e9"), std::string("~2E"), std::string(768, 'a')})
        EXPECT_TRUE(SafeName::IsNodeName(name)) << name;
    // The last case is built by count because a literal would end at the zero byte and give an
    // empty string.
    for (const std::string& name :
         {std::string(), std::string(769, 'a'), std::string("a.b"), std::string("$a"), std::string("a#"),
          std::string("[a"), std::string("a]"), std::string("../a"), std::string("a\nb"),
          std::string("a\x7F"), std::string(1, '\0')})
        EXPECT_FALSE(SafeName::IsNodeName(name)) << name;
}

} // namespace
