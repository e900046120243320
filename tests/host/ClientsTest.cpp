/*
 * Checks two families of service clients: those that write calls as JSON lines to an event log,
 * and those that keep them in memory for tests to read back. The first family runs case by case
 * against a log with a fixed clock, and the whole file is compared with the expected text. The
 * recording clients are called directly and then asked what they remember, including a social
 * client whose initialization is completed by hand.
 */
#include "host/services/EventLog.h"
#include "host/services/EventLogAnalytics.h"
#include "host/services/EventLogAttribution.h"
#include "host/services/EventLogDevice.h"
#include "host/services/EventLogHaptics.h"
#include "host/services/EventLogSocial.h"
#include "host/services/RecordingAnalytics.h"
#include "host/services/RecordingAttribution.h"
#include "host/services/RecordingDevice.h"
#include "host/services/RecordingHaptics.h"
#include "host/services/RecordingSocial.h"

#include "DataFolderScratch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace host;

TEST(ClientsTest, EachDefaultWritesItsCallsToTheEventLog) {
    // lines is the exact file content, so the order of fields, the newline after each record and
    // any surplus line count too.
    struct Case {
        const char* description;
        std::function<void(EventLog&)> calls;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {"analytics",
         [](EventLog& log) {
             EventLogAnalytics analytics(log);
             analytics.initialize();
             // A missing score leaves the field out of the line, whereas -3 further down is
             // written as it is.
             analytics.progressionEvent(ProgressionStatus::Start, "Level_No_1", std::nullopt);
             analytics.progressionEvent(ProgressionStatus::Complete, "Level_No_1", 120);
             analytics.progressionEvent(ProgressionStatus::Fail, "Level_No_2", -3);
         },
         R"({"t":2.5,"kind":"analytics","name":"initialize"})"
         "\n"
         R"({"t":2.5,"kind":"analytics","name":"progression","status":"start","progression":"Level_No_1"})"
         "\n"
         R"({"t":2.5,"kind":"analytics","name":"progression","status":"complete","progression":"Level_No_1",)"
         R"("score":120})"
         "\n"
         R"({"t":2.5,"kind":"analytics","name":"progression","status":"fail","progression":"Level_No_2",)"
         R"("score":-3})"
         "\n"},
        {"attribution",
         [](EventLog& log) {
             // The parameters come out in key order, so level precedes year although year is given
             // first.
             EventLogAttribution(log).trackEvent("level_complete", {{"year", "1990"}, {"level", "3"}});
         },
         R"({"t":2.5,"kind":"attribution","name":"level_complete","level":"3","year":"1990"})"
         "\n"},
        {"device",
         [](EventLog& log) {
             EventLogDevice device(log);
             device.setTargetFrameRate(60);
             device.setVSyncCount(0);
             device.vibrate();
             // The getters answer with what was set and add no line to the log.
             EXPECT_EQ(device.targetFrameRate(), 60);
             EXPECT_EQ(device.vSyncCount(), 0);
         },
         R"({"t":2.5,"kind":"device","name":"target_frame_rate","value":60})"
         "\n"
         R"({"t":2.5,"kind":"device","name":"vsync_count","value":0})"
         "\n"
         R"({"t":2.5,"kind":"device","name":"vibrate"})"
         "\n"},
        {"haptics, supported",
         [](EventLog& log) {
             EventLogHaptics haptics(log, true);
             EXPECT_TRUE(haptics.isSupported());
             haptics.play(HapticPreset::LightImpact);
             haptics.play(HapticPreset::HeavyImpact);
         },
         R"({"t":2.5,"kind":"haptics","name":"play","preset":"light_impact"})"
         "\n"
         R"({"t":2.5,"kind":"haptics","name":"play","preset":"heavy_impact"})"
         "\n"},
        {"haptics, unsupported",
         [](EventLog& log) {
             // play() on an unsupported device writes nothing, so the expected text is empty.
             EventLogHaptics haptics(log, false);
             EXPECT_FALSE(haptics.isSupported());
             haptics.play(HapticPreset::HeavyImpact);
         },
         ""},
        {"social",
         [](EventLog& log) {
             EventLogSocial social(log);
             // Activation is accepted before initialization and does not count as it.
             social.activateApp();
             EXPECT_FALSE(social.isInitialized());
             bool completed = false;
             std::vector<bool> visibility;
             social.initialize([&] { completed = true; }, [&](bool shown) { visibility.push_back(shown); });
             EXPECT_TRUE(completed) << "completes inside initialize";
             EXPECT_TRUE(social.isInitialized());
             // Visibility goes to the second callback alone; the expected text has no line for it.
             social.reportVisibility(false);
             social.reportVisibility(true);
             EXPECT_EQ(visibility, (std::vector<bool>{false, true}));
         },
         R"({"t":2.5,"kind":"social","name":"activate_app"})"
         "\n"
         R"({"t":2.5,"kind":"social","name":"initialize"})"
         "\n"},
    };
    const DataFolderScratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The description names the file, so each case needs one of its own that is also valid as
        // a file name.
        const std::string path = scratch.file(std::string(c.description) + ".jsonl");
        EventLog log(path, [] { return 2.5; });
        c.calls(log);
        // Read while the log is still open, so each line must have reached the file by the time
        // its call returned.
        EXPECT_EQ(DataFolderScratch::read(path), c.lines);
    }
}

