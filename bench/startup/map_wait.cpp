// mj_mapwait: starts a program and reports how long it took to map its first top-level window.
//
//   MJ_MAPWAIT_EXEC=program MJ_MAPWAIT_OUT=file mj_mapwait [arguments...]
//
// Watches the X server's root window for MapNotify (no window manager: top-level windows are the
// root's children), takes the time, forks and execs the program with the arguments, and writes
// "<milliseconds> <pid>" to the out file when the first window is mapped. It then waits for the
// program and ends with its status; SIGTERM and SIGINT are passed on to it. Standing in for the
// program (a lobby can start it in the program's place), it measures exactly fork, exec and the
// program's own start.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

pid_t child = 0;

void passOn(int signal)
{
    if (child > 0)
        kill(child, signal);
}

} // namespace

int main(int argc, char** argv)
{
    const char* program = std::getenv("MJ_MAPWAIT_EXEC");
    const char* out = std::getenv("MJ_MAPWAIT_OUT");
    if (!program || !out) {
        std::fprintf(stderr, "mj_mapwait: set MJ_MAPWAIT_EXEC and MJ_MAPWAIT_OUT\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "mj_mapwait: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

    std::signal(SIGTERM, passOn);
    std::signal(SIGINT, passOn);
    const auto start = std::chrono::steady_clock::now();
    child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        std::vector<char*> args{const_cast<char*>(program)};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(program, args.data());
        std::perror("mj_mapwait: exec");
        _exit(127);
    }

    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root;
        std::free(event);
        if (!mapped)
            continue;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (FILE* f = std::fopen(out, "w")) {
            std::fprintf(f, "%.1f %d\n", ms, static_cast<int>(child));
            std::fclose(f);
        }
        break;
    }
    xcb_disconnect(x);

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}
