/*
 * Points the service hooks at recorders on the fake. Each call is logged in a list and answered
 * from a field the test sets beforehand. The clock and the ticker factory instead move on or make
 * objects. The settings file and the result store live in the scratch folder, so each fake starts
 * from nothing.
 */
#include "FakeServices.h"

#include "ResultKeeping.h"

FakeServices::FakeServices()
{
    services.openUrl = [this](const QUrl& url) {
        openedUrls.append(url);
        return true;
    };
    services.random = random;
    services.today = [this] { return today; };
    // The clock moves on before it answers, so the first read gives 09:00:01 and no two reads give
    // the same time.
    services.now = [this] {
        now = now.addSecs(1);
        return now;
    };
    services.message = [this](const MessageRequest& request) {
        messages.append(request);
        // Queued answers are each used once, in order; once the queue is empty, the request's
        // default button answers.
        return answers.isEmpty() ? request.defaultButton : answers.takeFirst();
    };
    services.saveFileName = [this](const SaveDialogRequest& request) {
        saveRequests.append(request);
        return SaveChoice(saveAnswer, saveFormat);
    };
    services.makeTicker = [this](QObject* parent) {
        auto* ticker = new ManualTicker(parent);
        tickers.append(ticker);
        return ticker;
    };
    services.openFileName = [this](const SaveDialogRequest& request) {
        saveRequests.append(request);
        return openAnswer;
    };
    services.chooseLanguage = [this](QWidget*, const QString& current) {
        languageRequests.append(current);
        return languageAnswer;
    };
    services.settingsFile = scratch.filePath(QStringLiteral("vell.conf"));
    // Built after settingsFile is set, since the result store takes that path too.
    services.keeping = std::make_shared<ResultKeeping>(
        scratch.filePath(QStringLiteral("results.sqlite")), services.settingsFile);
}
