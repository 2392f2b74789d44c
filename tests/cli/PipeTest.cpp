// vuzovazu-cycle as scripts use it: in pipes, as a co-process, with a full or closed output,
// and with input no one should send. Each case runs the real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Where the standard descriptors of the child go: a pipe of ours (-1) or a given descriptor.
struct Plumbing {
    int in = -1;
    int out = -1;
    int err = -1;
    bool nonBlockingOut = false;
};

struct Child {
    pid_t pid = -1;
    int in = -1;  // our end of its standard input
    int out = -1; // our end of its standard output
    int err = -1;

    void CloseInput() {
        if (in >= 0)
            ::close(in);
        in = -1;
    }

    std::string ReadAll(int fd) const {
        std::string all;
        char buffer[65536];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            all.append(buffer, std::size_t(n));
        }
        return all;
    }

    // Exit status, or 128 + signal; peak memory in KiB.
    std::pair<int, long> Wait() {
        CloseInput();
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        for (int* fd : {&out, &err})
            if (*fd >= 0)
                ::close(std::exchange(*fd, -1));
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return {code, usage.ru_maxrss};
    }
};

Child Spawn(const std::vector<std::string>& arguments, Plumbing plumbing = {}) {
    std::vector<std::string> args{VUZOVAZU_CYCLE_TOOL};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    Child child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::array<int, 3> given{plumbing.in, plumbing.out, plumbing.err};
    std::array<int*, 3> ours{&child.in, &child.out, &child.err};
    std::vector<int> toClose;
    for (int fd = 0; fd < 3; ++fd) {
        int target = given[std::size_t(fd)];
        if (target == -1) {
            int p[2];
            EXPECT_EQ(::pipe2(p, O_CLOEXEC), 0);
            const bool childReads = fd == 0;
            target = childReads ? p[0] : p[1];
            *ours[std::size_t(fd)] = childReads ? p[1] : p[0];
            toClose.push_back(target);
            if (fd == 1 && plumbing.nonBlockingOut)
                ::fcntl(target, F_SETFL, ::fcntl(target, F_GETFL) | O_NONBLOCK);
        }
        if (target == -2)
            posix_spawn_file_actions_addclose(&actions, fd);
        else
            posix_spawn_file_actions_adddup2(&actions, target, fd);
    }
    // The child starts with SIGPIPE at its default, whatever the test runner does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    EXPECT_EQ(::posix_spawn(&child.pid, argv[0], &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    for (int fd : toClose)
        ::close(fd);
    return child;
}

void WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        ASSERT_GT(n, 0) << std::strerror(errno);
        data.remove_prefix(std::size_t(n));
    }
}

constexpr int Closed = -2;

