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
    static void Clear();
};

} // namespace host
