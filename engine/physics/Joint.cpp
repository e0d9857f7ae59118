/*
 * Makes the joint's state when it is enabled and destroys it when disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/internal/JointState.h"

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() { state_ = std::make_unique<JointState>(*this); }
void Joint::OnDisable() { state_.reset(); }
