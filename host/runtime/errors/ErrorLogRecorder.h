#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

// The lines written to gErrorLog, as "[module] text" in UTF-8.
class ErrorLogRecorder {
public:
    static const std::vector<std::string>& Lines();
    static void SetListener(std::function<void(const std::string&)> listener);
    // Clears the lines; the listener stays.
    static void Clear();

    // Records a line as gErrorLog receives it.
    static void Record(std::string line);
};

} // namespace host