TEST(Pipes, a_co_process_gets_each_answer_before_it_sends_the_next_line) {
    Child child = Spawn({"--batch"});
    char buffer[256];
    for (const char* line : {"3 21 2000\n", "10 28 2011 AD\n", "1.5 1 2000\n"}) {
        WriteAll(child.in, line);
        // The answer must come while our end is still open: waiting for it would hang here if
        // the tool held its output back. The limit only guards the test run.
        pollfd ready{child.out, POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 30'000), 1) << "no answer to " << line;
        const ssize_t n = ::read(child.out, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        EXPECT_EQ(buffer[n - 1], '\n');
    }
    EXPECT_EQ(child.Wait().first, 1); // the third line could not be read
}

// With two correlations csv and json answer each line with two rows, whatever the line holds:
// a co-process reads two rows for every line it writes.
TEST(Pipes, a_co_process_gets_a_row_per_correlation_for_every_line) {
    for (const char* format : {"csv", "json"}) {
        Child child = Spawn(
            {"--batch", "--format", format, "--correlation", "gmt", "--correlation", "program"});
        std::string received;
        std::size_t rows = 0;
        const std::size_t header = std::string_view(format) == "csv" ? 1 : 0;
        for (const char* line : {"3 21 2000\n", "\n", "1 x 2000\n", "2000-03-21\n"}) {
            WriteAll(child.in, line);
            rows += 2;
            // Read until both rows of this line are in: a missing row hangs here, as it would
            // hang the co-process. The limit only guards the test run.
            while (std::size_t(std::count(received.begin(), received.end(), '\n')) <
                   rows + header) {
                pollfd ready{child.out, POLLIN, 0};
                ASSERT_EQ(::poll(&ready, 1, 30'000), 1) << format << ": no second row for " << line;
                char buffer[4096];
                const ssize_t n = ::read(child.out, buffer, sizeof buffer);
                ASSERT_GT(n, 0);
                received.append(buffer, std::size_t(n));
            }
        }
        EXPECT_EQ(std::size_t(std::count(received.begin(), received.end(), '\n')), rows + header);
        EXPECT_EQ(child.Wait().first, 1) << format; // the third line could not be read
    }
}

TEST(Pipes, every_way_of_writing_reports_a_full_or_closed_output) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const std::vector<std::vector<std::string>> commands{
        {"--help"}, {"-h"}, {"--version"}, {"3", "21", "2000"}, {"--long-count", "1.0.0.0.0"},
        {"--batch"}};
    // Most of these never read their input and may be gone before it is written: the write
    // then meets a closed pipe, which must not end this test.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int out : {full, Closed}) {
        for (const auto& command : commands) {
            Child child = Spawn(command, {-1, out, -1});
            [[maybe_unused]] const ssize_t written = ::write(child.in, "3 21 2000\n", 10);
            child.CloseInput();
            const std::string error = child.ReadAll(child.err);
            EXPECT_EQ(child.Wait().first, 1) << command.front();
            EXPECT_NE(error.find("cannot write standard output"), std::string::npos)
                << command.front() << ": " << error;
        }
    }
    std::signal(SIGPIPE, SIG_DFL);
    ::close(full);
}

TEST(Pipes, a_write_failure_ends_the_run_without_reading_on) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    Child child = Spawn({"--batch"}, {-1, full, -1});
    ::close(full);
    // Endless input: the tool has to stop by itself. Bounded at 64 MiB so a tool that reads on
    // fails the test instead of hanging it.
    const std::string block = [] {
        std::string b;
        while (b.size() < 65536)
            b += "1 1 2000 AD\n";
        return b;
    }();
    std::signal(SIGPIPE, SIG_IGN); // our writes meet a closed pipe once the tool has stopped
    std::size_t written = 0;
    while (written < (std::size_t{64} << 20)) {
        const ssize_t n = ::write(child.in, block.data(), block.size());
        if (n < 0)
            break;
        written += std::size_t(n);
    }
    std::signal(SIGPIPE, SIG_DFL);
    EXPECT_LT(written, std::size_t{64} << 20) << "the tool read on after failing to write";
    EXPECT_EQ(child.Wait().first, 1);
}

TEST(Pipes, a_non_blocking_output_waits_for_its_reader) {
    Plumbing plumbing;
    plumbing.nonBlockingOut = true;
    Child child = Spawn({"--batch"}, plumbing);
    std::string input;
    for (int i = 0; i < 20'000; ++i)
        input += "3 21 2000 AD\n";
    // Far more output than a pipe holds, read only after a pause: the tool meets EAGAIN.
    std::thread writer([&] {
        WriteAll(child.in, input);
        child.CloseInput();
    });
    pollfd full{child.out, POLLIN, 0};
    ::poll(&full, 1, 200);
    const std::string output = child.ReadAll(child.out);
    writer.join();
    EXPECT_EQ(child.Wait().first, 0);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 20'000);
    EXPECT_EQ(output.substr(0, output.find('\n')),
              "12.19.8.4.2\t1,867,762\t99.77361%\t4,238\t0.22639%\tnone\t13  Ik (Wind)");
}

TEST(Pipes, a_reader_that_goes_away_ends_the_tool_by_sigpipe) {
    Child child = Spawn({"--batch"});
    ::close(std::exchange(child.out, -1));
    std::signal(SIGPIPE, SIG_IGN);
    WriteAll(child.in, "3 21 2000\n");
    child.CloseInput();
    std::signal(SIGPIPE, SIG_DFL);
    EXPECT_EQ(child.Wait().first, 128 + SIGPIPE);
}

TEST(HostileInput, a_hundred_megabyte_line_costs_no_memory_and_is_named_briefly) {
    Child child = Spawn({"--batch"});
    const std::string block(1 << 20, '7');
    for (int i = 0; i < 100; ++i)
        WriteAll(child.in, block);
    WriteAll(child.in, std::string("\n3 21 2000 AD\n1 \x1b[2J\0 2000\n", 27));
    child.CloseInput();
    const std::string output = child.ReadAll(child.out);
    const std::string error = child.ReadAll(child.err);
    const auto [status, peakKb] = child.Wait();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output, "\t\t\t\t\t\t\n"
                      "12.19.8.4.2\t1,867,762\t99.77361%\t4,238\t0.22639%\tnone\t13  Ik (Wind)\n"
                      "\t\t\t\t\t\t\n");
    EXPECT_EQ(error, "vuzovazu-cycle: line 1: too long (more than 4096 bytes)\n"
                     "vuzovazu-cycle: line 3: '\\x1b[2J\\x00' is not a valid integer value\n");
    EXPECT_LT(peakKb, 64 * 1024) << "a sanitizer build uses more than a plain one, but not 100 MB";
}

} // namespace
