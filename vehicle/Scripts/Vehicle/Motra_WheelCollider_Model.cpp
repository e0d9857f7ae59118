/*
 * Keeps the visible wheel and its collider in step, and handles a tyre going flat, coming off and
 * being repaired. Each frame the model follows the collider's hub, while AlignWheel goes the other
 * way and fits the collider to the model. Detaching leaves a loose physical copy behind and
 * disables the collider; repair enables it again.
 */
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

// One turn a minute is 360 degrees in 60 seconds, or 6 degrees a second.
constexpr float RPM_TO_DEGREES_MULTIPLIER = 6;

void AddHull(SceneObject& loose, int layer) {
    const MeshRenderer* tyre = Motra_GetBounds::GetBiggestMesh(loose);
    SceneObject& hull = loose.AddChild("MeshCollider");
    hull.SetLayer(layer);
    if (!tyre) return;
    hull.SetPose(tyre->Object().WorldPose());
    // The child inherits the loose wheel's scale, so that is divided out to keep the hull the size
    // of the tyre mesh.
    hull.SetLocalScale(tyre->Object().Scale() / loose.Scale());
    hull.Add<MeshCollider>([&](MeshCollider& collider) {
        collider.SetMesh(tyre->mesh);
        collider.SetConvex(true);
    });
}

}  // namespace

// A model spins true about the middle of its meshes, wherever its own origin lies.
void Motra_WheelCollider::CreatePivot() {
    SceneObject& pivot = SceneObject::Create("Pivot_" + wheelModel->name, wheelModel->Parent());
    pivot.SetPose({Motra_GetBounds::GetBoundsCenter(*wheelModel), Object().Rotation()});
    // The pivot is posed before it takes the model as a child; posing it afterwards would drag the
    // model along. From here on wheelModel means the pivot.
    wheelModel->SetParent(&pivot);
    wheelModel = &pivot;
}

void Motra_WheelCollider::OnFrame() {
    if (!alignWheels || !wheelModel) return;
    wheelModel->SetActive(IsAttached());
    if (IsAttached()) PlaceModel();
}

void Motra_WheelCollider::PlaceModel() {
    // At 600 rpm and a 0.02 s frame the wheel turns 600 * 6 * 0.02 = 72 degrees. Wrapping keeps
    // the angle from growing and losing precision.
    wheelRotation = Wrap(wheelRotation + WheelRPM() * RPM_TO_DEGREES_MULTIPLIER * Clock::FrameTime(), 360);
    const float side = IsLeft() ? -1 : 1;
    const Quat stance = AroundAxis(kRight, side * caster) * AroundAxis(kForward, side * camber);
    wheelModel->SetPose({wheelCollider_->HubPose().position - Object().Right() * side * offset,
                         Object().Rotation() * stance * FromEuler(wheelRotation, wheelCollider_->steerAngle, 0)});
}

void Motra_WheelCollider::AlignWheel() {
    if (!IsAttached() || !wheelModel) return;
    const float scale = Object().Root().LocalScale().y;
    // Raises the collider by the part of its travel below the rest point: a distance of 0.2 with
    // target 0.5 at scale 1 gives 0.1.
    const float restingDrop = wheelCollider_->suspensionDistance * scale * (1 - wheelCollider_->targetPosition);
    Object().SetPosition(Motra_GetBounds::GetBoundsCenter(*wheelModel) + Object().Up() * restingDrop);
    wheelCollider_->radius = Motra_GetBounds::MaxBoundsExtent(*wheelModel) / scale;
}

void Motra_WheelCollider::Deflate() {
    if (!IsAttached() || deflated) return;
    deflated = true;
    // A negative defRadius means none recorded yet. It is taken once, at full size, so later
    // punctures don't shrink an already reduced radius.
    if (defRadius < 0) defRadius = wheelCollider_->radius;
    wheelCollider_->radius = deflatedRadiusMultiplier * defRadius;
    if (Motra_CarController* car = CarController()) {
        car->Rigid().AddForceAt(Object().Right() * Random().Range(-25, 25), Object().Position(), Push::Acceleration);
        car->OnWheelDeflated();
    }
}

void Motra_WheelCollider::Inflate() {
    if (!IsAttached() || !deflated) return;
    deflated = false;
    if (defRadius >= 0) wheelCollider_->radius = defRadius;
    if (Motra_CarController* car = CarController()) car->OnWheelInflated();
}

void Motra_WheelCollider::DetachWheel() {
    if (!IsAttached() || !wheelModel || !wheelModel->IsActiveSelf()) return;
    SceneObject& loose = wheelModel->Clone({.pose = wheelModel->WorldPose()});
    loose.Add<Body>();
    AddHull(loose, Layers::Named(MotraSettings().MotraDetachablePartLayer));
    wheelCollider_->SetEnabled(false);
    // The step that would clear these no longer runs, and the tyre would smoke and squeal for ever.
    isGrounded = isSkidding = false;
    Reload();
}

void Motra_WheelCollider::OnRepair() {
    if (!WheelCollider() || IsAttached()) return;
    wheelCollider_->SetEnabled(true);
    if (wheelModel) wheelModel->SetActive(true);
    // Comes after enabling the collider, because Inflate does nothing on a detached wheel.
    Inflate();
}
