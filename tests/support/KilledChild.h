#pragma once
// Child processes that a test kills at a random moment, to see what a game killed while it saves leaves in its
// files: a started program, or a forked piece of the test that reports its progress through a pipe.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <random>
#include <thread>
#include <type_traits>

namespace killed_child {

// Sleeps for a time drawn evenly from `least` to `most`, in steps of the duration's unit.
template <class Duration>
void sleepBetween(std::mt19937& chooser, Duration least, Duration most) {
    std::uniform_int_distribution<typename Duration::rep> pick(least.count(), most.count());
    std::this_thread::sleep_for(Duration(pick(chooser)));
}

// Whether a wait status is that of a process ended by SIGKILL, so not one that had stopped or crashed before.
inline bool wasKilled(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

// A child process (none for a pid below 1), killed and waited for at the latest when this ends.
class ChildProcess {
public:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { kill(); }

    bool isRunning() const { return pid_ > 0; }
    // The wait status once it has ended.
    int waitForEnd() {
        int status = 0;
        if (isRunning()) waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    // Kills it at once; the wait status.
    int kill() {
        if (isRunning()) ::kill(pid_, SIGKILL);
        return waitForEnd();
    }

private:
    pid_t pid_;
};

// What a forked child calls to send a report to the test; it ends the child when the test has gone.
template <class Report>
class Reporter {
    static_assert(std::is_trivially_copyable_v<Report>, "reports go through the pipe byte for byte");

public:
    explicit Reporter(int fd) : fd_(fd) {}
    void operator()(const Report& report) const {
        if (write(fd_, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(1);
    }

private:
    int fd_;
};

// A forked child that runs `work(reporter)` until it is killed, sending a Report through the reporter after each
// step; the test reads the reports, kills the child and keeps the last report that came.
template <class Report>
class ReportingChild {
public:
    template <class Work>
    explicit ReportingChild(Work&& work) : child_(forkRunning(work, reports_)) {}
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;
    ~ReportingChild() {
        child_.kill();
        if (reports_ >= 0) close(reports_);
    }

    bool isRunning() const { return child_.isRunning(); }
    // Reads reports until `wanted` have come or the pipe ends; how many came.
    int read(int wanted) {
        int count = 0;
        Report report;
        while (count < wanted && ::read(reports_, &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
            last_ = report;
            ++count;
        }
        return count;
    }
    // Kills the child at once and reads the reports it sent before; whether it was running until the kill.
    bool kill() {
        const int status = child_.kill();
        read(std::numeric_limits<int>::max());
        return wasKilled(status);
    }
    // The last report read, or a value-initialised one before the first.
    const Report& last() const { return last_; }

private:
    template <class Work>
    static pid_t forkRunning(Work& work, int& reportsFd) {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            work(Reporter<Report>(fds[1]));
            _exit(1);  // work runs until it is killed
        }
        close(fds[1]);
        if (pid < 0)
            close(fds[0]);
        else
            reportsFd = fds[0];
        return pid;
    }

    int reports_ = -1;  // declared before child_, which its start sets
    ChildProcess child_;
    Report last_{};
};

}  // namespace killed_child
