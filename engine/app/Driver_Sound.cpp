/*
 * Runs a step while a recorder exists, then saves the recording to a file.
 */
#include "engine/app/Driver.h"
#include "engine/app/internal/DriverCommand.h"
#include "engine/audio/SoundRecorder.h"

void Driver::Listen(DriverCommand& command) {
    constexpr double kLongestRecording = 600;  // s; it is held in memory
    const std::string file = command.String("file");
    // Called only for its check: a missing or too long time fails before the step starts.
    command.Number("seconds", 0, kLongestRecording);

    SoundRecorder recorder;
    Step(command);
    if (const Status saved = recorder.Save(file); !saved) throw Failure{saved.Error()};
}
