#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace form {

// The errors the window's operations raise, by their VCL names; reading a
// button picture is the only operation that can fail. The message is UTF-8,
// ready for the error box, and worded as VCL words it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& utf8Message) : std::runtime_error(utf8Message) {}
};

// A file could not be opened or read.
class EFOpenError : public Exception {
public:
    using Exception::Exception;

    // The file's full path and the system's word on it, without the trailing
    // blanks and full stops it may end in.
    EFOpenError(std::string_view fullPath, std::string_view reason)
        : Exception("Cannot open file \"" + std::string(fullPath) + "\". " + Trimmed(reason))
    {
    }

private:
    static std::string Trimmed(std::string_view reason)
    {
        while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' || reason.back() == '\n'))
            reason.remove_suffix(1);
        return std::string(reason);
    }
};

// A file was read but holds no picture of the expected kind.
class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

}
