/*
 * Works out which ground a wheel stands on and turns it into the two friction curves its collider
 * uses. FindGround stores the contact and the ground index. UpdateFrictions then eases the
 * stiffness of both curves towards the ground it is given, lets the drift and speed modes reshape
 * them, and hands them to the collider. Both modes start from the _Def curves, which they leave
 * untouched.
 */
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float HANDBRAKE_DIVISOR = 2.5f;

template <class Entries>
auto FindByMaterial(const Entries& entries, const Shared<SurfaceMaterial>& material) {
    return std::ranges::find(entries, material, &Entries::value_type::groundMaterial);
}

// Works from the reference, not from the curve itself, so repeated calls do not compound; only the
// curve's stiffness is kept. At share 0.5 the slips become 0.975 and the values 1.025 of the
// reference.
void Stiffen(FrictionCurve& curve, const FrictionCurve& reference, float share) {
    const float earlier = Lerp(1, 0.95f, share), higher = Lerp(1, 1.05f, share);
    curve = {reference.extremumSlip * earlier, reference.extremumValue * higher, reference.asymptoteSlip * earlier,
             reference.asymptoteValue * higher, curve.stiffness};
}

void Shift(FrictionCurve& curve, const FrictionCurve& reference, float peak, float slide, float low, float high) {
    curve.extremumValue = Clamp(reference.extremumValue + peak, low, high);
    curve.asymptoteValue = Clamp(reference.asymptoteValue + slide, low, high);
}

}  // namespace

void Motra_WheelCollider::SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                   float asymptoteValue) {
    // Stiffness starts at 0, so the curve gives no grip until UpdateFrictions has eased it up on
    // some ground.
    forwardFrictionCurve = forwardFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

void Motra_WheelCollider::SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                    float asymptoteValue) {
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

void Motra_WheelCollider::FindGround() {
    isGrounded = wheelCollider_->IsGrounded();
    wheelHit = wheelCollider_->Hit();
    const int found = isGrounded && wheelHit.collider ? FindGroundIndex() : 0;
    if (std::exchange(groundIndex, found) != found) lastSkidmark = -1;  // each ground numbers its own marks
}

// Plain grounds match first, by their place in the friction table. Terrain also needs the painted
// layer under the wheel; where that can't be told, the previous index is kept.
int Motra_WheelCollider::FindGroundIndex() const {
    const Motra_GroundMaterials& table = MotraGroundMaterials();
    if (const auto entry = FindByMaterial(table.frictions, wheelHit.material); entry != table.frictions.end())
        return entry - table.frictions.begin();

    const Motra_SceneManager& scene = MotraSceneManager();
    if (!scene.terrainsInitialized) return 0;
    const auto painted = FindByMaterial(table.terrainFrictions, wheelHit.material);
    if (painted == table.terrainFrictions.end()) return groundIndex;
    const auto terrain =
        std::ranges::find(scene.terrains, wheelHit.material, &Motra_SceneManager::Terrains::terrainCollider);
    const std::optional<size_t> layer =
        terrain != scene.terrains.end() ? terrain->TopLayerAt(Object().Position()) : std::nullopt;
    if (!layer) return groundIndex;
    // The layer picks an entry in the terrain's own list, and a layer past its end serves as the
    // index itself: with three entries, layer 1 gives the second entry's index, layer 4 gives 4.
    return *layer < painted->splatmapIndexes.size() ? painted->splatmapIndexes[*layer].index : *layer;
}

void Motra_WheelCollider::UpdateFrictions(const Ground* ground) {
    // Reading the handbrake also clears it, so it has to be set again before each call. An input
    // of 1 leaves 1 - 1 / 2.5 = 0.6 of the stiffness.
    const float unlocked = 1 - std::exchange(handbrakeInput, 0) / HANDBRAKE_DIVISOR;
    if (ground) {
        const float helped = connectedAxle ? connectedAxle->tractionHelpedSidewaysStiffness : 1;
        isSkidding = TotalSlip() >= ground->slip;
        EaseTo(forwardFrictionCurve.stiffness, ground->forwardStiffness * unlocked, 10);
        EaseTo(sidewaysFrictionCurve.stiffness, ground->sidewaysStiffness * unlocked * helped, 10);
        // Damping applies only under light motor torque, so it doesn't work against the engine.
        wheelCollider_->dampingRate = std::abs(wheelCollider_->motorTorque) < 100 ? ground->damp : 0;
    }
    if (deflated) {
        forwardFrictionCurve.stiffness *= deflatedStiffnessMultiplier;
        sidewaysFrictionCurve.stiffness *= deflatedStiffnessMultiplier;
    }
    if (driftMode) ShapeCurvesForDrift();
    // Runs last and rebuilds all four curve points, so with both modes on its shape is the one the
    // collider gets.
    if (stableFrictionCurves) ShapeCurvesForSpeed();
    wheelCollider_->forwardFriction = forwardFrictionCurve;
    wheelCollider_->sidewaysFriction = sidewaysFrictionCurve;
}

void Motra_WheelCollider::ShapeCurvesForDrift() {
    // Sideways speed counts by its square: 5 gives 25 / 50 = 0.5, 10 gives 2. Wheel slip is added
    // on top.
    EaseTo(sqrVel_, Square(Object().DirectionToLocal(Car().Rigid().Velocity()).x) / 50, 100);
    sqrVel_ += std::abs(wheelHit.forwardSlip) / 2;

    // A spinning rear tyre keeps pushing, which carries the slide; the front ones let go.
    if (Object().LocalPosition().z < 0)
        Shift(forwardFrictionCurve, forwardFrictionCurve_Def, -sqrVel_, sqrVel_, minForwardStiffnessForDrift,
              maxForwardStiffnessForDrift);
    else
        Shift(forwardFrictionCurve, forwardFrictionCurve_Def, -2 * sqrVel_, -2 * sqrVel_,
              minForwardStiffnessForDrift / 2, maxForwardStiffnessForDrift);
    Shift(sidewaysFrictionCurve, sidewaysFrictionCurve_Def, -sqrVel_, -sqrVel_, minSidewaysStiffnessForDrift,
          maxSidewaysStiffnessForDrift);
}

void Motra_WheelCollider::ShapeCurvesForSpeed() {
    const float share = Car().absoluteSpeed() / 360;
    Stiffen(forwardFrictionCurve, forwardFrictionCurve_Def, share);
    Stiffen(sidewaysFrictionCurve, sidewaysFrictionCurve_Def, share);
}
