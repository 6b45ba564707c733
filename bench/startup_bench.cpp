// Start-up cost of the calculator against a bare Qt dialog with four fields, in one run on the
// same X server: the time from starting the process to its window being mapped, and its
// resident memory once shown. Goal: both ratios at most 1.05.
//
//   startup_bench PROGRAM BASELINE [RUNS]      (needs DISPLAY; scripts/bench runs it in Xvfb)
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "median.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double mapMs;
    long rssKiB;
};

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Starts the program and waits for the first top-level window to be mapped on the root. With
// no window manager running, the client maps its own top-level directly.
bool Measure(xcb_connection_t* connection, const char* program, Sample& sample) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::perror("posix_spawn");
        return false;
    }
    bool mapped = false;
    while (!mapped) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (event == nullptr) {
            break;
        }
        mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        std::free(event);
    }
    sample.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let the first paint settle before reading memory, the same for both programs.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.rssKiB = ResidentKiB(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_flush(connection);
    // Drop the unmap and destroy notices of this run before the next one starts.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        std::free(event);
    }
    return mapped;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_bench: cannot open the display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const char* programs[2] = {argv[1], argv[2]};
    std::vector<double> mapMs[2];
    std::vector<double> rss[2];
    // One warm-up each, then alternate so that drift in the machine falls on both alike.
    for (int i = -1; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            Sample s{};
            if (!Measure(connection, programs[p], s)) {
                std::fprintf(stderr, "startup_bench: %s showed no window\n", programs[p]);
                return 1;
            }
            if (i >= 0) {
                mapMs[p].push_back(s.mapMs);
                rss[p].push_back(static_cast<double>(s.rssKiB));
            }
        }
    }
    const double t0 = Median(mapMs[0]), t1 = Median(mapMs[1]);
    const double m0 = Median(rss[0]), m1 = Median(rss[1]);
    std::printf("median of %d runs       %12s %12s %8s\n", runs, "calculator", "bare Qt", "ratio");
    std::printf("start to window mapped %9.1f ms %9.1f ms %8.3f\n", t0, t1, t0 / t1);
    std::printf("resident memory shown  %8.0f KiB %8.0f KiB %8.3f\n", m0, m1, m0 / m1);
    std::printf("goal: both ratios at most 1.05\n");
    xcb_disconnect(connection);
    return 0;
}
