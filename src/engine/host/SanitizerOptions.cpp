#ifdef __SANITIZE_ADDRESS__

extern "C" {

/// Mesa keeps memory in globals of its driver. Were the driver unloaded, that memory would look leaked.
int dlclose(void* /*library*/) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}

#endif
