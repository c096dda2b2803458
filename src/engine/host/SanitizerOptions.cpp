#ifdef __SANITIZE_ADDRESS__

extern "C" {

/// Mesa keeps memory in globals of its driver. Were the driver unloaded, that memory would look leaked.
int dlclose(void* /*library*/) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

/// The leak checker guesses where each thread-local block of a loaded library begins. One that malloc happened to
/// place 16 bytes past a page boundary it takes for a block of the C library's own, and reads the allocator's header
/// in front of it as the block's bounds; the scan of that made-up range kills the checker at exit, after every test
/// has passed. The software rasteriser's thread-locals land there now and then. Left alone, the checker still reaches
/// those blocks through each thread's table of them, so it finds the same leaks without the guess.
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}

#endif
