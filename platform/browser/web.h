// The browser backend (Emscripten), linked into the browser build only, never into the native one.
#pragma once

// Hands the browser backend to the platform, before platformStart, so that
// PlatformOptions.backend = BackendWeb can select it (main does so through
// platformInstallProgramBackend).
void webBackendInstall();
