#include "FakeServices.h"

double SequenceRandom::next()
{
    if (values.isEmpty())
        return 0.0;
    const double value = values.at(position % values.size());
    ++position;
    return value;
}

FakeServices::FakeServices()
{
    services.openUrl = [this](const QUrl& url) {
        openedUrls.append(url);
        return true;
    };
    services.random = random;
    services.today = [this] { return today; };
    services.message = [this](const MessageRequest& request) {
        messages.append(request);
        return answers.isEmpty() ? request.defaultButton : answers.takeFirst();
    };
    services.saveFileName = [this](const SaveDialogRequest& request) {
        saveRequests.append(request);
        return saveAnswer;
    };
    services.makeTicker = [this](QObject* parent) {
        auto* ticker = new ManualTicker(parent);
        tickers.append(ticker);
        return ticker;
    };
    services.settingsFile = scratch.filePath(QStringLiteral("vell.conf"));
}
