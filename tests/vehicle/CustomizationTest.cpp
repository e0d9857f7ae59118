/*
 * Fits parts, paint and tuning to cars and checks what shows on the vehicle, what is stored and
 * what a network copy accepts. Changes go through the managers of a car's customizer, which store
 * the loadout under the car's name while auto save is on; the next car spawned with that name
 * wears it. Most checks of appearance compare text descriptions of whole cars, so stock, fitted
 * and restored states can be tested for equality. Because storage outlives a single car, the order
 * of fitting, deleting and spawning decides what a test sees.
 */
#include "content/vehicles/Vehicles.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationDemo.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationStation.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationTrigger.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_UpgradeManagers.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Particles.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelSlipParticles.h"

using namespace testing;

namespace {

using Customization = CarWorld;

// Inactive parts are searched too, so the colour of a spoiler that is not fitted can be read. An
// unknown name throws, since a default colour could let a misspelt test pass.
Color ColorOf(const Motra_CarController& car, const std::string& part) {
    for (const MeshRenderer* renderer : car.Object().GetAllInChildren<MeshRenderer>(Search::InactiveToo))
        if (renderer->Object().name == part) return renderer->materials.front()->color;
    throw std::runtime_error("No part is named " + part);
}

ParticleEmitter& SmokeOf(const Motra_CarController& car, int ground) {
    return *car.Particles()->wheelParticles.at(0).allWheelParticles.at(ground)->WheelParticles();
}

/// All that a loadout can change, as it shows on the vehicle itself.
std::string Look(const Motra_CarController& car) {
    std::string look;
    // Only active renderers are listed, so switching a part on or off changes the text even if its
    // colour stays the same. The triangle count tells apart meshes whose objects share a name.
    for (const MeshRenderer* renderer : car.Object().GetAllInChildren<MeshRenderer>())
        look += fmt::format("{} {} {}\n", renderer->Object().name, renderer->mesh->TriangleCount(),
                            Json::Write(renderer->materials.front()->color));
    for (const Decal* decal : car.Object().GetAllInChildren<Decal>())
        look += decal->Object().name + " " + decal->material->resourceName + "\n";
    for (const Motra_WheelCollider* module : car.AllWheelColliders()) {
        const Wheel& wheel = *module->WheelCollider();
        look += fmt::format("{:.4f} {} {} {} {} {}\n", wheel.radius, wheel.spring, wheel.damper, wheel.targetPosition,
                            wheel.suspensionDistance, module->camber);
    }
    return look + fmt::format("{} {} {} {} {} {} {}", car.Engine()->maximumTorqueAsNM, car.Engine()->maximumSpeed,
                              car.RearAxle()->maxBrakeTorque, car.Stability()->steerHelperStrength,
                              Json::Write(car.Lights()->Headlights().front()->GetLightColor()),
                              Json::Write(SmokeOf(car, 1).startColor), Json::Write(ColorOf(car, "Spoiler0")));
}

// Uses at least one setting of each manager, with values that differ from stock. The test of
// stored cars relies on these picks: spoiler 2, decal 1 in slot 2 and neon 3 appear there as
// Spoiler2, Left Decals/Flames and Neons/Lime.
void FitEverything(const Motra_Customizer& shop) {
    shop.PaintManager()->Paint(Colors::magenta);
    shop.WheelManager()->UpdateWheel(4);
    shop.SpoilerManager()->Upgrade(2);
    shop.SirenManager()->Upgrade(1);
    shop.DecalManager()->Upgrade(2, shop.DecalManager()->decals.at(1));
    shop.NeonManager()->Upgrade(shop.NeonManager()->neons.at(3));
    shop.UpgradeManager()->UpgradeEngine();
    shop.UpgradeManager()->UpgradeBrake();
    shop.UpgradeManager()->UpgradeHandling();
    shop.UpgradeManager()->UpgradeSpeed();
    shop.CustomizationManager()->SetFrontCambers(5);
    shop.CustomizationManager()->SetRearSuspensionsSpringForce(33000);
    shop.CustomizationManager()->SetHeadlightsColor(Colors::cyan);
    shop.CustomizationManager()->SetSmokeColor(Colors::red);
}

/// What `from` streams, after `tamper` has had it, as `to` reads it.
void Stream(Motra_Customizer& from, Motra_Customizer& to, const std::function<void(NetValues&)>& tamper) {
    // Nothing is sent: the values written by one customizer are altered, copied into a reading
    // stream and handed to the other. The copy has to be in place before the second call reads it.
    NetStream out, in;
    NetValues& values = out.Begin(true);
    from.OnSerializeNetView(out, {});
    tamper(values);
    in.Begin(false) = values;
    to.OnSerializeNetView(in, {});
}

}  // namespace

