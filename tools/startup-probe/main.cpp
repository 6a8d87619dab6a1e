// Start-up of the designer beside a minimal Qt window started the same way, each start under an
// X server of its own: the probe starts a fresh Xvfb (1600 x 1000, 24 bits) for every start, so no
// start finds the server's fonts, atoms or pixmaps as an earlier one left them.
//
// The designer starts in two ways: as on a user's first day (an empty HOME of its own for every
// start, so each start seeds the data folder and writes its settings afresh) and as on a later
// day (one HOME kept, seeded by an unmeasured start before). The three starts take turns. Each
// run starts the program in a process group of its own, waits for the map event of its frame
// (a top-level window of that process whose title starts as expected) and takes the time from
// just before the program is started (the server already taking connections); 4 s after the
// start it reads the resident memory of the whole process group, then ends it and its server.
// The medians and their ratios to the minimal window are printed for each kind of start, with the
// load of the machine before and after.
//
//   startup-probe [--runs N] [--program path/to/vexmora] [--session-bus]
//   startup-probe --minimal-window     (the minimal side; the probe starts itself this way)
#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kMinimalTitle = "startup-probe minimal window";
constexpr const char* kDesignerTitle = "【Vexmora";  // the designer's caption starts so; the splash has none
constexpr auto kMemoryAt = std::chrono::seconds(4);
constexpr auto kMapTimeout = std::chrono::seconds(30);

using Clock = std::chrono::steady_clock;

int MinimalWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QString::fromUtf8(kMinimalTitle));
    w.resize(640, 480);
    w.show();
    return QApplication::exec();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LoadAverage() {
    std::string s = ReadFile("/proc/loadavg");
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

struct Process {
    pid_t pid = 0;
    std::string command;  // as the kernel names it (15 characters at most)
    pid_t group = 0;
};

std::vector<Process> Processes() {
    std::vector<Process> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        // pid (command, which may hold spaces) state ppid pgrp ...
        const std::string stat = ReadFile("/proc/" + name + "/stat");
        const size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        char state = 0;
        int ppid = 0, pgrp = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d %d", &state, &ppid, &pgrp) != 3) continue;
        out.push_back({pid_t(std::atoi(name.c_str())), stat.substr(open + 1, close - open - 1), pid_t(pgrp)});
    }
    return out;
}

// The summed VmRSS of the processes of process group `group` in MB, or -1.
double GroupResidentMb(pid_t group) {
    double kb = 0;
    bool any = false;
    for (const Process& p : Processes()) {
        if (p.group != group) continue;
        const std::string status = ReadFile("/proc/" + std::to_string(p.pid) + "/status");
        const size_t at = status.find("VmRSS:");
        if (at == std::string::npos) continue;
        kb += std::strtod(status.c_str() + at + 6, nullptr);
        any = true;
    }
    return any ? kb / 1024.0 : -1;
}

// Without a session bus in the environment, libdbus starts one for the display (dbus-launch),
// which leaves the program's process group and outlives the server: the ones a start left are
// ended after it.
std::vector<pid_t> SessionBusProcesses() {
    std::vector<pid_t> out;
    for (const Process& p : Processes())
        if (p.command == "dbus-daemon" || p.command == "dbus-launch") out.push_back(p.pid);
    std::sort(out.begin(), out.end());
    return out;
}

void EndSessionBusesStartedSince(const std::vector<pid_t>& before) {
    for (pid_t pid : SessionBusProcesses())
        if (!std::binary_search(before.begin(), before.end(), pid)) kill(pid, SIGTERM);
}

