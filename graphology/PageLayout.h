#pragma once

#include <QRect>

// Where the controls of a wizard page stand, in twips inside the page frame.
// A page of its own holds five option slots to a row; a t-bar sub-page,
// which stands inside the T-bar page, holds four.
struct PageLayout
{
    QRect frame;
    QRect significance;
    QRect instruction;
    int perRow = 5;
    int columnLeft = 120;
    int columnPitch = 1920;
    int pictureTop[2] = {};
    int optionTop[2] = {};
    QSize picture { 1800, 2000 };
    int optionWidth = 1800;
    int optionHeight[2] = {};
    QRect back;
    QRect next;

    QRect pictureSlot(int option) const;
    QRect optionSlot(int option) const;
};

// The layout of a feature's page: its own page, or a t-bar sub-page.
PageLayout pageLayout(int feature);

// The T-bar page and the result page stand where the feature pages do.
QRect pageFrame();
QRect pageSignificance();
