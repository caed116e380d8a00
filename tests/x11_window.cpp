// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a real top-level window on an X server the way a desktop would:
//   x11_window wait-mapped <title> <timeout ms>   prints ms until it is viewable
//   x11_window viewable-cost <title> <timeout ms> prints, read the moment it is
//                                                 viewable: ms until then, the
//                                                 owner's CPU µs (all threads)
//                                                 and its shared libraries
//   x11_window close <title> <timeout ms>         asks it to close (WM_DELETE_WINDOW)
//   x11_window size <title> <timeout ms>          prints its size as <width>x<height>
//   x11_window ping <title> <timeout ms>          asks whether it answers (_NET_WM_PING,
//                                                 which the window's thread answers) and
//                                                 prints ms until the answer
// Exit status 0 on success, 1 when no such window appeared in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

// A window property's bytes, when it has the type asked for, and the size of
// its items (8, 16 or 32; 32-bit items come as longs).
struct Property {
    std::string bytes;
    int format = 0;
    unsigned long count = 0;
};

Property propertyOf(Display* display, Window window, const char* name, Atom type, long length)
{
    Atom actual = 0;
    Property property;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, length, False, type, &actual,
                           &property.format, &property.count, &after, &data) == Success &&
        data) {
        const std::size_t itemSize = property.format == 32 ? sizeof(long) : std::size_t(property.format / 8);
        property.bytes.assign(reinterpret_cast<char*>(data), property.count * itemSize);
        XFree(data);
    }
    return property;
}

std::string titleOf(Display* display, Window window)
{
    return propertyOf(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 1024).bytes;
}

// Depth-first search for a viewable window whose title contains `title`.
Window find(Display* display, Window root, const std::string& title)
{
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            titleOf(display, children[i]).find(title) != std::string::npos)
            found = children[i];
        else
            found = find(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

// The process that owns `window`, by the id it gives itself (Qt sets it).
long pidOf(Display* display, Window window)
{
    const Property pid = propertyOf(display, window, "_NET_WM_PID", XA_CARDINAL, 1);
    if (pid.count != 1 || pid.format != 32)
        return 0;
    long value = 0;
    std::memcpy(&value, pid.bytes.data(), sizeof value);
    return value;
}

// The process's CPU time, all its threads together, those that have ended
// included, to the nanosecond: the kernel brings a running thread's count up
// to date when asked, which it does not for /proc's counts. Nothing is lost
// to the process's own 10 ms ticks either.
long long cpuMicroseconds(long pid)
{
    clockid_t clock{};
    timespec now{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &now) != 0)
        return -1;
    return (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

std::size_t sharedLibraries(long pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    return libraries.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: x11_window wait-mapped|viewable-cost|size|close|ping <title> <timeout ms>\n", stderr);
        return 2;
    }
    const std::string command = argv[1];
    const std::string title = argv[2];
    const auto timeout = std::chrono::milliseconds(std::stol(argv[3]));
    const auto start = std::chrono::steady_clock::now();

    Display* display = nullptr;
    while (!(display = XOpenDisplay(nullptr))) {
        if (std::chrono::steady_clock::now() - start > timeout)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Told of every window mapped on the screen, so that the search follows
    // the map at once rather than at the next poll.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    Window window = 0;
    while (!(window = find(display, DefaultRootWindow(display), title))) {
        if (std::chrono::steady_clock::now() - start > timeout) {
            XCloseDisplay(display);
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (!XPending(display))
            ::poll(&connection, 1, 2);
        while (XPending(display)) {
            XEvent ignored;
            XNextEvent(display, &ignored);
        }
    }
    if (command == "viewable-cost") {
        const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        const long pid = pidOf(display, window);
        if (pid <= 0) {
            std::fputs("the window names no process (_NET_WM_PID)\n", stderr);
            XCloseDisplay(display);
            return 1;
        }
        const long long cpu = cpuMicroseconds(pid);
        std::printf("%.1f %lld %zu\n", elapsed.count(), cpu, sharedLibraries(pid));
    } else if (command == "wait-mapped") {
        const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        std::printf("%.1f\n", elapsed.count());
    } else if (command == "size") {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        std::printf("%dx%d\n", attributes.width, attributes.height);
    } else if (command == "close") {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    } else if (command == "ping") {
        // The answer comes back to the root window, as a window manager
        // would receive it; there is none on the test's server.
        const Window root = DefaultRootWindow(display);
        const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
        XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
        const auto asked = std::chrono::steady_clock::now();
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping);
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = long(window);
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        for (;;) {
            while (XPending(display)) {
                XEvent reply;
                XNextEvent(display, &reply);
                if (reply.type == ClientMessage && Atom(reply.xclient.data.l[0]) == ping &&
                    Window(reply.xclient.data.l[2]) == window) {
                    const auto elapsed =
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked);
                    std::printf("%.1f\n", elapsed.count());
                    XCloseDisplay(display);
                    return 0;
                }
            }
            if (std::chrono::steady_clock::now() - asked > timeout) {
                XCloseDisplay(display);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else {
        XCloseDisplay(display);
        return 2;
    }
    XCloseDisplay(display);
    return 0;
}