class XDisplay {
public:
    explicit XDisplay(const std::string& name) {
        c_ = xcb_connect(name.c_str(), nullptr);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "startup-probe: cannot connect to the X server at %s\n", name.c_str());
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = atom("_NET_WM_PID");
        nameAtom_ = atom("_NET_WM_NAME");
        utf8Atom_ = atom("UTF8_STRING");
        xcb_flush(c_);
    }
    ~XDisplay() { xcb_disconnect(c_); }

    // Waits for the map of a top-level window of `pid` whose title starts with `title`;
    // the moment it arrived, or nothing on timeout or when the process ended first.
    std::optional<Clock::time_point> WaitForMap(pid_t pid, const std::string& title, Clock::time_point deadline) {
        const int fd = xcb_get_file_descriptor(c_);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const Clock::time_point at = Clock::now();
                const bool map = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t w = map ? reinterpret_cast<xcb_map_notify_event_t*>(e)->window : 0;
                std::free(e);
                if (map && pidOf(w) == uint32_t(pid) && titleOf(w).rfind(title, 0) == 0) return at;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;
            fd_set read;
            FD_ZERO(&read);
            FD_SET(fd, &read);
            timeval tick{0, 2000};
            select(fd + 1, &read, nullptr, nullptr, &tick);
        }
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    std::string property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, name, type, 0, 1024), nullptr);
        std::string value;
        if (r) value.assign(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
        std::free(r);
        return value;
    }
    uint32_t pidOf(xcb_window_t w) {
        const std::string v = property(w, pidAtom_, XCB_ATOM_CARDINAL);
        uint32_t pid = 0;
        if (v.size() >= 4) std::memcpy(&pid, v.data(), 4);
        return pid;
    }
    std::string titleOf(xcb_window_t w) {
        std::string t = property(w, nameAtom_, utf8Atom_);
        return t.empty() ? property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : t;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0, nameAtom_ = 0, utf8Atom_ = 0;
};

struct Sample {
    double mapMs = -1;
    double residentMb = -1;
};

// A helper program that tells on a pipe, in one line, that it is ready (the "{fd}" in its
// arguments names the pipe's end); ended with the object.
class ReadyHelper {
public:
    ReadyHelper(std::vector<std::string> command, const char* what) {
        int ready[2];
        if (pipe(ready) != 0) Fail("no pipe");
        for (std::string& a : command)
            if (const size_t at = a.find("{fd}"); at != std::string::npos) a.replace(at, 4, std::to_string(ready[1]));
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            std::vector<char*> argv;
            for (std::string& a : command) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(ready[1]);
        char c;
        while (read(ready[0], &c, 1) == 1 && c != '\n') line_ += c;
        close(ready[0]);
        if (line_.empty()) Fail(what);
    }
    ~ReadyHelper() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& Line() const { return line_; }

private:
    [[noreturn]] static void Fail(const char* why) {
        std::fprintf(stderr, "startup-probe: %s\n", why);
        std::exit(2);
    }
    pid_t pid_ = -1;
    std::string line_;
};

// A fresh Xvfb; its display number comes back once it takes connections.
class FreshServer {
public:
    FreshServer()
        : xvfb_({"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"},
                "Xvfb did not start (is it installed?)"),
          name_(":" + xvfb_.Line()) {}
    const std::string& Name() const { return name_; }

private:
    ReadyHelper xvfb_;
    std::string name_;
};

// Runs command under a fresh X server with HOME (and the XDG folders under it) set to home.
Sample Run(const std::vector<std::string>& command, const std::string& title, const std::string& home) {
    const std::vector<pid_t> buses = SessionBusProcesses();
    FreshServer server;
    XDisplay display(server.Name());
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);  // a group of its own: its memory and its ending take in what it starts
        setenv("DISPLAY", server.Name().c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // the programs' own messages stay out of the probe's report
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    setpgid(pid, pid);  // also here, so the group exists whichever side runs first
    Sample s;
    if (const auto mapped = display.WaitForMap(pid, title, start + kMapTimeout))
        s.mapMs = std::chrono::duration<double, std::milli>(*mapped - start).count();
    std::this_thread::sleep_until(start + kMemoryAt);
    s.residentMb = GroupResidentMb(pid);
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EndSessionBusesStartedSince(buses);
    return s;
}

