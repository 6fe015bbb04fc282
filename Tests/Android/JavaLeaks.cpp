// The Java VM, its libraries and the font libraries keep what they allocate for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\nleak:libfontconfig\nleak:libpango\nleak:"
           "libcairo\n";
}
