/*
 * Checks the plumbing around a vehicle: how modules find their car, what happens when they are
 * missing, how behaviour presets arrive, and how the scene registry tracks the player's car. The
 * two suite names are aliases of one fixture, so they share its spawning, key and log helpers.
 * Tests add or destroy components, let steps or seconds pass, and compare the car's accessors, the
 * announced events and the logged messages. Several changes take effect only after a step or
 * frame, so the waits are part of what is checked.
 */
#include "engine/scene/Worker.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_Clutch.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Exterior_Cameras.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

using testing::Contains, testing::ElementsAre, testing::SizeIs;

namespace {

using Modules = CarWorld;
using SceneRegistry = CarWorld;

TEST_F(Modules, FileThemselvesFromAnyDepthAndAtAnyTime) {
    Motra_CarController& car = Spawn();
    Motra_Engine* first = car.Engine();
    // A module two levels below the car still files itself and takes the place of the engine in
    // use. Destroying it brings the first one back, so the car must not be left pointing at the
    // dead module.
    auto& second = car.Object().AddChild("Bay").AddChild("Spare").Add<Motra_Engine>();
    EXPECT_EQ(car.Engine(), &second);
    DestroyNow(&second);
    EXPECT_EQ(car.Engine(), first);

    // Initialising an axle again must not list it twice.
    car.FrontAxle()->Initialize(&car);
    EXPECT_THAT(car.AxleManager()->Axles(), SizeIs(2));
    // Which axle is the front one follows from where the wheels sit. Moving a rear wheel 5 m
    // forward swaps the roles, so the second axle in the list becomes the front.
    car.RearAxle()->leftWheelCollider->Object().SetLocalPosition({-1, 0, 5});
    EXPECT_EQ(car.FrontAxle(), car.AxleManager()->Axles()[1].Get());
}

TEST_F(Modules, SwitchThemselvesOffWithoutWhatTheyNeed) {
    EXPECT_FALSE(SceneObject::Create("Stray").Add<Motra_Clutch>().IsEnabled());
    SceneObject& bare = SceneObject::Create("Bare");
    bare.Add<Body>();
    bare.Add<Motra_CarController>();
    EXPECT_FALSE(bare.AddChild("Addon").Add<Motra_Exterior_Cameras>().IsEnabled());
    EXPECT_FALSE(bare.AddChild("Axle").Add<Motra_Axle>().IsEnabled());
    EXPECT_FALSE(bare.AddChild("Rim").Add<Motra_WheelCollider>().IsEnabled());
    Advance(0.1);
    // Four modules are switched off but only two errors are logged: the camera and axle modules go
    // quietly. The list is exact, so the bare car running for 0.1 s must add no message of its
    // own.
    EXPECT_THAT(log.errors,
                ElementsAre("Couldn't find Motra_CarController in parent, this component named Stray is disabled!",
                            "Wheel model is not selected for Rim. Disabling this wheelcollider."));
}

TEST_F(Modules, ACarThatLosesAnyOfThemKeepsFiniteNumbers) {
    // Each loss gets a fresh car that is then driven for a second. Zeroed or absent ratios, gears
    // and wheels are typical divisors, and one division by zero would spread through the car's
    // fields as infinity or NaN.
    const std::function<void(Motra_CarController&)> losses[] = {
        [](auto& car) { DestroyNow(&car.FrontAxle()->leftWheelCollider->Object()); },
        [](auto& car) { DestroyNow(car.FrontAxle()->rightWheelCollider->WheelCollider()); },
        [](auto& car) { DestroyNow(&car.RearAxle()->Object()); },
        [](auto& car) { DestroyNow(&car.AxleManager()->Object()); },
        [](auto& car) { DestroyNow(car.Differentials()[0].Get()); },
        [](auto& car) { car.Differentials()[0]->Object().SetActive(false); },
        [](auto& car) { car.Differentials()[0]->finalDriveRatio = 0; },
        [](auto& car) { car.Gearbox()->InitGears(9); },
        [](auto& car) { car.Gearbox()->InitGears(0); },
        [](auto& car) { std::ranges::fill(car.Gearbox()->gearRatios, 0); },
        [](auto& car) { DestroyNow(car.Gearbox()); },
        [](auto& car) { DestroyNow(car.Clutch()); },
        [](auto& car) { DestroyNow(car.Engine()); },
    };
    // The keys stay down through all the rounds, so each new car accelerates and steers from its
    // start.
    Hold("W");
    Hold("D");
    for (const auto& lose : losses) {
        Motra_CarController& car = Spawn();
        lose(car);
        Advance(1);
        // Fields that hold no float pass the check at once. The message gives the field's name and
        // the index of the loss, which is the distance of the element from the start of the array.
        for (const Field& field : car.Fields())
            EXPECT_TRUE(!field.value.As<float>() || std::isfinite(*field.value.As<float>()))
                << field.name << " after loss " << &lose - losses;
        EXPECT_TRUE(IsFinite(car.Object().Position()));
        DestroyNow(&car.Object());
    }
}

TEST_F(Modules, APresetArrivesAfterAStepAndKeepsValuesWithinItsRanges) {
    Motra_CarController& car = Spawn();
    // This car opts out while it is being built, and it must keep its ABS when the preset switches
    // it off elsewhere.
    Motra_CarController& exempt = Spawn("Coupe", [](auto& build) { build.car.ineffectiveBehavior = true; });
    Motra_Settings::BehaviorType& preset = Settings().behaviorTypes.emplace_back();
    preset.ABS = false;
    preset.sidewaysExtremumValue_R = 2;
    car.Stability()->steerHelperStrength = 0.6f;
    // Deliberately above the range. Applying the preset brings it down to 1, while the 0.6 above
    // is within its range and stays.
    car.Stability()->tractionHelperStrength = 3;

    Motra::SetBehavior(3);
    // Still the old value: a preset is not applied inside SetBehavior but in a later step.
    EXPECT_TRUE(car.Stability()->ABS);
    Steps(2);
    EXPECT_FALSE(car.Stability()->ABS);
    EXPECT_TRUE(exempt.Stability()->ABS);
    EXPECT_EQ(car.Stability()->steerHelperStrength, 0.6f);
    EXPECT_EQ(car.Stability()->tractionHelperStrength, 1);
    // The preset value ending in R reaches the rear wheels only, so the front one keeps 1.
    EXPECT_EQ(car.RearAxle()->leftWheelCollider->WheelCollider()->sidewaysFriction.extremumValue, 2);
    EXPECT_EQ(car.FrontAxle()->leftWheelCollider->WheelCollider()->sidewaysFriction.extremumValue, 1);
    EXPECT_THAT(log.infos, Contains("Behavior has been changed to 3"));
    // The choice is made on the object that Settings() returns. The one behind Instance() keeps
    // its index, so a run does not alter it.
    EXPECT_EQ(Motra_Settings::Instance()->behaviorSelectedIndex, 0);

    // An index beyond the list selects no preset, and the steps after it have to cope with null.
    Motra::SetBehavior(17);
    Steps(2);
    EXPECT_EQ(Settings().SelectedBehaviorType(), nullptr);
}

TEST_F(Modules, BoundsAreMeasuredAlongTheVehicle) {
    SceneObject& car = Spawn().Object();
    const float halfLength = Motra_GetBounds::MaxBoundsExtent(car);
    // Bounds taken along the world axes would grow when the car is turned and pitched. The length
    // must stay the same, so it is measured in the car's own axes.
    car.SetEuler({20, 45, 0});
    EXPECT_NEAR(Motra_GetBounds::MaxBoundsExtent(car), halfLength, 1e-3);
    EXPECT_NEAR(halfLength, 2.2f, 0.3f);
    EXPECT_EQ(Motra_GetBounds::GetBiggestMesh(SceneObject::Create("Empty")), nullptr);
}

TEST_F(Modules, SoundSourcesShareAHolderAndEndWithTheirClip) {
    SceneObject& owner = SceneObject::Create("Owner");
    const auto clip = Resources::Load<SoundClip>("Sounds/Crash1");
    // Held through a Ref because the source destroys itself when its clip ends, and a Ref then
    // compares equal to null. Giving a maxDistance makes the sound spatial, and leaving it out, as
    // for the flat one, gives a blend of 0.
    const Ref<SoundSource> once = &Motra_AudioSource::NewAudioSource(
        owner, "Once", {.maxDistance = 9, .audioClip = clip, .playNow = true, .destroyAfterFinished = true});
    const SoundSource& flat = Motra_AudioSource::NewAudioSource(owner, "Flat", {.audioClip = clip});
    EXPECT_EQ(flat.Object().Path(), "Owner/All Audio Sources/Flat");
    EXPECT_TRUE(once->IsPlaying() && once->spatialBlend == 1);
    EXPECT_TRUE(!flat.IsPlaying() && flat.spatialBlend == 0);
    Advance(clip->Length() + 0.1);
    EXPECT_EQ(once, nullptr);
}

TEST_F(SceneRegistry, FollowsTheLastVehicleAndAnnouncesEachChangeOnce) {
    std::vector<Motra_CarController*> announced;
    Motra_Events::OnVehicleChangedToVehicle.Subscribe(this, [&](auto& car) { announced.push_back(&car); });
    Motra_CarController &first = Spawn(), &second = Spawn();
    first.Object().SetActive(false);
    EXPECT_THAT(Registry().allVehicles, ElementsAre(&second));

    Motra::DeRegisterPlayerVehicle();
    Hold("W");
    // With no player vehicle the held key does not reach the car, and its handbrake is on.
    Advance(0.5);
    EXPECT_EQ(second.throttleInput_P, 0);
    EXPECT_EQ(second.handbrakeInput_P, 1);
    // Registers the car as controllable but with its engine off. It was already the last one
    // announced, so the list at the end gains no third entry.
    Motra::RegisterPlayerVehicle(second, true, false);
    Advance(0.1);
    EXPECT_EQ(second.throttleInput_P, 1);
    EXPECT_FALSE(second.engineRunning);
    EXPECT_THAT(announced, ElementsAre(&first, &second));
}

TEST_F(SceneRegistry, TransportStopsAVehicleUnlessAskedNotTo) {
    Motra_CarController& car = Spawn();
    Launch(car, 72);
    // The last argument keeps the velocity: 72 km/h is 20 m/s, which makes 10 m in half a second.
    // The overload without a car moves the player's one and stops it.
    Motra::Transport(&car, {50, 0, 0}, {}, false);
    Advance(0.5);
    EXPECT_NEAR(car.Object().Position().z, 10, 1);
    Motra::Transport({-50, 0, 7}, FromEuler(0, 90, 0));
    Advance(0.5);
    EXPECT_LT(Distance(car.Object().Position(), {-50, 0, 7}), 0.1f);
    EXPECT_NEAR(car.Object().Euler().y, 90, 1);
}

TEST_F(SceneRegistry, AllowsWorkersOnceOneHasAnsweredAndOnlyIfTheSettingsDo) {
    Workers::SetLockstep(true);
    // The flag must be off after 0.5 s and on after 1.2 s.
    Advance(0.5);
    EXPECT_FALSE(Motra_SceneManager::multithreadingSupported());
    Advance(0.7);
    EXPECT_TRUE(Motra_SceneManager::multithreadingSupported());

    Settings().multithreading = false;
    // The setting is read when a registry starts, so the old one is destroyed and the next call
    // makes a new one.
    DestroyNow(&Registry().Object());
    Registry();
    Frame();
    EXPECT_FALSE(Motra_SceneManager::multithreadingSupported());
    EXPECT_THAT(log.warnings, SizeIs(0));
}

TEST_F(SceneRegistry, ReportsCollisions) {
    Motra_CarController& car = Spawn();
    const Collider* hit = nullptr;
    Motra_Events::OnMotraCollision.Subscribe(this, [&](auto&, const Contact& contact) { hit = &contact.other; });
    const Collider& wall = AddSlab("Surfaces/Asphalt", {0, 1, 8}, {10, 2, 1});
    // The wall's near face is at z = 7.5, and 30 km/h covers up to 12.5 m in 1.5 s, so there is
    // time for the hit.
    Launch(car, 30);
    Advance(1.5);
    EXPECT_EQ(hit, &wall);
}

}  // namespace
