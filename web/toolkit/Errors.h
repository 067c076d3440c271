#pragma once

#include <stdexcept>
#include <string>

// The error classes the lesson's code throws and catches by their VCL names; the
// message is UTF-8, ready for the error box.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A file could not be read.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file was read but holds no picture of the expected kind.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
