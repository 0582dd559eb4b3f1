#pragma once

#include <QString>

#include <stdexcept>

// A file or the printer refused what the user confirmed; the reason is German,
// for the warning the user gets.
class DeviceError : public std::runtime_error {
public:
    enum Code { FileAccess = 75, Printer = 482 };

    DeviceError(Code code, const QString& reason)
        : std::runtime_error(reason.toStdString()), m_code(code), m_reason(reason) {}

    Code code() const { return m_code; }
    QString reason() const { return m_reason; }

private:
    Code m_code;
    QString m_reason;
};
