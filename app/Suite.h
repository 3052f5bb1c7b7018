#pragma once

#include "ColorTestModule.h"
#include "EnneagramModule.h"
#include "GraphologyModule.h"

#include <memory>

class MainWindow;
class ResultKeeping;
class SamplePictures;

// The working data of the three tests for the run of the program: the colour
// test's result texts, the enneagram tables and result, the graphology
// choice store and catalogue, and the handwriting pictures once drawn. main()
// makes one and hands it to the main window, which hands each test its part
// as it opens the test; a test of the windows makes its own.
class Suite
{
public:
    Suite();
    ~Suite();

    Suite(const Suite&) = delete;
    Suite& operator=(const Suite&) = delete;

    // Has the main window open each test with this suite's data. The suite
    // outlives the main window.
    void registerTests(MainWindow& main);
    // Tells the results window each test's name, how its report window shows
    // a kept report and how two of its results are compared.
    void registerKeeping(ResultKeeping& keeping);

    ColorTestModule color;
    EnneagramModule enneagram;
    GraphologyModule graphology;
    std::shared_ptr<SamplePictures> pictures;
};
