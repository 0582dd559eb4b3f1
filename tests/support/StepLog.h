#pragma once

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

// The numbered steps of a randomized run, written down as they happen. However
// the run ends badly -- a failed check, a crash, a sanitizer's report, an
// exception nobody caught, a step that never returns -- the header (with the
// seed) and every step up to the one that went wrong are printed, so the case
// can be replayed. One log at a time.
class StepLog {
public:
    StepLog(const QString& header, std::chrono::seconds stepLimit)
        : m_done(header.toStdString() + "\n"), m_limit(stepLimit) {
        current() = this;
        installFatalHandlers();
        m_watchdog = std::thread([this] { watch(); });
    }
    ~StepLog() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_watchdog.join();
        current() = nullptr;
    }
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    // Starts the line of the next step; it has stepLimit to return.
    void begin(int number, const QString& what) {
        std::lock_guard lock(m_mutex);
        if (!m_line.empty()) {
            m_done += m_line + "\n";
        }
        m_line = QString("%1: %2").arg(number).arg(what).toStdString();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        m_inStep = true;
        m_wake.notify_all();
    }
    // Adds to the current step's line, for what is only known as it runs.
    void note(const QString& more) {
        std::lock_guard lock(m_mutex);
        m_line += more.toStdString();
    }
    void end() {
        std::lock_guard lock(m_mutex);
        m_inStep = false;
    }
    QString text() const {
        std::lock_guard lock(m_mutex);
        return QString::fromStdString(m_done + m_line + "\n");
    }

private:
    static StepLog*& current() {
        static StepLog* log = nullptr;
        return log;
    }

    // Only write(2) from here on: this runs in signal handlers too.
    static void dump(const char* why) {
        static std::atomic_flag dumped;
        StepLog* log = current();
        if (!log || dumped.test_and_set()) {
            return;
        }
        const auto put = [](std::string_view text) {
            while (!text.empty()) {
                const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
                if (written <= 0) {
                    return;
                }
                text.remove_prefix(std::size_t(written));
            }
        };
        put("\n*** ");
        put(why);
        put(" -- the steps so far:\n");
        put(log->m_done);
        put(log->m_line);
        put("\n");
    }

    static std::array<struct sigaction, 32>& previousActions() {
        static std::array<struct sigaction, 32> actions{};
        return actions;
    }

    static void onFatalSignal(int signal) {
        dump("fatal signal");
        // Whoever handled the signal before (the sanitizer, or the default
        // that ends the process) gets it when the fault repeats or abort()
        // raises it again.
        sigaction(signal, &previousActions()[std::size_t(signal)], nullptr);
    }

    static void installFatalHandlers() {
        static std::once_flag once;
        std::call_once(once, [] {
            std::set_terminate([] {
                dump("an exception left its handler");
                std::abort();
            });
            for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
                struct sigaction action {};
                action.sa_handler = onFatalSignal;
                sigemptyset(&action.sa_mask);
                sigaction(signal, &action, &previousActions()[std::size_t(signal)]);
            }
#if defined(__SANITIZE_ADDRESS__)
            // A sanitizer's report ends the process without a signal. Leaks
            // are reported at exit, after every step, and belong to no step.
            const auto report = [] {
                if (current() && current()->m_inStep) {
                    dump("sanitizer report");
                }
            };
            __sanitizer_set_death_callback(report);
            // The undefined-behaviour sanitizer has its own copy of the
            // runtime, and of the callback.
            if (void* ubsan = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD)) {
                using Set = void (*)(void (*)());
                if (auto set =
                        reinterpret_cast<Set>(dlsym(ubsan, "__sanitizer_set_death_callback"))) {
                    set(report);
                }
            }
#endif
        });
    }

    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (m_inStep && std::chrono::steady_clock::now() >= m_deadline) {
                dump("a step did not return in time");
                std::abort();
            }
            if (m_inStep) {
                m_wake.wait_until(lock, m_deadline);
            } else {
                m_wake.wait(lock);
            }
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    // The finished lines, and the one of the latest step, without its line end.
    std::string m_done;
    std::string m_line;
    std::chrono::seconds m_limit;
    std::chrono::steady_clock::time_point m_deadline;
    std::atomic<bool> m_inStep = false;
    bool m_stop = false;
    std::thread m_watchdog;
};
