#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// The error classes the lesson's code throws and catches by their VCL names.
// The message is kept as UTF-8 so what() can go straight into a message box.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit Exception(const std::string& utf8Message) : std::runtime_error(utf8Message) {}
    explicit Exception(const char* utf8Message) : std::runtime_error(utf8Message) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

// A file could not be opened or read.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file was read but does not hold a picture of the expected kind.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
