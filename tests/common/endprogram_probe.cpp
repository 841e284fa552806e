// A program that asks to end and then never gets through its teardown, as Qt's sound output
// can do when a cue has just started. Run by test_endprogram.cpp, which times its end.
// "loop": ends from a handler in the event loop; "load": before the loop, as a program whose
// first window's load step ends it.
#include "common/qtplatform.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

struct StuckTeardown {
    ~StuckTeardown()
    {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    static StuckTeardown stuckAtExit;  // destroyed by std::exit
    QApplication app(argc, argv);
    suite::QtProgramControl program;
    QWidget window;
    window.show();
    if (argc > 1 && std::strcmp(argv[1], "load") == 0) program.EndProgram();
    QTimer::singleShot(0, &window, [&program] { program.EndProgram(); });
    QApplication::exec();
    StuckTeardown stuck;  // destroyed on the way out of main
    return 0;
}
