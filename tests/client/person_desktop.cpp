/*
 * Starts child processes and drives the game from outside: the Xvfb server comes first, then a
 * window manager if wanted, then the game, each client given the server's display name. Input goes
 * out as separate xdotool runs aimed at the window id found at start, and progress is read back by
 * polling the game's log file. PersonGame and WindowManager keep no hold on the XServer they are
 * given, so that object has to outlive them. Button positions come from a headless game run once
 * inside the test process and kept for later lookups.
 */
#include "person_desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "headless/child_process.h"
#include "headless/headless_game.h"
// Last: its macros (None, Status, ...) would rename the engine's names.
#include <X11/Xlib.h>

namespace persontest {

namespace {

using Clock = std::chrono::steady_clock;

// Builds the null-terminated pointer array that argv and envp need. The pointers lead into the
// given strings, so those must stay alive and unchanged while the result is in use.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Searches PATH for `program` and returns without waiting for it. A negative `out` leaves the
// child with the test's own standard output and error.
pid_t Spawn(const std::string& program, std::vector<std::string> args,
            const std::vector<std::string>& environment, int out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, 1);
        posix_spawn_file_actions_adddup2(&actions, out, 2);
    }
    // By convention argv[0] is the program's name; `args` is taken by value so that it can be put
    // in front here.
    args.insert(args.begin(), program);
    // Given variables replace what the test process holds (another test may have set the same
    // name, SDL_VIDEODRIVER among them).
    std::vector<std::string> env = inkfront::headless::ChildEnvironment(environment);
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message is made from that and not from
    // errno.
    if (failed) throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
    return pid;
}

// Ends a child and reaps it, so that no zombie stays behind. SIGTERM gets about 2 s to work (100
// polls of 20 ms) before SIGKILL, which cannot be ignored, makes the last waitpid certain to
// return.
void Stop(pid_t pid) {
    // kill() with -1 would signal every process the user may signal, and with 0 the test's own
    // group, so an unset pid must stop here.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

BackgroundProcess::BackgroundProcess(const std::filesystem::path& program,
                                     const std::vector<std::string>& args,
                                     const std::vector<std::string>& environment,
                                     const std::filesystem::path& log) {
    // The log starts empty for each process, so counts of its lines begin at zero. The child gets
    // copies of this descriptor as 1 and 2; close-on-exec keeps the original from passing to it as
    // well.
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) throw std::runtime_error("cannot write " + log.string());
    try {
        _pid = Spawn(program.string(), args, environment, out);
    } catch (...) {
        ::close(out);
        throw;
    }
    ::close(out);
}

BackgroundProcess::~BackgroundProcess() {
    // Once Wait has reaped the child its pid may belong to another process, so only a child with
    // no recorded exit is signalled.
    if (!_exit) Stop(_pid);
}

