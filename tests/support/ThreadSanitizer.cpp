#ifdef __SANITIZE_THREAD__

/// These libraries are built without the sanitizer, which therefore can't see how their own threads synchronise.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n"
           "race:libpulsecommon\n";
}

#endif
