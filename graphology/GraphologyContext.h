#pragma once

#include "GraphologyRun.h"

#include <QString>
#include <memory>

class GraphologyModule;
class SamplePictures;

// What the graphology windows share besides the shell: the test's tables
// and the sample pictures, both of which outlive the windows.
struct GraphologyContext
{

    GraphologyModule* tables = nullptr;
    std::shared_ptr<SamplePictures> pictures;
};
