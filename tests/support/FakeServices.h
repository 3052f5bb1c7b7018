#pragma once

#include "Draws.h"
#include "Services.h"
#include "Ticker.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

// A ticker that ticks only when fire() is called: a countdown runs through
// at once, and never while a test does not want it to.
class ManualTicker : public Ticker
{
    Q_OBJECT

public:
    using Ticker::Ticker;
    void start(int intervalMs) override
    {
        m_interval = intervalMs;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    // One tick, as the interval's end would give it; none while stopped.
    void fire()
    {
        if (m_active)
            emit tick();
    }

private:
    bool m_active = false;
};

// Services whose every outside effect is recorded instead of done: opened
// addresses, message boxes (answered from a queue), save dialogs (answered
// with saveAnswer and saveFormat), a settings file in a scratch folder, a
// fixed today, a clock that moves on a second each time it is read, and
// tickers that tick when told to.
class FakeServices
{
public:
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Services services;
    std::shared_ptr<SequenceRandom> random = std::make_shared<SequenceRandom>();
    QDate today { 2026, 12, 13 };
    // The time the clock gave last.
    QDateTime now { QDate(2026, 12, 13), QTime(9, 0), Qt::UTC };

    QList<QUrl> openedUrls;
    QList<MessageRequest> messages;
    // Answers for the next message boxes; when empty, the default button.
    QList<QMessageBox::StandardButton> answers;
    QList<SaveDialogRequest> saveRequests;
    QString saveAnswer;
    SaveFormat saveFormat = SaveFormat::RichText;
    // Every ticker made, while its owner lives.
    QList<QPointer<ManualTicker>> tickers;
    // The answer of open-file dialogs, which are recorded with saveRequests.
    QString openAnswer;
    // The answer of the language dialog, and the language in use each time
    // it was asked.
    QString languageAnswer;
    QStringList languageRequests;

    QTemporaryDir scratch;
};
