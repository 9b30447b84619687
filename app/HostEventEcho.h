#pragma once

#include <ostream>

// Prints every alert the host shows and every line of its error log as they happen, while it lives.
class HostEventEcho {
public:
    explicit HostEventEcho(std::ostream& out);
    ~HostEventEcho();
    HostEventEcho(const HostEventEcho&) = delete;
    HostEventEcho& operator=(const HostEventEcho&) = delete;
};
