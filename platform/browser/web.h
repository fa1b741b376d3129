// The browser backend (Emscripten), linked into the browser build only, never into the native one.
#pragma once

// main(): hands the browser backend to the platform, before platformStart, so that
// PlatformOptions.backend = BackendWeb can select it.
void webBackendInstall();
