#pragma once

// The backend in a browser page (platform/sdl/browser/), on the WebAssembly builds of SDL2 and
// its libraries: the desktop's renderer, text and sound on the page's canvas, with the browser
// owning the loop (browser_app.cpp).
//
// Implemented:
//  [x] One pass of the window loop per display frame; nothing sleeps and nothing runs on
//      another thread. The app is made once the stored progress has been read.
//  [x] Assets as packs per room and pixel density, fetched in the background (pack_loader.h),
//      their pictures decoded by the browser (browser_pictures.h).
//  [x] The documents folder kept in the browser's IndexedDB, merged with what another tab
//      stored (browser_storage.h).
//  [x] The network through the browser's fetch (platform/net/browser/), linked in.
//  [x] The app's own cut of its font in the page; under node the system's (font_locator.cpp).
//  [x] The script driver under node: the same program on the real file system.
//  [ ] Full screen and the window's size: the page lays out its canvas.

// What the page's scripts call, through Module.lumavocDump and Module.lumavocSetHidden, which
// runWindowed sets up once the page's app is made; `page` is that app.
extern "C" {
// The engine's state as one line of the script driver's dump, for the page's tests; valid
// until the next call.
const char* lumavoc_dump(void* page);
// The page hidden or shown: hidden, the music and every sound wait and the progress is saved.
void lumavoc_set_hidden(void* page, int hidden);
}
