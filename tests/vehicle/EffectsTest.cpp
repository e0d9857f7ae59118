/*
 * Checks the visible effects of a car: skid marks, smoke and dust, sparks, exhaust flames, wheel
 * blur and cabin dials. The fixture spawns a Coupe, and a test drives it, writes the values its
 * addons read, or calls the skid mark manager directly. Time then passes, and the test counts live
 * particles or inspects meshes, colours and rotations. The marks belong to one shared manager that
 * keeps a separate mesh for each ground index, so tests that need exact geometry clean them first.
 */
#include "engine/render/ParticleEmitter.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Manager/Motra_SkidmarksManager.h"
#include "vehicle/Scripts/Others/Motra_Skidmarks.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Exhausts.h"
#include "vehicle/Scripts/Vehicle/Motra_Particles.h"
#include "vehicle/Scripts/Vehicle/Motra_Visual_Dashboard.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelBlur.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelSlipParticles.h"

namespace {

using testing::ElementsAre;

class EffectsTest : public CarWorld {
protected:
    static Motra_SkidmarksManager& Marks() { return Motra_SkidmarksManager::Instance(); }
    static const Mesh& MarksOn(int ground) { return *Marks().skidmarks.at(ground)->Object().Get<MeshRenderer>()->mesh; }

    /// Of all emitters whose object's name starts so.
    size_t Alive(std::string_view name) const {
        size_t count = 0;
        for (const ParticleEmitter* emitter : car.Object().GetAllInChildren<ParticleEmitter>())
            if (emitter->Object().name.starts_with(name)) count += emitter->Particles().size();
        return count;
    }

