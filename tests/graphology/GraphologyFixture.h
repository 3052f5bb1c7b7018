#pragma once

#include "FakeServices.h"
#include "FeaturePage.h"
#include "Features.h"
#include "GraphologyWizard.h"
#include "MainWindow.h"
#include "SamplePictures.h"
#include "SubjectDetailsWindow.h"
#include "modGraphology.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <memory>

// The real main window with fake services, its graphology test made with
// tables of the test's own, and ways to drive the two windows by the names
// of their controls.
class GraphologyFixture
{
public:
    // Pictures from the folder; an empty one leaves the boxes empty.
    explicit GraphologyFixture(const QString& pictureFolder = QStringLiteral(":/pictures"))
        : pictures(std::make_shared<SamplePictures>(pictureFolder))
        , window(fake.services)
    {
        window.setTestFactory(TestKind::Graphology, [this](Shell& shell) {
            return new SubjectDetailsWindow(shell, GraphologyContext { &tables, pictures });
        });
        window.resize(1280, 1000);
        window.show();
    }

    SubjectDetailsWindow* details() const
    {
        return qobject_cast<SubjectDetailsWindow*>(window.testWindow(QStringLiteral("frmMainGraphology")));
    }
    GraphologyWizard* wizard() const
    {
        return qobject_cast<GraphologyWizard*>(window.testWindow(QStringLiteral("frmGraphology")));
    }

    template<class T> static T* control(QWidget* in, const QString& name)
    {
        T* found = in ? in->findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    static void click(QWidget* widget)
    {
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    void fillNames(const QString& first, const QString& last)
    {
        control<QLineEdit>(details(), QStringLiteral("txtFirstName"))->setText(first);
        control<QLineEdit>(details(), QStringLiteral("txtLastName"))->setText(last);
    }

    // From the launcher to the wizard's first page.
    void openWizard()
    {
        window.LaunchTest(TestKind::Graphology);
        QVERIFY(details());
        fillNames(QStringLiteral("Ann"), QStringLiteral("Smith"));
        click(control<QAbstractButton>(details(), QStringLiteral("cmdGoToGraphology")));
        QVERIFY(wizard());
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
    void choose(const QList<int>& options)
    {
        const int step = wizard()->currentStep();
        for (int index : options)
            click(option(step, index));
        click(next(step));
    }

    FakeServices fake;
    modGraphology tables;
    std::shared_ptr<SamplePictures> pictures;
    MainWindow window;
};
