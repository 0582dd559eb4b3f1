/*
 * Measures how long a program takes from its start to its first mapped window and to the first
 * drawing in it, by watching an X display from outside. timeToFirstFrame selects the root window's
 * events before it starts the child, so that no creation is missed, and then follows a window from
 * creation through mapping to its first damage report. nextEvent feeds that loop and ends it at
 * the deadline, on a lost connection or when the child exits. A failure gives an empty result and
 * a text in error.
 */
#include "FirstFrame.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <vector>

namespace {

// xcb_connect returns an object even when connecting fails, and that one must be disconnected as
// well.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// xcb allocates events and errors with malloc, so they need free, not delete.
struct Free {
    void operator()(void* pointer) const { std::free(pointer); }
};
using Event = std::unique_ptr<xcb_generic_event_t, Free>;

// Owns the process for one measurement: on every return the destructor kills it and waits up to 5
// s for its end, so it does not linger on the display.
class Child {
public:
    explicit Child(const QProcessEnvironment& environment) {
        m_process.setProcessEnvironment(environment);
        // Output is discarded, since nothing here would drain a pipe and a full one could stall
        // the program.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    ~Child() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void start(const QString& program) { m_process.start(program, {}); }
    // Nothing runs an event loop here to tell the process object of the end.
    bool ended() {
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(0);
    }

private:
    QProcess m_process;
};

// The next event, or none once the deadline has passed or the child has ended.
Event nextEvent(xcb_connection_t* connection, const QDeadlineTimer& deadline, Child& child) {
    while (!deadline.hasExpired()) {
        // Events come before the check for the child's end, so those that arrived before it exited
        // still count.
        if (Event event{xcb_poll_for_event(connection)}) {
            return event;
        }
        if (xcb_connection_has_error(connection) || child.ended()) {
            return nullptr;
        }
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        // Waits at most 100 ms at a time, so that the child's end is noticed while the socket is
        // quiet; with 40 ms left it waits 40.
        poll(&socket, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)));
    }
    return nullptr;
}

} // namespace

std::optional<StartUpTimes> timeToFirstFrame(const QString& display, const QString& program,
                                             const QProcessEnvironment& environment,
                                             QString& error) {
    const Connection connection{xcb_connect(display.toLocal8Bit().constData(), nullptr)};
    if (xcb_connection_has_error(connection.get())) {
        error = "cannot connect to the X display " + display;
        return std::nullopt;
    }
    xcb_connection_t* x = connection.get();
    // The connection keeps this reply in its cache, so it must not be freed here.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        error = "the X display " + display + " has no DAMAGE extension";
        return std::nullopt;
    }
    // The extension answers nothing before its version is agreed.
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Without a window manager every top-level window is a child of the root:
    // its creation and its mapping are reported here.
    const std::uint32_t watch = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked form waits for the server's answer, so the selection is in force before the
    // child starts. Null means it was accepted.
    if (std::unique_ptr<xcb_generic_error_t, Free> refused{xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &watch))}) {
        error = "cannot watch the windows of " + display;
        return std::nullopt;
    }

    Child child(environment);
    QElapsedTimer clock;
    // Started before the process, so that launching it is part of both times.
    clock.start();
    child.start(program);
    const QDeadlineTimer deadline(10000);
    std::vector<xcb_window_t> created;
    xcb_window_t mapped = XCB_NONE;
    StartUpTimes times;
    while (Event event = nextEvent(x, deadline, child)) {
        // The top bit only marks events sent by another client; without the mask those would match
        // no type.
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* window = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            // Drawing into a window that is not mapped yet reaches no pixel
            // and reports no damage: the first report after the mapping is
            // the first frame.
            xcb_damage_create(x, xcb_generate_id(x), window->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            // Without the flush the request could sit in xcb's buffer while the loop waits, and
            // the first drawing would go unreported.
            xcb_flush(x);
            created.push_back(window->window);
        } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
            const auto* window = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            // Popups and tooltips set override_redirect and are passed over; the first ordinary
            // window seen being created is the one timed.
            if (std::find(created.begin(), created.end(), window->window) != created.end() &&
                !window->override_redirect) {
                times.mappedMs = clock.nsecsElapsed() / 1e6;
                mapped = window->window;
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped != XCB_NONE) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            // Every created window has a damage object, so reports for the others are skipped.
            if (drawn->drawable == mapped) {
                times.drawnMs = clock.nsecsElapsed() / 1e6;
                return times;
            }
        }
    }
    error = program + (child.ended() ? " ended without a window" : " drew no window within 10 s");
    return std::nullopt;
}