TEST_F(Customization, EveryCarComesBackAsItWasFittedAndDeletingRestoresIt) {
    for (const std::string name : kPlayerCars) {
        Motra_CarController& car = Spawn(name);
        const std::string stock = Look(car);
        FitEverything(*car.Customizer());
        const std::string fitted = Look(car);
        EXPECT_THAT(fitted, AllOf(HasSubstr("Spoiler2"), HasSubstr("Left Decals/Flames"), HasSubstr("Neons/Lime")));
        EXPECT_EQ(ColorOf(car, "Spoiler2"), Colors::magenta);

        Motra_CarController& again = Spawn(name);
        // The second car is never fitted by hand, so its look can come only from the stored
        // loadout.
        EXPECT_EQ(Look(again), fitted) << name;
        again.Customizer()->Delete();
        EXPECT_EQ(Look(again), stock) << name;
        // The first car must stay magenta although the second was just reset, which fails if both
        // share one material.
        EXPECT_EQ(ColorOf(car, "Shell"), Colors::magenta) << "each car has its own paint";

        // The old decal must not come back with the next one.
        again.Customizer()->DecalManager()->Upgrade(0, nullptr);
        EXPECT_EQ(Look(Spawn(name)), stock) << name;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Customization, TakingOffIsStoredAndWithoutAutoSaveNothingIs) {
    Motra_Customizer& shop = *Spawn().Customizer();
    FitEverything(shop);
    shop.WheelManager()->UpdateWheel(-1);
    shop.SpoilerManager()->Upgrade(-1);
    // The siren was stored as 1 by the full fitting. Taking it to 0 from here on changes only this
    // car, so the next one must still read 1, while the earlier removals read -1.
    shop.autoSave = false;
    shop.SirenManager()->Upgrade(0);

    const Motra_CustomizationLoadout& stored = Spawn().Customizer()->loadout;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{stored.wheel, stored.spoiler, stored.siren}), ElementsAre(-1, -1, 1));
}

