#pragma once

#include "FakeServices.h"
#include "FeaturePage.h"
#include "Features.h"
#include "GraphologyModule.h"
#include "GraphologyWizardWindow.h"
#include "MainWindow.h"
#include "SamplePictures.h"
#include "SubjectDetailsWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <memory>

// The real main window with fake services, its graphology test made with
// tables of the test's own, and ways to drive the two windows by the names
// of their controls.
//
// The steps that can fail say why on the test log and return false, which
// the compiler makes the caller look at: QVERIFY(f.openWizard()) ends the
// test there, instead of a failure inside the helper that the test would run
// on past.
class GraphologyFixture
{
public:
    // Pictures from the folder; an empty one leaves the boxes empty.
    // Interpretations as given, by default those the program carries.
    explicit GraphologyFixture(const QString& pictureFolder = QStringLiteral(":/pictures"),
        const QByteArray& interpretations = interpretationsResource())
        : tables(interpretations)
        , pictures(std::make_shared<SamplePictures>(pictureFolder))
        , window(fake.services)
    {
        window.setTestFactory(TestKind::Graphology, [this](Shell& shell) {
            return new SubjectDetailsWindow(shell, GraphologyContext { &tables, pictures });
        });
        window.resize(1280, 1000);
        window.show();
    }

    SubjectDetailsWindow* details() const { return window.testWindow<SubjectDetailsWindow>(); }
    GraphologyWizardWindow* wizard() const { return window.testWindow<GraphologyWizardWindow>(); }

    template<class T> static T* control(QWidget* in, const QString& name)
    {
        T* found = in ? in->findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    // A click on a control that is shown; control() has named a missing one.
    [[nodiscard]] static bool click(QWidget* widget)
    {
        if (!widget)
            return false;
        if (!widget->isVisible()) {
            qWarning("cannot click %s: not shown", qPrintable(widget->objectName()));
            return false;
        }
        QTest::mouseClick(widget, Qt::LeftButton);
        return true;
    }

    [[nodiscard]] bool fillNames(const QString& first, const QString& last)
    {
        auto* firstName = control<QLineEdit>(details(), QStringLiteral("txtFirstName"));
        auto* lastName = control<QLineEdit>(details(), QStringLiteral("txtLastName"));
        if (!firstName || !lastName)
            return false;
        firstName->setText(first);
        lastName->setText(last);
        return true;
    }

    // From the launcher to the wizard's first page.
    [[nodiscard]] bool openWizard()
    {
        window.launchTest(TestKind::Graphology);
        if (!fillNames(QStringLiteral("Ann"), QStringLiteral("Smith"))
            || !click(control<QAbstractButton>(details(), QStringLiteral("cmdGoToGraphology"))))
            return false;
        if (!wizard())
            qWarning("the wizard did not open");
        return wizard() != nullptr;
    }

    QAbstractButton* option(int feature, int index) const
    {
        return control<QAbstractButton>(
            wizard(), QStringLiteral("%1(%2)").arg(Features::optionControlName(feature)).arg(index));
    }
    QAbstractButton* next(int feature) const
    {
        return control<QAbstractButton>(
            wizard(), QStringLiteral("cmd%1Next").arg(QLatin1String(Features::at(feature).page)));
    }
    QAbstractButton* back(int feature) const
    {
        return control<QAbstractButton>(
            wizard(), QStringLiteral("cmd%1Back").arg(QLatin1String(Features::at(feature).page)));
    }

    // Picks the given options of the current step, in the given order, and
    // confirms the step.
    [[nodiscard]] bool choose(const QList<int>& options)
    {
        if (!wizard()) {
            qWarning("the wizard is not open");
            return false;
        }
        const int step = wizard()->currentStep();
        for (int index : options) {
            if (!click(option(step, index)))
                return false;
        }
        return click(next(step));
    }

    FakeServices fake;
    GraphologyModule tables;
    std::shared_ptr<SamplePictures> pictures;
    MainWindow window;
};
