#pragma once

#include <string>
#include <vector>

namespace tv {

// The one owner of process-wide state. Every singleton registers how it is released when it is
// created, and every static that lives on between uses (a clock source, a shared record)
// registers how it is put back; releaseAll() releases the singletons in the reverse order of
// their creation, dropping what each of them autoreleased, then runs the resets. The application's
// shutdown and the test fixtures call it. Main thread only.
class ProcessState {
public:
    using Release = void (*)();

    // A singleton was just created. Registering a name again moves it to the end (it was
    // released and made anew), so each release runs once.
    static void created(const char* name, Release release);
    // A reset that runs on every releaseAll, after the singletons; registered once per name.
    static void addReset(const char* name, Release reset);
    static void releaseAll();

    // The names of the singletons created since the last releaseAll, oldest first.
    static std::vector<std::string> liveNames();
};

}  // namespace tv
