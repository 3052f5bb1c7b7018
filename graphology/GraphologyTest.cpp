#include "GraphologyTest.h"

#include "GraphologyModule.h"
#include "SamplePictures.h"
#include "SubjectDetailsWindow.h"

#include <QCoreApplication>

namespace {

// The pictures once drawn stay for the run of the program; they are let go
// while the application object still exists, as pixmaps must be.
std::shared_ptr<SamplePictures> programPictures()
{
    static std::shared_ptr<SamplePictures> pictures = [] {
        qAddPostRoutine([] { programPictures()->clear(); });
        return std::make_shared<SamplePictures>();
    }();
    return pictures;
}

} // namespace

TestWindow* createGraphologyTest(Shell& shell)
{
    return new SubjectDetailsWindow(
        shell, GraphologyContext { &GraphologyModule::program(), programPictures() });
}
