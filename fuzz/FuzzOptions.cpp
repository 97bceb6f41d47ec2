// Linked into every fuzz target: undefined behaviour is reported as a crash (the build keeps
// UBSan recoverable, which would only print it and let the run pass).
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