    // The order of these two members matters: members are initialised as declared, and the hub is
    // read from the car.
    Motra_CarController& car = Spawn("Coupe");
    Motra_OtherAddons& hub = *car.OtherAddonsManager();
};

TEST_F(EffectsTest, ASlideMarksAndSmokesByItsGround) {
    // The slab is 2 m thick around a height of 9, so its top lies at 10, the height passed to the
    // second slide.
    AddSlab("Surfaces/Gravel", {0, 9, 0}, {400, 2, 400});
    const auto slideAt = [&](float height) {
        Motra::Transport(&car, kUp * height, {});
        // This wait lets the car settle and lets the particles of the previous slide die, so that
        // the counts after the launch belong to the new ground.
        Advance(2.5);
        Launch(car, 70);
        Advance(0.7);
    };
    Hold("Space");
    slideAt(0);
    EXPECT_GT(Alive("TyreSmoke"), 10);
    EXPECT_EQ(Alive("GravelDust"), 0);
    EXPECT_GT(MarksOn(0).LocalBounds().Size().z, 8);
    EXPECT_NEAR(MarksOn(0).LocalBounds().max.y, 0, 0.03);
    EXPECT_EQ(MarksOn(2).TriangleCount(), 0);

    slideAt(10);
    EXPECT_EQ(Alive("TyreSmoke"), 0);
    EXPECT_GT(Alive("GravelDust"), 10);
    EXPECT_GT(MarksOn(2).LocalBounds().Size().z, 8);

    Motra::CleanSkidmarks();
    car.Particles()->SetEnabled(false);
    Advance(2.2);
    EXPECT_EQ(MarksOn(0).TriangleCount(), 0);
    // The car is still sliding when the marks are cleaned, so the new trail begins well down the
    // road. A minimum near zero would mean that old sections had come back.
    EXPECT_GT(MarksOn(2).LocalBounds().min.z, 8) << "the trail went on from where it was cleaned";
    EXPECT_EQ(Alive("GravelDust"), 0);
}

TEST_F(EffectsTest, SectionsJoinIntoQuadsWithinTheirRing) {
    // Returns the index of the new section, which the next call passes as last to join on to it;
    // -1 starts a new trail. The default intensity of 1.4 is above the limit on purpose, as the
    // stored alpha must come out as 1.
    const auto lay = [](float z, int last, float intensity = 1.4f, int ground = 0) {
        return Marks().AddSkidMark({1, 0, z}, kUp, intensity, 0.5f, last, ground);
    };
    Motra::CleanSkidmarks();
    EXPECT_EQ(lay(0, -1, -0.1f), -1);
    // A call whose ground differs from that of the call before lays nothing and returns -1. That
    // is why the next line, back on ground 0, fails once too.
    EXPECT_EQ(lay(0, -1, 1, 1), -1);
    EXPECT_EQ(lay(0, -1), -1) << "the ground changed back";
    const int second = lay(1, lay(0, -1, 0.25f));
    // Only 0.1 m further on, so no section is added and the old index comes back. The section
    // after it is 19 m away, too far to be joined, which leaves the mesh with a single quad.
    EXPECT_EQ(lay(1.1f, second), second);
    lay(20, second);
    Advance(0.1);
    const Mesh& mesh = MarksOn(0);
    const float y = Marks().skidmarks[0]->groundOffset;
    // A width of 0.5 around x = 1 puts the edges at 0.75 and 1.25.
    ASSERT_THAT(mesh.positions,
                ElementsAre(Vec3(0.75f, y, 0), Vec3(1.25f, y, 0), Vec3(0.75f, y, 1), Vec3(1.25f, y, 1)));
    EXPECT_THAT(mesh.indices, ElementsAre(0, 2, 1, 2, 3, 1));
    EXPECT_EQ(mesh.colors.front().a, 0.25f);
    EXPECT_EQ(mesh.colors.back().a, 1);

    const int ring = Marks().skidmarks[0]->maxMarks;
    for (bool onWorker : {false, true}) {
        Motra::CleanSkidmarks();
        Motra_SceneManager::multithreadingSupported() = onWorker;
        // Lays 500 more sections than the ring holds, 1 m apart, so the oldest 500 are overwritten
        // and the trail runs from about 500 to ring + 499. The Frame call in the middle makes a
        // build happen while the ring is wrapping. The bounds are read through the mesh reference
        // taken earlier, so rebuilding has to fill that same mesh.
        for (int z = 0, last = -1; z < ring + 500; ++z) {
            last = lay(z, last);
            if (z == ring) Frame();
        }
        Advance(0.1);
        EXPECT_NEAR(mesh.LocalBounds().min.z, 500, 1);
        EXPECT_EQ(mesh.LocalBounds().max.z, ring + 499);
    }
}

TEST_F(EffectsTest, ABuildCutShortHoldsUpNoLaterOne) {
    Motra_SceneManager::multithreadingSupported() = true;
    Motra::CleanSkidmarks();
    Motra_Skidmarks& holder = *Marks().skidmarks[0];
    const auto trail = [&](int from, int to) {
        for (int z = from, last = -1; z <= to; ++z)
            last = Marks().AddSkidMark({1, 0, static_cast<float>(z)}, kUp, 1, 0.5f, last, 0);
    };
    trail(0, 5);
    Frame();
    ASSERT_TRUE(holder.asyncDrawing);
    // Switching the holder off while its build is under way must not leave asyncDrawing set, or
    // the second trail would wait for a build that never ends.
    holder.Object().SetActive(false);
    holder.Object().SetActive(true);

    trail(10, 15);
    Advance(0.1);
    EXPECT_FALSE(holder.asyncDrawing);
    EXPECT_EQ(MarksOn(0).LocalBounds().max.z, 15);
}

TEST_F(EffectsTest, AnExhaustSmokesWhenSlowAndFlamesOnNitrousOrALiftedThrottle) {
    Motra_Exhaust& pipe = *hub.Exhausts()->Exhaust().at(0);
    const ParticleEmitter& smoke = *pipe.Object().Get<ParticleEmitter>();
    car.SetEnabled(false);  // so that its mirrored state can be dictated
    // The rows run in sequence on one exhaust, so each starts from what the last one left. The
    // fourth row pops on the lifted throttle. The fifth keeps the same values 0.2 s longer and
    // pops no more, so the burst ends by itself. Nitrous pops even with the throttle down.
    const struct {
        float speed, rpm, throttle, nitrous, seconds;
        bool smokes, pops;
    } cases[] = {{10, 900, 0, 0, 0.1f, true, false},   {30, 5200, 1, 0, 0.1f, false, false},
                 {30, 5600, 0, 0, 0.1f, false, false}, {30, 5200, 0, 0, 0.4f, false, true},
                 {30, 5200, 0, 0, 0.2f, false, false}, {10, 2000, 1, 1, 1, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        std::tie(car.speed, car.engineRPM, car.throttleInput_V, car.nosInput_V) =
            std::tie(row.speed, row.rpm, row.throttle, row.nitrous);
        Advance(row.seconds);
        EXPECT_EQ(smoke.emitting, row.smokes);
        EXPECT_EQ(hub.Exhausts()->IsPopping(), row.pops);
    }
    EXPECT_EQ(pipe.flame->Particles().at(0).color, pipe.boostFlameColor);

    car.KillEngine();
    Advance(1.2);
    EXPECT_FALSE(pipe.popping);
    EXPECT_EQ(Alive(""), 0);
}

TEST_F(EffectsTest, CrashesScrapesAndBareRimsSparkAndThenStop) {
    // The wall's near face is at x = 1.6, just beside the car, so the sideways 6 m/s makes the
    // first hit and steering into it afterwards makes the scrape.
    AddSlab("Surfaces/Asphalt", {2.6f, 0, 0}, {2, 6, 600});
    car.Rigid().SetVelocity({6, 0, 20});
    EXPECT_TRUE(Until(1, [&] { return Alive("ContactSparks") > 5; }));
    Hold("D");
    EXPECT_TRUE(Until(2, [&] { return Alive("ScratchSparks") > 5; }));
    Hold("D", false);
    Motra::Transport(&car, {-20, 0, 0}, {});
    Advance(1.5);
    EXPECT_EQ(Alive("ContactSparks") + Alive("ScratchSparks"), 0);

    car.AllWheelColliders().front()->Deflate();
    Launch(car, 15);
    Advance(0.3);
    // A flat tyre alone is not enough: at 15 km/h the rim stays dark, at 60 it sparks.
    EXPECT_EQ(Alive("RimSparks"), 0);
    Launch(car, 60);
    EXPECT_TRUE(Until(2, [&] { return Alive("RimSparks") > 5; }));
}

TEST_F(EffectsTest, BlurDiscsCoverTheOutsideOfFastWheelsOnly) {
    Motra_WheelBlur& blur = *hub.WheelBlur();
    ASSERT_EQ(blur.wheelBlurRenderers.size(), 4);
    EXPECT_FALSE(blur.wheelBlurRenderers[0].blurredWheel->IsEnabled());
    Launch(car, 120);
    Hold("W");
    Advance(1.5);
    // Blur grows with wheel speed, one full unit for 2000 rpm.
    EXPECT_NEAR(blur.blurIntensity[0], car.AllWheelColliders()[0]->WheelCollider()->Rpm() / 2000, 0.01);
    for (const Motra_WheelBlur::Wheel& wheel : blur.wheelBlurRenderers) {
        const SceneObject& disc = wheel.blurredWheel->Object();
        const Vec3 hubCenter = wheel.wheelCollider->wheelModel->Position();
        // The sign of the hub's sideways position in car space turns the car's right vector
        // outwards, so the same check fits left and right wheels.
        const Vec3 outwards = car.Object().Right() * Sign(car.Object().ToLocal(hubCenter).x);
        EXPECT_GT(wheel.blurredWheel->materials[0]->color.a, 0.8f);
        EXPECT_LT(Angle(disc.DirectionToWorld(wheel.blurredWheel->mesh->normals[0]), outwards), 3);
        EXPECT_LT(Distance(disc.Position(), hubCenter + outwards * blur.offset.x), 0.01f);
    }
    blur.SetEnabled(false);
    EXPECT_FALSE(blur.wheelBlurRenderers[0].blurredWheel->IsEnabled());
}

TEST_F(EffectsTest, TheCabinFollowsSteeringRevsAndLights) {
    Motra_Visual_Dashboard& cabin = *hub.Dashboard();
    // With the controller off, the angle and revs written below stay as they are. The steering
    // wheel turns three degrees for one of steerAngle, so 30 gives -90, and the dial turns 5000 *
    // 0.05 = 250 degrees, also negative about z.
    car.SetEnabled(false);
    car.steerAngle = 30;
    car.engineRPM = 5000;
    cabin.rPMDial.multiplier = 0.05f;
    Tap("L");
    Advance(1);
    EXPECT_LT(Angle(cabin.steeringWheel->LocalRotation(), *cabin.orgSteeringWheelRot * FromEuler(0, 0, -90)), 0.5f);
    EXPECT_LT(Angle(cabin.rPMDial.dial->LocalRotation(), cabin.rPMDial.dialOrgRotation * FromEuler(0, 0, -250)), 0.5f);
    EXPECT_GT(cabin.interiorLights.at(0).lightSource->intensity, 0);
}

TEST_F(EffectsTest, APipeOrGroundEffectWithoutAnEmitterIsReported) {
    const auto& pipe = car.Object().AddChild("Bare").Add<Motra_Exhaust>();
    Frame();
    EXPECT_FALSE(pipe.IsEnabled());
    SceneObject::Create("Dust").Add<Motra_WheelSlipParticles>().Emit(true);
    // Exactly two errors in this order: the exhaust reports itself and switches off, and the
    // ground effect reports when asked to emit.
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("exhaust named Bare"), testing::HasSubstr("named Dust!")));
}

}  // namespace
