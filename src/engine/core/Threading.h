#pragma once

namespace engine {

// A browser build without worker support cannot start a std::thread: the parts that work in
// the background do that work on the game's own thread there instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace engine
