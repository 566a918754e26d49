// Keeps the leak sanitizer's reports to this program's own memory.
#if __has_feature(address_sanitizer)

// Graphics drivers keep memory in globals, which would look leaked once the driver is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL leaves the desktop's message bus running when it quits.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
