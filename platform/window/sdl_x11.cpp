// The X server's window manager through SDL's own Xlib (loaded at run time, no link): whether one runs, and bringing another program's window to the front.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/window/sdl.h"

bool sdlWindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    static void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using Root = Window (*)(Display*);
    const auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(x11, "XInternAtom"));
    const auto getProperty = reinterpret_cast<GetProperty>(SDL_LoadFunction(x11, "XGetWindowProperty"));
    const auto release = reinterpret_cast<Free>(SDL_LoadFunction(x11, "XFree"));
    const auto root = reinterpret_cast<Root>(SDL_LoadFunction(x11, "XDefaultRootWindow"));
    if (!internAtom || !getProperty || !release || !root) return true;
    Display* display = info.info.x11.display;
    // A conforming window manager names its check window on the root (EWMH).
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom windowType = 33;  // XA_WINDOW
    const int got = getProperty(display, root(display), check, 0, 1, False, windowType, &type, &format, &items, &after,
                                &data);
    const bool runs = got == Success && data && items == 1;
    if (data) release(data);
    return runs;
#else
    (void)window;
    return true;
#endif
}

bool sdlRaiseWindowOf(SDL_Window* ours, long pid) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!ours || pid <= 0 || !SDL_GetWindowWMInfo(ours, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    static void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using Root = Window (*)(Display*);
    using SendEvent = Status (*)(Display*, Window, Bool, long, XEvent*);
    using Flush = int (*)(Display*);
    const auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(x11, "XInternAtom"));
    const auto getProperty = reinterpret_cast<GetProperty>(SDL_LoadFunction(x11, "XGetWindowProperty"));
    const auto release = reinterpret_cast<Free>(SDL_LoadFunction(x11, "XFree"));
    const auto root = reinterpret_cast<Root>(SDL_LoadFunction(x11, "XDefaultRootWindow"));
    const auto sendEvent = reinterpret_cast<SendEvent>(SDL_LoadFunction(x11, "XSendEvent"));
    const auto flush = reinterpret_cast<Flush>(SDL_LoadFunction(x11, "XFlush"));
    if (!internAtom || !getProperty || !release || !root || !sendEvent || !flush) return false;
    Display* display = info.info.x11.display;
    // The window manager's list of the windows it manages; each SDL window names its process.
    const Atom clients = internAtom(display, "_NET_CLIENT_LIST", True);
    const Atom wmPid = internAtom(display, "_NET_WM_PID", True);
    const Atom activate = internAtom(display, "_NET_ACTIVE_WINDOW", True);
    if (clients == None || wmPid == None || activate == None) return false;
    const Atom windowType = 33, cardinalType = 6;  // XA_WINDOW, XA_CARDINAL
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* list = nullptr;
    if (getProperty(display, root(display), clients, 0, 4096, False, windowType, &type, &format, &count, &after, &list) !=
            Success ||
        !list)
        return false;
    Window found = None;
    const Window* windows = reinterpret_cast<const Window*>(list);
    for (unsigned long i = 0; i < count && found == None; ++i) {
        unsigned char* value = nullptr;
        unsigned long n = 0;
        if (getProperty(display, windows[i], wmPid, 0, 1, False, cardinalType, &type, &format, &n, &after, &value) == Success &&
            value && n == 1 && static_cast<long>(*reinterpret_cast<const unsigned long*>(value)) == pid)
            found = windows[i];
        if (value) release(value);
    }
    release(list);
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
    const long mask = SubstructureRedirectMask | SubstructureNotifyMask;
    const bool sent = sendEvent(display, root(display), False, mask, &e) != 0;
    flush(display);
    return sent;
#else
    (void)ours;
    (void)pid;
    return false;
#endif
}
