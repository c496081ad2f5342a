/*
 * Draws each sample screen with a client of its own and takes an empty log as the sign that
 * nothing was missing. The first test goes through the languages; the second shows each screen
 * twice on a kept home folder, so that the second run meets what the first has stored.
 */
#include "app/samples/ScreenSamples.h"
#include "support/ScratchFolder.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

TEST(ScreenSamples, EveryScreenIsDrawnInBothLanguagesWithNoFrameOrGlyphMissing) {
    for (const Language language : allLanguages) {
        for (const std::string& name : screenNames(shippedContent())) {
            SCOPED_TRACE(concat(name, " in ", languageCode(language)));
            std::vector<std::string> log;
            Client client(testPlatform(log), {.language = language});
            showScreen(client, name);
            ScreenDriver driver(client.screens());
            driver.settle();
            EXPECT_GT(driver.drawCalls(), 0);
            EXPECT_THAT(log, testing::IsEmpty());
        }
    }
}

TEST(ScreenSamples, EverySampleIsDrawnAgainOnAHomeThatHasShownItBefore) {
    // One folder serves all the screens, so a sample also meets what the samples before it have
    // left there.
    ScratchFolder home;
    for (const std::string& name : screenNames(shippedContent())) {
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(concat(name, ", run ", run));
            std::vector<std::string> log;
            Client client(testPlatform(log), {.home = home.path(), .passwordCost = PasswordCost::least()});
            showScreen(client, name);
            ScreenDriver driver(client.screens());
            driver.settle();
            EXPECT_GT(driver.drawCalls(), 0);
            EXPECT_THAT(log, testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace palace
