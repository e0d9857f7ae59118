#pragma once

#include "engine/storage/Resources.h"
#include "vehicle/Scripts/Vehicle/Motra_Recorder.h"

/// The drives that were recorded since the game started.
struct Motra_Records : Asset {
    static Shared<Motra_Records> Instance() { return Resources::Load<Motra_Records>("Motra_Records"); }

    std::vector<Motra_Recorder::RecordedClip> records;

    FIELDS(records)
};
