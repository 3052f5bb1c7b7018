#pragma once

#include <memory>

class modGraphology;
class SamplePictures;

// What the graphology windows share besides the shell: the test's tables
// and the sample pictures, both of which outlive the windows.
struct GraphologyContext
{
    modGraphology* tables = nullptr;
    std::shared_ptr<SamplePictures> pictures;
};
