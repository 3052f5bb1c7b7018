#pragma once

#include "RandomSource.h"
#include "Services.h"

#include <QList>
#include <QTemporaryDir>
#include <QUrl>

// A random source that returns a known sequence of draws, over and over.
class SequenceRandom : public RandomSource
{
public:
    void seedFromClock() override { ++seeds; }
    double next() override;

    QList<double> values { 0.0 };
    int position = 0;
    int seeds = 0;
};

// Services whose every outside effect is recorded instead of done: opened
// addresses, message boxes (answered from a queue), save dialogs (answered
// with saveAnswer and saveFormat), a settings file in a scratch folder and a fixed today.
class FakeServices
{
public:
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Services services;
    std::shared_ptr<SequenceRandom> random = std::make_shared<SequenceRandom>();
    QDate today { 2026, 12, 13 };

    QList<QUrl> openedUrls;
    QList<MessageRequest> messages;
    // Answers for the next message boxes; when empty, the default button.
    QList<QMessageBox::StandardButton> answers;
    QList<SaveDialogRequest> saveRequests;
    QString saveAnswer;
    SaveFormat saveFormat = SaveFormat::RichText;
    // The answer of open-file dialogs, which are recorded with saveRequests.
    QString openAnswer;

    QTemporaryDir scratch;
};
