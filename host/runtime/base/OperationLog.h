#pragma once

#include <string>
#include <vector>

namespace host {

// What the host's user-interface objects were asked to do, one line per call in the order of the calls
// ("0x81C45 SetState(2, 1, 0)"), for tests and the demo host to read.
class OperationLog {
public:
    enum class Recording { kOn, kOff };

    void Record(std::string line);
    // A log switched off records nothing until it is switched on again; it starts on.
    void SetRecording(Recording recording) { mRecording = recording; }
    // Whether a call now would be recorded: switched on and not quiet. Callers format a line only then.
    bool IsRecording() const { return mRecording == Recording::kOn && mQuietDepth == 0; }
    const std::vector<std::string>& Lines() const { return mLines; }
    void Clear() { mLines.clear(); }

    // While one lives, nothing is recorded: the host fills the widgets of a layout it builds this way.
    class Quiet {
    public:
        explicit Quiet(OperationLog& log) : mLog(log) { ++mLog.mQuietDepth; }
        ~Quiet() { --mLog.mQuietDepth; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        OperationLog& mLog;
    };

private:
    std::vector<std::string> mLines;
    Recording mRecording = Recording::kOn;
    int mQuietDepth = 0;
};

} // namespace host
