/*
 * Works the options panel by taps, slider values and dropdown choices, and reads the effect back
 * from the graphics, camera, mixer and game settings. The fixture's hook adds the panel to a
 * canvas and keeps a reference to it, through which the tests then act. They cover the settings
 * that must outlast a restart, the draw distance that goes with a quality level, and the state in
 * which the panel reopens.
 */
#include "content/game/OptionsPanel.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostVolume.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Options.h"
#include "tests/game/GameTest.h"

namespace {

class Options : public GameTest {
protected:
    Options() {
        // Set before LoadScene(). Each run of the hook points `options` at the panel it has just
        // added.
        furnish = [this] { options = &AddOptionsPanel(Ui::AddCanvas("Menu"), true); };
        LoadScene();
    }

    Ref<Ostrel_UI_Options> options;
};

TEST_F(Options, EachControlActsAtOnceAndIsThereAfterARestart) {
    // Quality comes first: a change of level brings its own draw distance, so a later tap here
    // would undo the 1500 m set below.
    Tap(*options->lowQualityButton);
    Tap(*options->shadowsToggle);
    Tap(*options->softShadowsToggle);
    Tap(*options->imageFXToggle);
    Tap(*options->autoHandbrakeToggle);
    Tap(*options->realtimeLightsSlider, 0.99f);
    Tap(*options->drawDistanceSlider, 0.99f);
    Tap(*options->audioSlider, 0.5f);
    Tap(*options->musicSlider, 0.01f);
    Tap(*options->trafficDensitySlider, 0.99f);
    options->shadowResolutionDropdown->SetValue(3);
    options->antialiasingDropdown->SetValue(2);

    // The first pass sees the immediate effect. Restart() at the end of the body then makes the
    // second pass read what was kept.
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        const Graphics& graphics = Graphics::Current();
        EXPECT_EQ(graphics.qualityLevel, 0);
        EXPECT_EQ(options->lowQualityButton->face->color, options->currentQualityColor);
        EXPECT_EQ(options->highQualityButton->face->color, options->otherQualityColor);
        EXPECT_FALSE(Camera::Main()->shadows || graphics.softShadows || graphics.ambientOcclusion);
        EXPECT_FALSE(Scenes::Find<PostVolume>()->IsEnabled());
        EXPECT_TRUE(Ostrel::GetAutoHandbrake() && options->autoHandbrakeToggle->IsOn());
        EXPECT_EQ(graphics.maxLights, 8);
        EXPECT_EQ(graphics.shadowMapSize, 2048);
        EXPECT_EQ(Camera::Main()->antialiasing, Antialiasing::Fine);
        EXPECT_EQ(Camera::Main()->farClip, 1500);
        EXPECT_EQ(options->drawDistanceText->GetText(), "1500m");
        EXPECT_NEAR(Mixer::Volume(), 0.5f, 0.01f);
        EXPECT_EQ(Ostrel::GetMusicVolume(), 0);
        EXPECT_EQ(options->trafficDensityText->GetText(), "200%");
        Restart();
    }
}

TEST_F(Options, OnlyAChangeOfQualityReplacesTheChosenDrawDistance) {
    options->drawDistanceSlider->SetValue(850);
    Tap(*options->highQualityButton);  // the current level
    Tap(*options->shadowsToggle);
    options->OnOptionsShown();
    EXPECT_EQ(Camera::Main()->farClip, 850);

    // A real change of level, so its 500 m replaces the 850 m on the camera and on the slider
    // alike.
    Tap(*options->medQualityButton);
    EXPECT_EQ(Camera::Main()->farClip, 500);
    EXPECT_EQ(options->drawDistanceSlider->Value(), 500);
}

TEST_F(Options, ReopensOnItsSettingsAndOffersNoSecondConnection) {
    Tap(*options->controlsButton->Get<Button>());
    EXPECT_FALSE(options->settings->IsActive());
    // The room is joined while the panel is hidden, so the checks depend on what showing it again
    // refreshes.
    options->Object().SetActive(false);
    JoinRoom();
    options->Object().SetActive(true);
    EXPECT_TRUE(options->settings->IsActive() && !options->controls->IsActive());
    EXPECT_FALSE(options->multiplayerConnectButton->interactable);
    EXPECT_TRUE(options->trafficDensitySlider->interactable);
}

}  // namespace