double Median(std::vector<double> v) {
    v.erase(std::remove(v.begin(), v.end(), -1.0), v.end());
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string SelfPath() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string program;
    bool sessionBus = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--minimal-window") return MinimalWindow(argc, argv);
        if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--program" && i + 1 < argc) program = argv[++i];
        else if (a == "--session-bus") sessionBus = true;
    }
    const std::string self = SelfPath();
    if (program.empty()) program = self.substr(0, self.rfind('/') + 1) + "vexmora";
    if (access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "startup-probe: %s is not a program\n", program.c_str());
        return 2;
    }
    unsetenv("QT_QPA_PLATFORM");
    // As a desktop session has it: one session bus for every start. Without it, each start finds
    // none in its environment, as under a bare X server.
    std::optional<ReadyHelper> bus;
    if (sessionBus) {
        bus.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address={fd}"},
                    "dbus-daemon did not start");
        setenv("DBUS_SESSION_BUS_ADDRESS", bus->Line().c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    std::printf("session bus: %s\n", sessionBus ? "one for every start, as a desktop session has" : "none (as under a bare X server)");
    char root[] = "/tmp/startup-probe-XXXXXX";
    if (!mkdtemp(root)) return 2;
    int homes = 0;
    // An empty HOME of its own: the start finds no settings and seeds the data folder.
    auto freshHome = [&] {
        const std::string home = std::string(root) + "/home" + std::to_string(++homes);
        std::filesystem::create_directories(home);
        return home;
    };
    const std::string keptHome = freshHome();

    const std::vector<std::string> designer{program}, minimal{self, "--minimal-window"};
    std::printf("load before: %s\n", LoadAverage().c_str());
    // warm-up, not counted: the system's caches, and the later day's HOME seeded
    Run(designer, kDesignerTitle, keptHome);
    Run(minimal, kMinimalTitle, keptHome);
    std::vector<double> fMap, fMem, lMap, lMem, mMap, mMem;
    for (int i = 0; i < runs; ++i) {
        const Sample m = Run(minimal, kMinimalTitle, keptHome);
        const Sample f = Run(designer, kDesignerTitle, freshHome());
        const Sample l = Run(designer, kDesignerTitle, keptHome);
        std::printf("run %d: minimal %.1f ms %.1f MB, designer first day %.1f ms %.1f MB, later day %.1f ms %.1f MB\n",
                    i + 1, m.mapMs, m.residentMb, f.mapMs, f.residentMb, l.mapMs, l.residentMb);
        std::fflush(stdout);
        mMap.push_back(m.mapMs);
        mMem.push_back(m.residentMb);
        fMap.push_back(f.mapMs);
        fMem.push_back(f.residentMb);
        lMap.push_back(l.mapMs);
        lMem.push_back(l.residentMb);
    }
    std::printf("load after: %s\n", LoadAverage().c_str());
    const double mm = Median(mMap), mr = Median(mMem);
    auto report = [&](const char* kind, const std::vector<double>& map, const std::vector<double>& mem) {
        const double dm = Median(map), dr = Median(mem);
        std::printf("%s, frame mapped (median of %d): designer %.1f ms, minimal Qt window %.1f ms, ratio %.2f\n", kind,
                    runs, dm, mm, mm > 0 ? dm / mm : 0.0);
        std::printf("%s, process group resident at 4 s (median of %d): designer %.1f MB, minimal Qt window %.1f MB, "
                    "ratio %.2f\n",
                    kind, runs, dr, mr, mr > 0 ? dr / mr : 0.0);
        return dm > 0;
    };
    const bool first = report("first day (empty HOME, data folder seeded)", fMap, fMem);
    const bool later = report("later day (HOME kept from an earlier start)", lMap, lMem);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return first && later && mm > 0 ? 0 : 1;
}
