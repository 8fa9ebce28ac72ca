// Linked into the binaries that open SDL windows: no leak check there. SDL's video start-up keeps
// process-lifetime allocations in libraries it loads itself (libdbus's connection buffers; a one-time
// initialisation reached through pthread_once from a module unloaded again before exit, so its frames show
// no name that a suppression could match). None of our code is on those stacks, and the sanitizer build
// still checks every memory access in these binaries.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
