// The graphics driver keeps a few allocations in its globals. Were it unloaded, the leak checker would take them for
// leaks of unknown origin, and silencing those would silence our own as well.

#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