// Polls every 20 ms and keeps the result in `_exit`: a child can be reaped only once, so later
// calls answer from there at once. The child is looked at before the deadline is, so 0 seconds
// still makes one check.
std::optional<int> BackgroundProcess::Wait(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!_exit) {
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            // An exit with code 3 gives 3; an end by SIGKILL (9) gives 137, as a shell reports it.
            _exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (Clock::now() > end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return _exit;
}

XServer::XServer(int width, int height) {
    // Xvfb picks a free display itself and writes its number on the descriptor given.
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // Width, height and colour depth as Xvfb wants them: 740 by 1060 gives "740x1060x24".
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // The write end of the pipe is left without close-on-exec, so it has the same number in
        // Xvfb as here and can be named on its command line.
        _pid = Spawn(
            "Xvfb",
            {"-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {},
            devNull);
        ::close(devNull);
    } catch (...) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw;
    }
    ::close(fds[1]);
    // Reading ends at the newline or at end of file. The latter comes only because the test's own
    // write end is closed by now; otherwise an Xvfb that died early would leave this read waiting
    // forever.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) {
        // A constructor that throws gets no destructor call, so the server has to be stopped by
        // hand here and in the wait below.
        Stop(_pid);
        throw std::runtime_error("Xvfb did not start");
    }
    // "99" read from the pipe becomes ":99", the form DISPLAY takes.
    _display = ":" + number;
    // The game must find the server taking clients: on a busy machine a client's first connection
    // can come before the new server answers, so wait for one here, with a clear failure.
    const auto end = Clock::now() + std::chrono::seconds(20);
    for (;;) {
        if (Display* x = XOpenDisplay(_display.c_str())) {
            XCloseDisplay(x);
            break;
        }
        if (Clock::now() > end) {
            Stop(_pid);
            throw std::runtime_error("Xvfb " + _display + " took no client within 20 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

XServer::~XServer() {
    Stop(_pid);
}

namespace {

/// An X connection for one question, closed at the end of scope.
struct XConnection {
    // When this throws the destructor does not run, so XCloseDisplay never gets a null display.
    explicit XConnection(const std::string& display) : x(XOpenDisplay(display.c_str())) {
        if (!x) throw std::runtime_error("cannot open the display " + display);
    }
    ~XConnection() { XCloseDisplay(x); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    Display* x;
};

}  // namespace

WindowManager::WindowManager(const XServer& server, const std::filesystem::path& log) {
    // Xvfb has the "fixed" font only; evilwm would ask for another.
    _process.emplace("evilwm", std::vector<std::string>{"-fn", "fixed"},
                     std::vector<std::string>{"DISPLAY=" + server.display()}, log);
    XConnection connection(server.display());
    // A manager following the EWMH convention sets this property on the root window once it is in
    // charge. False makes the atom when nobody has yet; with True, asking before the manager had
    // started would give no atom to look for.
    const Atom check = XInternAtom(connection.x, "_NET_SUPPORTING_WM_CHECK", False);
    const auto end = Clock::now() + std::chrono::seconds(10);
    for (;;) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(connection.x, DefaultRootWindow(connection.x), check, 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &after, &data);
        // Xlib allocates the data on each round that finds the property, and the caller has to
        // free it.
        if (data) XFree(data);
        if (count > 0) return;
        // Wait is both the pause between rounds and the check for an early end: it holds a value,
        // even for exit code 0, as soon as the manager is gone. On the throw `_process` is already
        // a complete member, so its destructor ends the manager.
        if (Clock::now() > end || _process->Wait(0.05))
            throw std::runtime_error("the window manager did not start (is evilwm installed?)");
    }
}

// With width 0 the given height is ignored too, and the 540x960 defaults stand in for the
// arithmetic in WindowPoint.
PersonGame::PersonGame(const XServer& server, const std::filesystem::path& dataDir,
                       const std::vector<std::string>& args, int width, int height)
    : _display(server.display()),
      _width(width ? width : kWidth),
      _height(width ? height : kHeight),
      _log(dataDir / "game.log") {
    std::vector<std::string> all = {"play", "--data-dir", dataDir.string()};
    if (width)
        all.insert(all.end(), {"--window", std::to_string(width) + "x" + std::to_string(height)});
    all.insert(all.end(), args.begin(), args.end());
    _game.emplace(INKFRONT_PROGRAM, all,
                  std::vector<std::string>{"DISPLAY=" + _display, "SDL_VIDEODRIVER=x11",
                                           "SDL_AUDIODRIVER=dummy"},
                  _log);
    // Each round waits up to 0.1 s on the game, so one that ends at once is reported with its log
    // and not after the full 30 s.
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (_window.empty()) {
        if (Clock::now() > end || _game->Wait(0.1))
            throw std::runtime_error("no game window showed:\n" + log());
        try {
            // xdotool's search fails while no window matches, which Xdo turns into the exception
            // swallowed below; the loop then tries again. The anchors demand the whole title, and
            // only the first id printed is kept.
            std::istringstream ids(Xdo({"search", "--name", "^Inkfront$"}));
            ids >> _window;
        } catch (const std::runtime_error&) {
        }
    }
}

// Runs one xdotool command to its end and returns its output. `args` must not be empty, since its
// first entry names the command in the error.
std::string PersonGame::Xdo(const std::vector<std::string>& args) const {
    inkfront::headless::ChildOptions options;
    options.environment = {"DISPLAY=" + _display};
    auto result = inkfront::headless::RunChild("/usr/bin/xdotool", args, options);
    if (result.exitCode != 0) throw std::runtime_error("xdotool " + args.front() + " failed");
    return result.out;
}

std::vector<std::string> PersonGame::WindowPoint(engine::Vector2 at) const {
    // The window's pixels count from the top left; xdotool moves within the window.
    const float scale = static_cast<float>(_width) / kWidth;
    // The y axis is turned over after scaling. In a 1080x1920 window the scale is 2, so (270, 100)
    // becomes x 540 and y 1920 - 200 = 1720. The one scale, taken from the width, serves both
    // axes, hence the need for a window of the same shape.
    return {"--window", _window, std::to_string(static_cast<int>(std::lround(at.x * scale))),
            std::to_string(_height - static_cast<int>(std::lround(at.y * scale)))};
}

void PersonGame::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void PersonGame::MoveTo(engine::Vector2 at) {
    std::vector<std::string> args = {"mousemove"};
    for (auto& a : WindowPoint(at)) args.push_back(a);
    Xdo(args);
}

void PersonGame::Click(engine::Vector2 at) {
    MoveTo(at);
    Xdo({"click", "1"});
}

void PersonGame::Stroke(engine::Vector2 from, engine::Vector2 to, int steps) {
    MoveTo(from);
    Xdo({"mousedown", "1"});
    // Counting from 1 to `steps` makes the last fraction exactly 1, so the stroke ends on `to`;
    // with 20 steps, step 5 stands a quarter of the way.
    for (int i = 1; i <= steps; ++i) {
        Sleep(1.0 / 60.0);
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    // Two frames' time at 60 per second lets the game see the pointer at the end point before the
    // release.
    Sleep(1.0 / 30.0);
    Xdo({"mouseup", "1"});
}

inkfront::client::Image PersonGame::Screenshot() {
    constexpr const char* kSaved = "screenshot saved: ";
    // The count from before the key press tells the new screenshot's line from those of earlier
    // ones. The wait is at most 200 rounds of 0.05 s, about 10 s.
    const int before = LogCount(kSaved);
    Key("F12");
    for (int wait = 0; wait < 200 && LogCount(kSaved) == before; ++wait) Sleep(0.05);
    const std::string all = log();
    const size_t at = all.rfind(kSaved);
    if (LogCount(kSaved) == before || at == std::string::npos)
        throw std::runtime_error("no screenshot saved:\n" + all);
    const size_t from = at + std::strlen(kSaved);
    // The last such line is the newest; what follows the marker up to the line's end is the file's
    // path.
    return inkfront::client::LoadPng(all.substr(from, all.find('\n', from) - from));
}

void PersonGame::Key(const std::string& name) {
    // The key press names no window and goes to whichever has the focus, so the focus must have
    // arrived first; --sync waits for that.
    Xdo({"windowfocus", "--sync", _window});
    Xdo({"key", name});
}

void PersonGame::CloseWindow() {
    // What a window manager sends when its close button is pressed.
    XConnection connection(_display);
    Display* x = connection.x;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(std::stoul(_window));
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    // Format 32 means the data is read as longs, which is why `l` is filled in: the protocol's
    // atom first, then the time.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server hands the event to the client that created the window,
    // here the game.
    XSendEvent(x, event.xclient.window, False, NoEventMask, &event);
    XFlush(x);
}

WindowGeometry PersonGame::Geometry() const {
    XConnection connection(_display);
    const auto window = static_cast<Window>(std::stoul(_window));
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection.x, window, &attributes))
        throw std::runtime_error("the game's window is gone");
    int x = 0, y = 0;
    Window child = 0;
    // The attributes' own x and y count from the parent, which may be a frame the window manager
    // put around the window. Translating the inside's corner (0, 0) to the root gives its place on
    // the screen.
    XTranslateCoordinates(connection.x, window, DefaultRootWindow(connection.x), 0, 0, &x, &y,
                          &child);
    return {x, y, attributes.width, attributes.height};
}

void PersonGame::Place(const WindowGeometry& to) {
    Xdo({"windowsize", _window, std::to_string(to.width), std::to_string(to.height)});
    Xdo({"windowmove", _window, std::to_string(to.x), std::to_string(to.y)});
    // Running out of time is no error here: a caller that depends on the exact place has to
    // compare Geometry() itself.
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (Geometry() != to && Clock::now() < end) Sleep(0.05);
}

// Returns the geometry even when nothing changed in time, so the caller tells the two apart by
// comparing with `from`.
WindowGeometry PersonGame::WaitForChange(const WindowGeometry& from, double seconds) const {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    WindowGeometry now = Geometry();
    while (now == from && Clock::now() < end) {
        Sleep(0.05);
        now = Geometry();
    }
    // A window manager may move and size it in steps: let it settle.
    Sleep(0.3);
    return Geometry();
}

void PersonGame::PressPlay(engine::Vector2 play, double heldSeconds) {
    if (!WaitForLog("Remote data loaded", 30))
        throw std::runtime_error("the configuration did not load:\n" + log());
    Sleep(1.0);
    constexpr const char* kPlayBegins = "change Global State to Play";
    // Counted before the first click, so that a second call in the same run waits for a new start
    // of play and is not satisfied by the earlier one.
    const int before = LogCount(kPlayBegins);
    for (int attempt = 0; attempt < 20; ++attempt) {
        MoveTo(play);
        Xdo({"mousedown", "1"});
        Sleep(heldSeconds);
        Xdo({"mouseup", "1"});
        // Each click gets about 0.7 s (14 rounds of 0.05 s) to show in the log before the next, up
        // to 20 clicks.
        for (int wait = 0; wait < 14; ++wait) {
            if (LogCount(kPlayBegins) > before) return;
            Sleep(0.05);
        }
    }
    throw std::runtime_error("clicking PLAY did not start play:\n" + log());
}

std::optional<int> PersonGame::WaitForExit(double seconds) {
    return _game->Wait(seconds);
}

// Reads the whole file anew on each call, since the game is still adding to it; a file that cannot
// be opened gives an empty string.
std::string PersonGame::log() const {
    std::ifstream in(_log);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int PersonGame::LogCount(const std::string& text) const {
    int count = 0;
    const std::string all = log();
    // The search goes on one character past each hit, so a line that holds the text twice adds
    // two.
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
}

bool PersonGame::LogHas(const std::string& text) const {
    return log().find(text) != std::string::npos;
}

bool PersonGame::WaitForLog(const std::string& text, double seconds) const {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // The log is looked at before the clock, so text already there is found even with 0 seconds.
    while (!LogHas(text)) {
        if (Clock::now() > end) return false;
        Sleep(0.05);
    }
    return true;
}

namespace {

struct Layout {
    std::map<std::string, engine::Vector2> points;
    std::map<std::string, engine::Rect> frames;
};

/// The object named `name`, active or not (depth first from the roots).
const engine::SceneObject* FindAny(const engine::Engine& eng, const std::string& name) {
    // An explicit stack takes the place of recursion. The entry pushed last is taken first, so
    // among objects of the same name one under a later root or sibling is met before one under an
    // earlier.
    std::vector<const engine::Transform*> open;
    for (const auto* root : eng.rootObjects()) open.push_back(root->transform());
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject()->name() == name) return t->gameObject();
        for (const engine::Transform* child : t->children()) open.push_back(child);
    }
    throw std::runtime_error("no object named " + name);
}

const Layout& LayoutAt540x960() {
    // Booting a game is slow, so the layout is worked out on the first call and kept until the
    // program ends; if that throws, the next call tries again.
    static const Layout layout = [] {
        Layout out;
        auto& found = out.points;
        inkfront::headless::HeadlessGame game;
        // The size is set before the boot so that the positions come out for 540x960, the pixels
        // WindowPoint scales from.
        game.engine().GetSystem<engine::ScreenSystem>().SetResolution(PersonGame::kWidth,
                                                                      PersonGame::kHeight);
        game.Boot();
        auto& events = game.engine().GetSystem<engine::EventSystem>();
        // The order follows the screens: the play button is asked for before play begins, the play
        // screen's buttons after it, and the close button once the options have been opened and
        // two ticks have passed.
        found["PlayButton"] = events.ScreenPointOf("PlayButton");
        game.PressPlay();
        for (const char* button :
             {"GenerateInfantryButton", "GenerateArcherButton", "GenerateCavalryButton",
              "GenerateCanonButton", "GenerateBurningButton", "OptionsButton"}) {
            found[button] = events.ScreenPointOf(button);
            if (auto* frame = game.engine().Find(button)->transform()->Find("Frame"))
                out.frames[button] = engine::ScreenRectOf(frame->gameObject());
        }
        engine::EventSystem::ClickByName(game.engine(), "OptionsButton");
        game.Tick(2);
        found["OptionsCloseButton"] = events.ScreenPointOf("OptionsCloseButton");
        // The dialogs' and result screens' buttons stand where they are laid out while hidden.
        for (const char* button :
             {"ConsentAgree0", "ConsentManage0", "ConsentNext1", "ConsentAnalyticsToggle",
              "ConsentSave2", "ConsentAgree3", "ReviewCancel", "SuccessButton", "RetryButton"})
            found[button] = engine::ScreenRectOf(FindAny(game.engine(), button)).center();
        return out;
    }();
    return layout;
}

}  // namespace

engine::Vector2 ButtonPoint(const std::string& name) {
    // A name that is not in the layout throws std::out_of_range; a new button has to be added to
    // the lists above first.
    return LayoutAt540x960().points.at(name);
}

engine::Rect ButtonFrame(const std::string& name) {
    return LayoutAt540x960().frames.at(name);
}

// A failing replay is not thrown, unlike a failing xdotool run: the exit code goes back to the
// test together with the output.
std::pair<int, std::string> VerifyHeadless(const std::filesystem::path& replay) {
    inkfront::headless::ChildOptions options;
    options.collectErrors = true;
    auto result =
        inkfront::headless::RunChild(INKFRONT_PROGRAM, {"replay", replay.string()}, options);
    return {result.exitCode, result.out};
}

}  // namespace persontest
