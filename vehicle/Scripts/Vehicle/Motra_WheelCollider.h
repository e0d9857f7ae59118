#pragma once

#include "engine/physics/Wheel.h"
#include "vehicle/Data/Motra_GroundMaterials.h"
#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

class Motra_Axle;
class SoundSource;

/// One wheel, on the object of its physical `Wheel`. The axle, the driving aids and the engine leave requests with it;
/// its own step turns them into torques and grip, and forgets them.
class Motra_WheelCollider : public Motra_Component {
    COMPONENT(Motra_WheelCollider, Motra_Component)
public:
    static constexpr int kOrder = Motra_StepOrder::kWheel;

    Ref<Motra_Axle> connectedAxle;
    Ref<SceneObject> wheelModel;                 ///< from the first frame on, a pivot around the model that was given
    bool alignWheels = true;                     ///< the model follows the physical wheel
    float camber = 0, caster = 0;                ///< degrees, for the eye only
    float offset = 0;                            ///< m inwards, likewise
    float wheelbase = 2.55f, trackWidth = 1.5f;  ///< m, for the steering geometry

    bool drawSkid = true;
    float width = 0.25f;    ///< m, of the skidmark
    int lastSkidmark = -1;  ///< -1 where the trail is broken

    bool deflated = false;
    float deflatedRadiusMultiplier = 0.8f;
    float deflatedStiffnessMultiplier = 0.25f;  ///< applied in every step, so it compounds
    float defRadius = -1;                       ///< m, when inflated; -1 until a puncture

    bool driftMode = false, stableFrictionCurves = false;
    float minForwardStiffnessForDrift = 0.75f, maxForwardStiffnessForDrift = 1.25f;
    float minSidewaysStiffnessForDrift = 0.45f, maxSidewaysStiffnessForDrift = 1;
    FrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;          ///< in use
    FrictionCurve forwardFrictionCurve_Def, sidewaysFrictionCurve_Def;  ///< what drift and speed start from

    GroundHit wheelHit;
    bool isGrounded = false, isSkidding = false;
    int groundIndex = 0;        ///< into the ground materials
    float wheelRPM2Speed = 0;   ///< km/h, at the rim
    float wheelRotation = 0;    ///< degrees, of the model
    float totalWheelTemp = 20;  ///< °C
    float bumpForce = 0;        ///< N, by which the load rose in the last step

    /// This step's requests.
    float motorTorque = 0, brakeTorque = 0;  ///< N m
    float handbrakeInput = 0, negativeFeedbackIntensity = 0;
    float cutTractionESP = 0, cutTractionTCS = 0, cutBrakeABS = 0;

    Wheel* WheelCollider() const;
    /// There is a physical wheel and it has not come off. Requests are dropped otherwise.
    bool IsAttached() const;
    /// The contact as the solver left it; null in the air.
    const GroundHit* CurrentHit() const;

    /// These are smoothed, and every read moves the smoothing on. In the air the rpm holds and the slips fade.
    float WheelRPM();
    float ForwardSlip();
    float SidewaysSlip();
    float TotalSlip() { return std::abs(ForwardSlip()) + std::abs(SidewaysSlip()); }

    void AddMotorTorque(float torque);
    void AddBrakeTorque(float torque);
    void AddHandbrakeTorque(float torque);
    void AddNegativeFeedback(float value);
    void CutTractionESP(float cut);
    void CutTractionTCS(float cut);
    void CutBrakeABS(float cut);
    /// Degrees for the middle of the axle; the inner wheel turns further than the outer.
    void ApplySteering(float steeringAngle);

    /// Grip starts from nothing and comes back within a few steps.
    void SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);
    void SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);

    void Deflate();
    void Inflate();
    /// Leaves a loose copy of the model behind. The wheel is gone until `OnRepair`.
    void DetachWheel();
    void OnRepair();
    void Reload() override;

    /// For builders: a road car's suspension and tyres.
    void ApplyDefaults();
    /// For builders: places and sizes the physical wheel so that at rest it is where the model is.
    void AlignWheel();

    FIELDS(connectedAxle, wheelModel, alignWheels, camber, caster, offset, wheelbase, trackWidth, drawSkid, width,
           lastSkidmark, deflated, deflatedRadiusMultiplier, deflatedStiffnessMultiplier, defRadius, driftMode,
           stableFrictionCurves, minForwardStiffnessForDrift, maxForwardStiffnessForDrift, minSidewaysStiffnessForDrift,
           maxSidewaysStiffnessForDrift, forwardFrictionCurve, sidewaysFrictionCurve, forwardFrictionCurve_Def,
           sidewaysFrictionCurve_Def, wheelHit, isGrounded, isSkidding, groundIndex, wheelRPM2Speed, wheelRotation,
           totalWheelTemp, bumpForce, filteredRpm_, filteredForwardSlip_, filteredSidewaysSlip_)

private:
    using Ground = Motra_GroundMaterials::GroundMaterialFrictions;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsLeft() const { return Object().LocalPosition().x < 0; }
    void TakeMassFromBody();
    void CreatePivot();
    void PlaceModel();

    void MeasureSpeed();
    void ApplyMotorTorque();
    float TorqueAfterCuts();
    bool IsOverTorque() const;
    void ApplyBrakeTorque();

    void FindGround();
    int FindGroundIndex() const;
    void UpdateFrictions(const Ground* ground);
    void ShapeCurvesForDrift();
    void ShapeCurvesForSpeed();

    void LaySkidmark(const Ground& ground);
    void UpdateTemperature();
    void CreateAudioSource();
    void PlaySkidSound(const Ground& ground);

    mutable Ref<Wheel> wheelCollider_;
    Ref<SoundSource> skidAudioSource_;
    float filteredRpm_ = 0, filteredForwardSlip_ = 0, filteredSidewaysSlip_ = 0;
    float oldForce_ = 0;  ///< N
    float sqrVel_ = 0;    ///< how hard the tyre drifts
};
