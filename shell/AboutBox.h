#pragma once

#include <QDialog>

struct Services;

// "frmAbout": names the suite, says what it holds, and links to the forum
// and the branding offer. Modal over the window whose menu opened it.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(const Services& services, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
