// Whether a window manager runs on the X server, asked through SDL's own Xlib (loaded at run time, no link).
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/window/sdl.h"

// Answers false only when X11 could be asked and showed no manager; whenever the question cannot
// be put, the answer is true.
bool sdlWindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // Loaded on the first call that gets here and kept for the run; a failed load is remembered
    // too and not tried again.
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
    // The True above asks for an existing atom only, so None means nobody on this server has ever
    // used the name.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom windowType = 33;  // XA_WINDOW
    const int got = getProperty(display, root(display), check, 0, 1, False, windowType, &type, &format, &items, &after,
                                &data);
    // Success alone is not enough: Xlib also returns it for an absent property or one of another
    // type, with no items.
    const bool runs = got == Success && data && items == 1;
    // Xlib allocated this buffer, so it goes back through XFree.
    if (data) release(data);
    return runs;
#else
    (void)window;
    return true;
#endif
}
