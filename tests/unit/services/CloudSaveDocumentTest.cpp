/*
 * Tests three small conversions: a cloud save to and from the settings store, an enciphered hex
 * token to text, and mail fields to a mailto link. The save tests decide which of two games is
 * older and then which keys a cloud save may overwrite. Bad input must give a plain refusal, not
 * an exception.
 */
#include "services/save/CloudSaveDocument.h"

#include "services/mail/MailLink.h"
#include "services/survey/Encryptions.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(CloudSaveDocument, OnlyAnEarlierFirstLaunchIsTheLongerGame)
{
    // A tie is not longer, and "9.5" is refused as text that is not a whole number, though 9 would
    // be earlier than 100.
    for (const auto& [ticks, isLonger] : {std::pair{"99", true},
                                          {"100", false},
                                          {" +99 ", true},
                                          {"-1", true},
                                          {"9.5", false},
                                          {"soon", false},
                                          {" ", false}})
        EXPECT_EQ(CloudSaveDocument::IsLongerGame({{"FIRST_LAUNCH_TIME", ticks}}, 100), isLonger) << ticks;
    EXPECT_FALSE(CloudSaveDocument::IsLongerGame(nullptr, 100));
}

TEST(CloudSaveDocument, ReplacesTheKeysOfTheSaveAndNoOther)
{
    const TemporaryFolder folder;
    SettingsStore store(folder.path);
    store.SetString("COINS", "5");
    store.SetString("CAMPAIGN_JSON", "ours");
    // MONEY arrives under the store's COINS key, so 5 becomes 7, while the blank BLITZ never
    // reaches the document read back.
    CloudSaveDocument::ToStore({{"MONEY", "7"}, {"BLITZ", " "}, {"CAMPAIGN_JSON", "theirs"}}, store);
    EXPECT_EQ(store.GetString("CAMPAIGN_JSON"), "ours");
    EXPECT_EQ(CloudJson::Dump(CloudSaveDocument::FromStore(store)), R"({"MONEY":"7"})");
}

// Made with: printf player | openssl enc -aes-256-ecb -K <the key's bytes in hexadecimal>
TEST(Encryptions, ReadsTheSurveysTokenAndNothingElse)
{
    const std::string key(32, 'a');
    EXPECT_EQ(Encryptions::DecryptToString("8feecd1f67a8a98c26105977f9339c40", key), "player");
    // "00112233" is four bytes, short of a 16-byte AES block; the last text is one whole block, so
    // only its decrypted content can rule it out.
    for (const char* text : {"", "0", "zz", "00112233", "00112233445566778899aabbccddeeff"})
        EXPECT_EQ(Encryptions::DecryptToString(text, key), std::nullopt) << text;
}

TEST(MailLink, LeavesOutWhatIsBlank)
{
    EXPECT_EQ(MailLink("a@b", "two words", "hi"), "mailto:a%40b?subject=two%20words&body=hi");
    EXPECT_EQ(MailLink("a@b", "  ", "hi"), "mailto:a%40b?body=hi");
}
