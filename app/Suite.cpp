/*
 * Builds the three tests' working data once and wires it into the main window and the results
 * window. registerTests gives the main window one factory per test, each capturing this suite, and
 * registerKeeping hands each test's keeping its module. The graphology test and its keeping hold
 * the same shared pointer to the pictures.
 */
#include "Suite.h"

#include "ColorKeeping.h"
#include "ColorTest.h"
#include "EnneagramKeeping.h"
#include "EnneagramTest.h"
#include "GraphologyKeeping.h"
#include "GraphologyTest.h"
#include "MainWindow.h"
#include "SamplePictures.h"

Suite::Suite()
    : pictures(std::make_shared<SamplePictures>())
{ }

// The pictures are let go here, while the application object still exists,
// as pixmaps must be.
Suite::~Suite() = default;

void Suite::registerTests(MainWindow& main)
{
    main.setTestFactory(TestKind::Color, [this](Shell& shell) { return createColorTest(shell, color); });
    main.setTestFactory(
        TestKind::Enneagram, [this](Shell& shell) { return createEnneagramTest(shell, enneagram); });
    main.setTestFactory(TestKind::Graphology, [this](Shell& shell) {
        return createGraphologyTest(shell, GraphologyContext { &graphology, pictures });
    });
}

void Suite::registerKeeping(ResultKeeping& keeping)
{
    ColorKeeping::registerTest(keeping, color);
    EnneagramKeeping::registerTest(keeping, enneagram);
    GraphologyKeeping::registerTest(keeping, graphology, pictures);
}
