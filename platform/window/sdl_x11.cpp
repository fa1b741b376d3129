// The X server's window manager through SDL's own Xlib (loaded at run time, no link): whether one runs, and bringing another program's window to the front.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/window/sdl.h"

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The few Xlib calls needed, from the library SDL itself loaded; the display of our window.
struct Xlib {
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using Root = Window (*)(Display*);
    using SendEvent = Status (*)(Display*, Window, Bool, long, XEvent*);
    using Flush = int (*)(Display*);
    InternAtom internAtom = nullptr;
    GetProperty getProperty = nullptr;
    Free release = nullptr;
    Root root = nullptr;
    SendEvent sendEvent = nullptr;
    Flush flush = nullptr;
    Display* display = nullptr;
};

// False where the window is no X window or Xlib is not to be had.
bool loadXlib(SDL_Window* window, Xlib* x) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    static void* lib = SDL_LoadObject("libX11.so.6");
    if (!lib) return false;
    x->internAtom = reinterpret_cast<Xlib::InternAtom>(SDL_LoadFunction(lib, "XInternAtom"));
    x->getProperty = reinterpret_cast<Xlib::GetProperty>(SDL_LoadFunction(lib, "XGetWindowProperty"));
    x->release = reinterpret_cast<Xlib::Free>(SDL_LoadFunction(lib, "XFree"));
    x->root = reinterpret_cast<Xlib::Root>(SDL_LoadFunction(lib, "XDefaultRootWindow"));
    x->sendEvent = reinterpret_cast<Xlib::SendEvent>(SDL_LoadFunction(lib, "XSendEvent"));
    x->flush = reinterpret_cast<Xlib::Flush>(SDL_LoadFunction(lib, "XFlush"));
    x->display = info.info.x11.display;
    return x->internAtom && x->getProperty && x->release && x->root && x->sendEvent && x->flush;
}

constexpr Atom WindowType = 33, CardinalType = 6;  // XA_WINDOW, XA_CARDINAL

}  // namespace
#endif

bool sdlWindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Xlib x;
    if (!loadXlib(window, &x)) return true;
    // A conforming window manager names its check window on the root (EWMH).
    const Atom check = x.internAtom(x.display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int got = x.getProperty(x.display, x.root(x.display), check, 0, 1, False, WindowType, &type, &format, &items,
                                  &after, &data);
    const bool runs = got == Success && data && items == 1;
    if (data) x.release(data);
    return runs;
#else
    (void)window;
    return true;
#endif
}

bool sdlRaiseWindowOf(SDL_Window* ours, long pid) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Xlib x;
    if (pid <= 0 || !loadXlib(ours, &x)) return false;
    // The window manager's list of the windows it manages; each SDL window names its process.
    const Atom clients = x.internAtom(x.display, "_NET_CLIENT_LIST", True);
    const Atom wmPid = x.internAtom(x.display, "_NET_WM_PID", True);
    const Atom activate = x.internAtom(x.display, "_NET_ACTIVE_WINDOW", True);
    if (clients == None || wmPid == None || activate == None) return false;
    const Window root = x.root(x.display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* list = nullptr;
    if (x.getProperty(x.display, root, clients, 0, 4096, False, WindowType, &type, &format, &count, &after, &list) !=
            Success ||
        !list)
        return false;
    Window found = None;
    const Window* windows = reinterpret_cast<const Window*>(list);
    for (unsigned long i = 0; i < count && found == None; ++i) {
        unsigned char* value = nullptr;
        unsigned long n = 0;
        if (x.getProperty(x.display, windows[i], wmPid, 0, 1, False, CardinalType, &type, &format, &n, &after, &value) ==
                Success &&
            value && n == 1 && static_cast<long>(*reinterpret_cast<const unsigned long*>(value)) == pid)
            found = windows[i];
        if (value) x.release(value);
    }
    x.release(list);
    if (found == None) return false;
    // Asked as a pager asks (source 2): the window manager brings it up even where it keeps
    // programs from taking the focus themselves.
    XEvent e;
    SDL_zero(e);
    e.xclient.type = ClientMessage;
    e.xclient.window = found;
    e.xclient.message_type = activate;
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = 0;  // CurrentTime
    const bool sent = x.sendEvent(x.display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e) != 0;
    x.flush(x.display);
    return sent;
#else
    (void)ours;
    (void)pid;
    return false;
#endif
}
