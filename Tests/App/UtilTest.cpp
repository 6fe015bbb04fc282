/*
 * Pins down the exact results of the helpers for encoding, amounts, text, validation, time, random
 * numbers and music. Most tests compare tables of inputs with expected outputs. The music tests
 * work on the one audio object and on the switches and volume behind MusicUtil, so in them the
 * order of switching, playing and stopping matters.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "App/Util/Base64.h"
#include "App/Util/Digest.h"
#include "App/Util/MusicUtil.h"
#include "App/Util/NumberText.h"
#include "App/Util/RandomUtil.h"
#include "App/Util/Text.h"
#include "App/Util/TimeUtil.h"
#include "App/Util/Url.h"
#include "App/Util/Validators.h"
#include "Engine/Core/Clock.h"
#include "Engine/Services/Audio.h"
#include "Tools/RealTime.h"

using util::MusicUtil;
using util::TimeUtil;

namespace {

// Takes a plain function pointer, which fits free functions and static methods alike. The text is
// added to the message because the line number alone would not tell which entry failed.
void expectVerdicts(bool (*check)(std::string_view), std::vector<std::string> good, std::vector<std::string> bad) {
    for (const auto& text : good) EXPECT_TRUE(check(text)) << text;
    for (const auto& text : bad) EXPECT_FALSE(check(text)) << text;
}

TEST(Encodings, MatchThePublishedVectors) {
    // The last pair covers "+" and "/", the two characters in which the URL alphabet differs.
    for (const auto& [plain, coded] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}}) {
        EXPECT_EQ(util::base64::encode(plain), coded);
        EXPECT_EQ(util::base64::decode(coded), plain);
        EXPECT_EQ(util::base64::decodeStrict(coded), plain);
    }
    // Line breaks are skipped by the lenient decoder but refused by the strict one. Padding may be
    // left out entirely, yet when present it must be complete: "Zm8" passes and "Zg=" does not.
    EXPECT_EQ(util::base64::decode("Zm9v\r\nYmFy"), "foobar");
    EXPECT_EQ(util::base64::decodeStrict("Zm8"), "fo");
    for (const char* text : {"Zm9v\r\nYmFy", "Z", "Zg=", "Zm8==", "Zg==Zg==", "Zm9v YmFy"}) {
        EXPECT_EQ(util::base64::decodeStrict(text), std::nullopt) << text;
    }
    EXPECT_EQ(MD5("abc").toString(), "900150983cd24fb0d6963f7d28e17f72");
    // A blank becomes %20 rather than "+", and an "&" inside a value is encoded so that it does
    // not split the query.
    EXPECT_EQ(util::url::encodeQuery({{"a", "张 &"}, {"b", "1"}}), "a=%E5%BC%A0%20%26&b=1");
}

TEST(NumberText, CutsInsteadOfRounding) {
    // Digits past the limit are dropped: 12399 is 1.2399万 and shows as 1.23万. 万 keeps two decimals
    // and 亿 four, and zeros at the end disappear.
    for (const auto& [amount, text] : std::map<std::uint64_t, std::string>{{9999, "9999"},
                                                                           {10000, "1万"},
                                                                           {12399, "1.23万"},
                                                                           {100000, "10万"},
                                                                           {100500, "10.05万"},
                                                                           {99999999, "9999.99万"},
                                                                           {100000000, "1亿"},
                                                                           {123456789, "1.2345亿"}}) {
        EXPECT_EQ(util::getCalculateMoney(amount), text);
    }
    EXPECT_EQ(util::getCalculateMoney(99999999, UNIT_TYPE::Yi), "99999999");
    EXPECT_EQ(strCommaLL(-100), "-100");
    // The smallest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(strCommaLL(INT64_MIN), "-9,223,372,036,854,775,808");
    // 1.05 is cut to 1.0 and loses its zero; 1234.567 is cut to 1,234.5.
    EXPECT_EQ(strKULL(1050), "1K");
    EXPECT_EQ(strKULL(1234567), "1,234.5K");
    EXPECT_EQ(strKULL2(9999), "9,999");
}

TEST(Text, IsTakenByWholeCharacters) {
    EXPECT_EQ(CharsetUtil::getBlockedUTF8Text("a张三丰", 2), "a张");
    // The emoji is dropped, and the limit is not a plain count of characters here: 2 lets three
    // through.
    EXPECT_EQ(CharsetUtil::getBlockedUniversalUTF8Text("a😀张三丰", 2), "a张三");
    // A sequence cut off in the middle counts as one character.
    EXPECT_EQ(CharsetUtil::getUTF8CharCount("张\xE4\xB8"), 2);
    // A Chinese character counts as two, a letter as one.
    EXPECT_EQ(GetStringLength("a张"), 3);
    // Letters take precedence and digits are skipped; without letters the first Chinese character
    // serves.
    EXPECT_EQ(GetShort("1a张b"), "ab");
    EXPECT_EQ(GetShort("1张三"), "张");
    EXPECT_EQ(Decrypt(Encrypt("a张") + "1"), "a张");
    // Characters of four bytes are refused, like cut-off sequences and wrong continuation bytes.
    expectVerdicts(CharsetUtil::isValidUTF8String, {"", "a张"}, {"😀", "\xE4\xB8", "\xE4zz"});
}

TEST(Validators, AcceptOnlyWellFormedInput) {
    expectVerdicts(IsValidEmail, {"ab@c.cn", "a_.-b@c.d.com"}, {"", "a@c.cn", "ab@c.d", "ab.@c.cn", "ab@.cn", "ab@cn"});
    // Six characters are the least and 16 the most: the second good one has 16, and the run of 17
    // fails.
    expectVerdicts(IsComplexPassword, {"abcdef", "{}`~'\"0123456789"},
                   {"abcde", std::string(17, 'a'), "abc def", "密码密码"});
    expectVerdicts(IsInChinese, {"一龥"}, {"", "张a", "张，"});
    // The last two have the right check character, but no such region or day.
    expectVerdicts(IsValidId, {"11010519491231002X", "11010519491231002x"},
                   {"110105194912310021", "11010519491231002", "100105194912310028", "110105194902300020"});
    expectVerdicts(util::url::isWebLink, {"http://a.cn", "https://a.cn/b?c=d"},
                   {"", "file:///etc/passwd", "javascript:x", "http://a b"});
}

TEST(TimeUtil, WritesDurationsAndReadsDates) {
    // Minutes are not carried into hours: 3725 = 62 * 60 + 5.
    EXPECT_EQ(TimeUtil::GetMMSSStrFromSecond(3725), "62:05");
    EXPECT_EQ(TimeUtil::SecondsConvertoStrtime(59), "剩余：0分");
    EXPECT_EQ(TimeUtil::SecondsConvertoStrtime(3660), "剩余：1小时1分");
    // This is 1000 hours and one minute, but the minute is left out at that size.
    EXPECT_EQ(TimeUtil::SecondsConvertoStrtime(3600060), "剩余：1000小时");
    EXPECT_EQ(TimeUtil::SecondsConvertoStrtimeGame(3660), "1小时1分钟");
    EXPECT_EQ(TimeUtil::GetDaysBySecond(86400), 1);
    // A day that has begun counts in full.
    EXPECT_EQ(TimeUtil::GetDaysBySecond(86401), 2);
    // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is.
    EXPECT_EQ(TimeUtil::GetDaysByYearAndMonth(1900, 2), 28);
    EXPECT_EQ(TimeUtil::GetDaysByYearAndMonth(2000, 2), 29);
    // The text has no weekday, so the Monday must have been worked out from the date.
    EXPECT_EQ(TimeUtil::GetDatetimeFromFormatString("2010-03-01 00:00:00").tm_wday, 1);
}

TEST(TimeUtil, OpeningHoursAreLocalButTheGameClockIsBeijings) {
    // This zone is five hours behind UTC and Beijing eight ahead, so 20 o'clock there is 7 o'clock
    // here.
    setenv("TZ", "EST5", 1);
    tzset();
    EXPECT_EQ(TimeUtil::GetBeiJingTMFromLocal().tm_hour, 20);
    EXPECT_TRUE(TimeUtil::checkInTime("01:00-02:00,07:30-07:31"));
    // The end of a range is excluded, the second range would fit Beijing time only, and the
    // malformed last part matches nothing.
    EXPECT_FALSE(TimeUtil::checkInTime("07:00-07:30,20:00-21:00,7"));
}

TEST(RandomUtil, CoversBothEndsInEitherOrder) {
    std::set<int> drawn;
    // With four possible values, the chance that 200 draws miss one is negligible.
    for (int i = 0; i < 200; ++i) drawn.insert(util::RandomUtil::RandomNumber(5, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4, 5));
}

TEST(MusicUtil, SwitchingOnPlaysOnlyATrackThatIsStillWanted) {
    const auto* audio = engine::Audio::getInstance();
    MusicUtil::set_is_background_music_on(false);
    // Nothing sounds while the music is off, but the track is remembered and starts once it is
    // switched on.
    MusicUtil::PlayBackgroundMusic("music/sfx_back_game.mp3");
    EXPECT_FALSE(audio->isMusicPlaying());
    MusicUtil::set_is_background_music_on(true);
    EXPECT_EQ(audio->getMusicFile(), "music/sfx_back_game.mp3");

    MusicUtil::set_is_background_music_on(false);
    MusicUtil::ResumeBackgroundMusic();
    EXPECT_TRUE(audio->isMusicPaused());
    // Stopping forgets the track, so switching on afterwards has nothing to play.
    MusicUtil::StopBackgroundMusic();
    MusicUtil::set_is_background_music_on(true);
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST(MusicUtil, AQuieterTrackLeavesTheStoredVolumeAlone) {
    MusicUtil::SetMusicVolume(0.5f);
    MusicUtil::set_is_effect_music_on(false);
    // 0.5 * 0.8 = 0.4. Playing three times shows that the factor is applied to the stored volume
    // and does not build up, which would end at 0.256.
    for (int hand = 0; hand < 3; ++hand) MusicUtil::PlayBackgroundMusic("music/sfx_back_game.mp3", true, 0.8f);
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0.4f);
    MusicUtil::SaveSettings();

    engine::destroySingletons();
    MusicUtil::initialize();
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0.5f);
    // The effects were saved as switched off, so no sound starts and the result is 0.
    EXPECT_EQ(MusicUtil::PlayEffectMusic("music/sfx_click.mp3"), 0);
}

// The table's track is decoded ahead even while the music is off, so that switching it on later does not stall.
TEST(MusicUtil, ATrackIsPreparedWhetherTheMusicIsOnOrOff) {
    // The dummy driver opens without sound hardware, so it must be set before openDevice(). The
    // final 0 respects a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto* audio = engine::Audio::getInstance();
    audio->openDevice();
    MusicUtil::set_is_background_music_on(false);
    MusicUtil::PreloadBackgroundMusic("music/sfx_back_game.mp3");
    const auto end = std::chrono::steady_clock::now() + scaledToTheMachine(std::chrono::seconds(5));
    // The loop also ends when time runs out, so the expectation after it decides.
    while (!audio->isMusicDecoded("music/sfx_back_game.mp3") && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(audio->isMusicDecoded("music/sfx_back_game.mp3"));
    audio->closeDevice();
}

}  // namespace
