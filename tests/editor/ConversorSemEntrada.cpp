// A library that loads but has no recognition entry point.
extern "C" int InitConverter32(void*, const char*) { return 0; }
extern "C" int ForeignToRtf32() { return 0; }
