/*
 * Checks which tracks AudioManager plays as music is switched, sound is suspended and unknown
 * names are asked for.
 */
#include "engine/sound/AudioManager.h"
#include "support/SceneTest.h"

TEST_F(SceneTest, AudioFollowsItsSwitchesAndItsSuspension)
{
    auto& audio =
        Load<AudioManager>(R"(AudioManager { music: ["MainGameMusic", "MapMusic"]; sounds: ["TapSound"] })");
    player.RunFrame();
    audio.PlayRandomSound("Nothing");
    EXPECT_TRUE(log.Contains("Sound does not exist: Nothing"));
    EXPECT_THROW(audio.PlayMusic("Nothing"), std::logic_error);
    audio.PlaySound("tapsound");
    EXPECT_TRUE(audio.IsPlaying("TapSound") && audio.IsPlaying("MainGameMusic"));

    audio.SetAudioSuspended(true);
    // Switching music on during a suspension must not start it; only the end of the suspension
    // does.
    audio.SetMusicOn(true);
    EXPECT_FALSE(audio.IsPlaying("MainGameMusic"));
    audio.SetAudioSuspended(false);
    EXPECT_TRUE(audio.IsPlaying("MainGameMusic"));
    EXPECT_FALSE(audio.IsPlaying("TapSound"));

    audio.SetMusicOn(false);
    // A track chosen while music is off is remembered and starts at the switch.
    audio.PlayMusic("MapMusic");
    EXPECT_FALSE(audio.IsPlaying("MainGameMusic") || audio.IsPlaying("MapMusic"));
    audio.SetMusicOn(true);
    EXPECT_TRUE(audio.IsPlaying("MapMusic"));
}
