/*
 * Keeps a list of the exhaust pipes below its object, inactive ones included, and files itself
 * with the vehicle's add-ons.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"
#include "vehicle/Scripts/Vehicle/Motra_Exhaust.h"

/// Holds a vehicle's exhaust pipes.
class Motra_Exhausts : public Motra_Addon {
    COMPONENT(Motra_Exhausts, Motra_Addon)
public:
    const std::vector<Ref<Motra_Exhaust>>& Exhaust() const { return exhausts_; }
    // The list is a snapshot taken at creation. Call this again after adding or removing a pipe,
    // or the list will not match.
    void GetAllExhausts() {
        const auto found = Object().GetAllInChildren<Motra_Exhaust>(Search::InactiveToo);
        exhausts_.assign(found.begin(), found.end());
    }
    /// The first pipe speaks for all.
    bool IsPopping() const { return !exhausts_.empty() && exhausts_.front() && exhausts_.front()->popping; }

    FIELDS(exhausts_)

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.Exhausts.Set(this); }
    void OnCreate() override {
        Base::OnCreate();
        GetAllExhausts();
    }

    std::vector<Ref<Motra_Exhaust>> exhausts_;
};
