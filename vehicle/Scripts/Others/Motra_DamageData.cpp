/*
 * Turns a vehicle's damage into a JSON record in the preferences and back. The raw pair does it
 * all within the call. The other pair runs a routine on the damage module that hands only the JSON
 * work to a worker task, while the module and the preferences are touched outside the task. Both
 * pairs use the same key, so either can load what the other saved.
 */
#include "vehicle/Scripts/Others/Motra_DamageData.h"

#include "engine/core/Log.h"
#include "engine/scene/Worker.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"

namespace {

using Record = Motra_Damage::DamageData;

// Logs the missing module itself, so callers need only stop on null.
Motra_Damage* DamageOf(const Motra_CarController& car) {
    Motra_Damage* damage = car.Damage();
    if (!damage) Log::Error("Damage component couldn't found on the vehicle named: {}!", car.Object().name);
    return damage;
}

Record RecordOf(const Motra_Damage& damage) {
    Record record;
    record.Initialize(damage);
    return record;
}

// Text that can't be read as a record gives no value, which `Restore` then reports.
std::optional<Record> Parse(const std::string& text) {
    Record record;
    if (!Json::ReadValue(text, AnyValue::Of(record))) return {};
    return record;
}

void Store(const Motra_Damage& damage, const std::string& key, std::string text) {
    Preferences::SetString(key, std::move(text));
    Log::Info("Damage Saved For {}", damage.Object().Root().name);
}

// An absent record leaves the damage untouched. `show` is the check to run once the record is
// applied: `CheckDamageRaw` for the raw load, `CheckDamage` for the worker's.
void Restore(Motra_Damage& damage, const std::optional<Record>& record, void (Motra_Damage::*show)()) {
    const std::string& name = damage.CarController()->Object().name;
    if (!record) return Log::Error("Damage data couldn't found on the vehicle named: {}!", name);
    record->ApplyTo(damage);
    (damage.*show)();
    Log::Info("Damage data loaded on vehicle named: {}", name);
}

// Both run on the damage module, and so end with it.
Routine SaveOnWorker(Motra_Damage* damage, std::string key) {
    // The record is taken here and moved into the job, so the worker writes from that and not from
    // the live module.
    auto job = [record = RecordOf(*damage)](std::stop_token) { return Json::Write(record); };
    WorkerTask task(std::move(job));
    co_await task.Finished();
    // The key is a by-value parameter because the caller's temporary string is gone by the time
    // the routine resumes.
    Store(*damage, key, task.Take());
}

Routine LoadOnWorker(Motra_Damage* damage, std::string key) {
    // The preferences are read before the task starts; the worker only parses its own text.
    auto job = [text = Preferences::GetString(key)](std::stop_token) { return Parse(text); };
    WorkerTask task(std::move(job));
    co_await task.Finished();
    Restore(*damage, task.Take(), &Motra_Damage::CheckDamage);
}

}  // namespace

void Motra_DamageData::SaveDamageRaw(Motra_CarController& carController, const std::string& saveName) {
    if (Motra_Damage* damage = DamageOf(carController)) Store(*damage, KeyOf(saveName), Json::Write(RecordOf(*damage)));
}

void Motra_DamageData::LoadDamageRaw(Motra_CarController& carController, const std::string& saveName) {
    if (Motra_Damage* damage = DamageOf(carController))
        Restore(*damage, Parse(Preferences::GetString(KeyOf(saveName))), &Motra_Damage::CheckDamageRaw);
}

void Motra_DamageData::SaveDamage(Motra_CarController& carController, const std::string& saveName) {
    if (Motra_Damage* damage = DamageOf(carController)) damage->Start(SaveOnWorker(damage, KeyOf(saveName)));
}

void Motra_DamageData::LoadDamage(Motra_CarController& carController, const std::string& saveName) {
    if (Motra_Damage* damage = DamageOf(carController)) damage->Start(LoadOnWorker(damage, KeyOf(saveName)));
}