TEST_F(Customization, ABadStoredLoadoutLeavesTheCarStock) {
    const std::string stock = Look(Spawn());
    // Three texts, as the last two literals join into one: broken JSON, a paint of the wrong type,
    // and well-formed JSON whose numbers are out of range. None may change the car or log an
    // error.
    for (const char* text : {"{", R"({"paint":3})",
                             R"({"wheel":99,"spoiler":3,"siren":-7,"neonIndex":50,"decalIndexBack":-2,)"
                             R"("decalIndexLeft":5,"engineLevel":7,"speedLevel":-3})"}) {
        Preferences::SetString("Hatchback", text);
        EXPECT_EQ(Look(Spawn()), stock) << text;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Customization, NewWheelsReplaceTheOldAndTheirSizeIsTakenBack) {
    Motra_CarController& car = Spawn();
    Motra_VehicleUpgrade_WheelManager& wheels = *car.Customizer()->WheelManager();
    const float height = car.Object().Position().y;
    // A scale of 1.2 takes the radius from 0.35 to 0.42, which lifts the car by 0.07. Two wheel
    // sets are fitted in turn, and scaling the already scaled size would give 0.504 and a lift of
    // about 0.15.
    wheels.wheelScale = Vec3(1.2f);
    wheels.UpdateWheel(0);
    wheels.UpdateWheel(1);
    wheels.UpdateWheel(7);
    Advance(1.5);
    EXPECT_THAT(log.errors, ElementsAre("Motra_ChangableWheels doesn't have wheelIndex 7"));
    EXPECT_EQ(wheels.wheelIndex, 1);
    EXPECT_NEAR(car.Object().Position().y - height, 0.07f, 0.01f);
    for (const Motra_WheelCollider* module : car.AllWheelColliders()) {
        const auto shown = module->wheelModel->GetAllInChildren<MeshRenderer>();
        ASSERT_THAT(shown, SizeIs(1));
        const SceneObject& model = shown[0]->Object();
        // Turns the model's own right into the car's axes. A wheel at x = -0.9 has to point to
        // negative x, so the product is positive on both sides.
        const float facing = car.Object().DirectionToLocal(model.ToWorld(kRight) - model.Position()).x;
        EXPECT_GT(facing * module->Object().LocalPosition().x, 0) << "the rim faces outwards";
    }

    wheels.Restore();
    Advance(1.5);
    EXPECT_NEAR(car.Object().Position().y, height, 0.01f);
}

TEST_F(Customization, UpgradesRiseInFifthsAndStopAtTheTop) {
    Motra_CarController& car = Spawn("Coupe", [](const VehicleBuild& build) {
        build.car.Engine()->maximumTorqueAsNM = 400;
        build.car.Engine()->maximumSpeed = 240;
    });
    Motra_VehicleUpgrade_UpgradeManager& upgrades = *car.Customizer()->UpgradeManager();
    // Each level adds 3% of the original 400, which is 12, up to 460 at level 5. The sixth call
    // must change nothing; a rise on the current value would reach 424.36 at level 2.
    for (const float torque : {412, 424, 436, 448, 460, 460}) {
        upgrades.UpgradeEngine();
        EXPECT_NEAR(car.Engine()->maximumTorqueAsNM, torque, 0.01f);
    }
    EXPECT_EQ(car.Customizer()->loadout.engineLevel, 5);

    const float finalDrive = car.Differentials().front()->finalDriveRatio;
    upgrades.UpgradeSpeed();
    // One level lifts the top speed by 2%, from 240 to 244.8, and the final drive shrinks by the
    // inverse, about 0.98.
    EXPECT_NEAR(car.Differentials().front()->finalDriveRatio, finalDrive * 240 / 244.8f, 1e-3f);

    // Restoring must still reach the engine when another component is gone; the loss may only be
    // logged.
    DestroyNow(car.Stability());
    Frame();
    upgrades.Restore();
    EXPECT_EQ(car.Engine()->maximumTorqueAsNM, 400);
    EXPECT_THAT(log.errors, AllOf(Not(IsEmpty()), Each(StartsWith("Stability component couldn't found"))));
}

TEST_F(Customization, TuningKeepsACarsOwnValuesUntilItIsChanged) {
    Motra_CarController& car =
        Spawn("Hatchback", [](const VehicleBuild& build) { build.WheelAt(0).WheelCollider()->targetPosition = 0.3f; });
    const Wheel& front = *car.FrontAxle()->leftWheelCollider->WheelCollider();
    EXPECT_FLOAT_EQ(front.targetPosition, 0.3f);
    EXPECT_NE(SmokeOf(car, 1).startColor.r, SmokeOf(car, 0).startColor.r) << "grass is not thrown up as smoke";

    Motra_VehicleUpgrade_CustomizationManager& tuner = *car.Customizer()->CustomizationManager();
    const auto heightAt = [&](float target) {
        tuner.SetAllSuspensionsTargetPos(target);
        Advance(1.5);
        return car.Object().Position().y;
    };
    // Measured in a statement of its own, because each call moves the car and the order must be
    // fixed. With a suspension distance of 0.2, going from 0.25 to 0.75 lifts the car by 0.1.
    const float low = heightAt(0.25f);
    EXPECT_NEAR(heightAt(0.75f) - low, 0.5f * front.suspensionDistance, 0.01f);

    tuner.SetFrontSuspensionsDistances(0.01f);
    // Shorter distances are raised to a minimum of 0.05.
    EXPECT_EQ(front.suspensionDistance, 0.05f);
    tuner.SetSmokeColor(Colors::red);
    // The new colour keeps the smoke's alpha of 0.35, so it stays translucent.
    EXPECT_EQ(tuner.customizationData().wheelSmokeColor, Colors::red.WithAlpha(0.35f));
    tuner.SetHeadlightsColor(Colors::green);
    EXPECT_NE(car.Lights()->Brakelights().front()->GetLightColor(), Colors::green);
}

TEST_F(Customization, AStreamWithOneBadValueIsDroppedWhole) {
    Motra_Customizer &owner = *Spawn("Coupe").Customizer(), &copy = *Spawn("SUV").Customizer();
    FitEverything(owner);
    const auto isWaiting = [&] { return *copy.Fields().Find("pendingCustomizationApply")->value.As<bool>(); };

    // Index 45 is the last of the 46 values, so everything before it has been read when the wrong
    // type turns up. Even then nothing may be left waiting to be applied.
    Stream(owner, copy, [](NetValues& values) { values.at(45) = NetTypes::ToValue(1); });
    Stream(owner, copy, [](NetValues& values) { values.at(19) = NetTypes::ToValue(std::nanf("")); });
    EXPECT_FALSE(isWaiting());
    Stream(owner, copy, [](NetValues& values) { EXPECT_THAT(values, SizeIs(46)); });
    EXPECT_TRUE(isWaiting());
}

TEST_F(Customization, OnlyThePlayersOwnCarOpensTheStationOrTheShowroom) {
    Scenes::LoadNow(Scenes::IndexOf("DemoCustomization"));
    Advance(0.5);
    // Otherwise the car spawned next could become the player's, and both visits below would test
    // the wrong thing.
    Motra_SceneManager::Instance().registerLastVehicleAsPlayer = false;
    Motra_CarController& player = *Motra_SceneManager::Instance().activePlayerVehicle;
    Motra_CarController& other =
        *Motra::SpawnMotra(*Resources::Load<Template>("Demo Vehicles/Coupe"), {15, 0, 0}, {}, false, true, true);
    const SceneObject& station = Scenes::Find<Motra_CustomizationStation>()->Object();
    const SceneObject& showroom = Scenes::Find<Motra_CustomizationTrigger>()->Object();
    const SceneObject& panel = *Motra_UIManager::Instance()->customization;
    const auto visit = [&](Motra_CarController& car, const SceneObject& pad) {
        Motra::Transport(&car, pad.Position(), {});
        Advance(0.5);
    };

    visit(other, station);
    visit(other, showroom);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(Motra_CustomizationDemo::Instance()->vehicle, nullptr);
    EXPECT_TRUE(other.canControl);

    // The same pad that ignored the other car opens the panel now, which shows that the earlier
    // silence was not a dead trigger.
    visit(player, station);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(Motra_SceneManager::Instance().activePlayerVehicle, &player);
}
