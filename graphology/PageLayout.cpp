#include "PageLayout.h"

#include "Features.h"

QRect PageLayout::pictureSlot(int index) const
{
    const int row = index / perRow;
    return { QPoint(columnLeft + (index % perRow) * columnPitch, pictureTop[row]), picture };
}

QRect PageLayout::optionSlot(int index) const
{
    const int row = index / perRow;
    return { columnLeft + (index % perRow) * columnPitch, optionTop[row], optionWidth, optionHeight[row] };
}

QRect pageFrame()
{
    return { 30, 240, 9725, 6600 };
}

QRect pageSignificance()
{
    return { 120, 240, 9525, 405 };
}

PageLayout pageLayout(int feature)
{
    PageLayout layout;
    if (Features::at(feature).tBar) {
        layout.frame = { 80, 700, 9550, 5800 };
        layout.significance = { 120, 240, 9310, 240 };
        layout.instruction = { 120, 480, 9310, 255 };
        layout.perRow = 4;
        layout.columnPitch = 2340;
        layout.pictureTop[0] = 840;
        layout.pictureTop[1] = 3360;
        layout.optionTop[0] = 2880;
        layout.optionTop[1] = 5355;
        // Wider than the picture, so that most captions take one line in the
        // short gap under the first row; a sub-page with one row gives its
        // captions the room below.
        layout.optionWidth = 2200;
        layout.optionHeight[0] = Features::optionCount(feature) > layout.perRow ? 465 : 1200;
        layout.optionHeight[1] = 435;
        layout.back = { 7200, 5250, 1000, 400 };
        layout.next = { 8355, 5250, 1000, 400 };
        return layout;
    }

    layout.frame = pageFrame();
    layout.significance = pageSignificance();
    layout.instruction = { 120, 720, 9525, 255 };
    layout.pictureTop[0] = 1080;
    layout.pictureTop[1] = 3840;
    layout.optionTop[0] = 3075;
    layout.optionTop[1] = 5835;
    // Up to three lines of caption fit between a row and the next.
    layout.optionHeight[0] = 720;
    layout.optionHeight[1] = 720;
    layout.back = { 7440, 5930, 1000, 400 };
    layout.next = { 8600, 5930, 1000, 400 };
    if (feature == Features::Count - 1) {
        layout.back = { 6960, 5930, 1000, 400 };
        layout.next = { 8115, 5930, 1400, 400 };
    } else if (Features::optionCount(feature) == 9) {
        // A second row of four reaches under the usual place of Back: the
        // two stand one above the other, Back first, as they read elsewhere.
        layout.back = { 8600, 5400, 1000, 400 };
        layout.next = { 8600, 5925, 1000, 400 };
    }
    return layout;
}
