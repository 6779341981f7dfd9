#if __has_feature(address_sanitizer)

// Libraries stay loaded, so that a leak in the graphics driver can be told from one of ours.
extern "C" int dlclose(void*) { return 0; }

#endif
