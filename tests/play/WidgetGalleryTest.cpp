/*
 * Drives the widget gallery scene through the driver's own commands, and checks that typing needs
 * a field in focus and that an open dialog keeps clicks from what lies outside it.
 */
#include <gmock/gmock.h>

#include "tests/kit/Drive.h"

TEST(WidgetGallery, DriverClicksTypesAndReadsButNotThroughADialog) {
    Drive game({"--scene", "WidgetGallery", "--size", "2560x1080"});
    const auto works = [&](const char* command, const char* text) {
        return game.Try({{"do", command}, {"text", text}}).at("ok").get<bool>();
    };
    EXPECT_FALSE(works("type", "nobody listens"));
    game.Do({{"do", "click"}, {"path", "Gallery/Options/Name/Field"}});
    EXPECT_TRUE(works("type", "<b>Zoë"));
    EXPECT_TRUE(game.Shows("Hello, <b>Zoë"));

    // "Keep it" can be clicked only while the dialog that "Sell" opens is up, and "Drive" only
    // while it is not, so the order of these clicks is the test.
    EXPECT_FALSE(works("click", "Keep it"));
    game.Click("Sell");
    EXPECT_FALSE(works("click", "Drive"));
    game.Click("Keep it");
    game.Click("Drive");
    EXPECT_TRUE(game.Shows("Off we go"));

    for (const auto& text : Drive::Node(game.Do({{"do", "texts"}}).at("texts")))
        if (text.at("text") == "Widget gallery") {
            EXPECT_NEAR(text.at("rect").at(1).get<double>(), 40, 2) << "from the top";
        }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}