TEST(ClientsTest, RecordingDoublesRememberWhatTheyAreTold) {
    RecordingAnalytics analytics;
    analytics.initialize();
    analytics.progressionEvent(ProgressionStatus::Complete, "Level_No_2", 7);
    EXPECT_EQ(analytics.initializeCount(), 1);
    EXPECT_EQ(analytics.progressions(),
              (std::vector<RecordingAnalytics::Progression>{{ProgressionStatus::Complete, "Level_No_2", 7}}));

    RecordingAttribution attribution;
    attribution.trackEvent("upgrade", {{"kind", "speed"}});
    const RecordingAttribution::TrackedEvent upgrade{"upgrade", {{"kind", "speed"}}};
    EXPECT_EQ(attribution.events(), std::vector{upgrade});

    RecordingDevice device;
    // Empty until the first set, which tells an unset rate from any number.
    EXPECT_FALSE(device.targetFrameRate());
    device.setTargetFrameRate(30);
    device.setVSyncCount(1);
    device.vibrate();
    device.vibrate();
    EXPECT_EQ(device.targetFrameRate(), 30);
    EXPECT_EQ(device.vSyncCount(), 1);
    EXPECT_EQ(device.vibrationCount(), 2);

    RecordingHaptics haptics(false);
    // Unlike the event log client, this one records the call even when haptics are unsupported, so
    // a test can see a caller that played without support.
    haptics.play(HapticPreset::LightImpact);
    EXPECT_FALSE(haptics.isSupported());
    EXPECT_EQ(haptics.played(), std::vector<HapticPreset>{HapticPreset::LightImpact});
}

TEST(ClientsTest, RecordingSocialCanDelayItsInitialization) {
    RecordingSocial social(RecordingSocial::Completion::Delayed);
    int completions = 0;
    std::vector<bool> visibility;
    social.initialize([&] { ++completions; }, [&](bool shown) { visibility.push_back(shown); });
    // Delayed holds back both the flag and the callback until completeInitialization().
    EXPECT_FALSE(social.isInitialized());
    EXPECT_EQ(completions, 0);

    social.completeInitialization();
    social.activateApp();
    social.reportVisibility(false);
    EXPECT_TRUE(social.isInitialized());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(social.initializeCount(), 1);
    EXPECT_EQ(social.activateAppCount(), 1);
    EXPECT_EQ(visibility, std::vector<bool>{false});

    // The default completes inside initialize(). The shared counter goes from 1 to 2, and an empty
    // visibility callback is accepted.
    RecordingSocial immediate;
    immediate.initialize([&] { ++completions; }, {});
    EXPECT_TRUE(immediate.isInitialized());
    EXPECT_EQ(completions, 2);
}
