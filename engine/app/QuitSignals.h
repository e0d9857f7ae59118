#pragma once

/// Turns the signals that ask a process to end (SIGTERM, SIGINT, SIGHUP from a closed terminal or a logout, SIGQUIT)
/// into a quit, so that the game ends as its own Quit ends it, whatever it is doing, and keeps what a quit keeps. A
/// second one ends the process at once, for a quit that does not come. A signal that the process was started with
/// ignored (a script's background job ignores SIGINT and SIGQUIT, nohup SIGHUP) stays ignored.
class QuitSignals {
public:
    /// Before any thread starts, on the thread that runs the world.
    static void Catch();
    /// Whether one has come. The platform turns it into the world's quit at the start of each frame.
    static bool Received();
};
