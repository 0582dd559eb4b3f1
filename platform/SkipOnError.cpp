/*
 * Turns the three failures it knows into a pending code and reason; any other exception passes
 * through.
 */
#include "SkipOnError.h"

#include "ArithmeticError.h"
#include "CommonDialog.h"
#include "DeviceError.h"

// A step that succeeds leaves an earlier failure pending.
bool SkipOnError::run(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const ArithmeticError& error) {
        m_code = error.code();
        // Otherwise the reason of an earlier device failure would stand beside the new code.
        m_reason.clear();
    } catch (const DialogCancelled&) {
        m_code = DialogCancelled::code;
        m_reason.clear();
    } catch (const DeviceError& error) {
        m_code = error.code();
        m_reason = error.reason();
    }
    return false;
}

bool SkipOnError::cancelled() const {
    return m_code == DialogCancelled::code;
}

void SkipOnError::clear() {
    m_code = 0;
    m_reason.clear();
}
