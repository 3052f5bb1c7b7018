/*
 * Builds the modal "About These Tests" box and the note label that opens it. The box's rich text
 * comes from a JSON resource. text() picks the file for the language in use and falls back to the
 * English one when that file yields nothing. text(path) turns each section's heading and
 * paragraphs into escaped HTML. makeAboutTestsNote makes a label whose link asks the shell to show
 * the box.
 */
#include "AboutTests.h"

#include "Shell.h"
#include "Translation.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

AboutTestsBox::AboutTestsBox(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAboutTests"));
    setWindowTitle(tr("About These Tests"));
    setModal(true);
    setFixedSize(Twips::size(7200, 6000));

    auto* layout = new QVBoxLayout(this);
    auto* body = new QTextBrowser(this);
    body->setObjectName(QStringLiteral("txtAboutTests"));
    body->setAccessibleName(tr("About these tests"));
    // A link clicked in the text only emits a signal; the browser never navigates away from the
    // text it was given.
    body->setOpenLinks(false);
    body->setHtml(text());
    // Stretch 1 gives the text all the spare height, and the button row keeps its natural height.
    layout->addWidget(body, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK takes Enter even while the focus is in the text.
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Read from the top; the focus on the text lets the keys scroll it, and
    // Enter still presses OK.
    body->setFocus();
}

QString AboutTestsBox::text()
{
    const QString language = Translation::current();
    // English goes straight to the base resource, and every other language tries its own file
    // first.
    if (language != QLatin1String("en")) {
        const QString translated = text(QStringLiteral(":/i18n/%1/about/about_tests.json").arg(language));
        // Empty means the file was missing or unreadable, or one of its sections had no heading or
        // no paragraphs.
        if (!translated.isEmpty())
            return translated;
        qWarning(
            "About These Tests: no complete text in %s; the English one stands in", qPrintable(language));
    }
    // This text may itself be empty, and then the box shows nothing.
    return text(QStringLiteral(":/about/about_tests.json"));
}

QString AboutTestsBox::text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Invalid JSON or a missing "sections" key gives an empty array, so the result is empty, which
    // text() treats like a missing file.
    const QJsonArray sections
        = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("sections")).toArray();
    QString html;
    for (const QJsonValue section : sections) {
        const QJsonObject entry = section.toObject();
        const QString heading = entry.value(QLatin1String("heading")).toString();
        const QJsonArray paragraphs = entry.value(QLatin1String("paragraphs")).toArray();
        // A single incomplete section discards the whole text, so the box never shows part of one.
        if (heading.isEmpty() || paragraphs.isEmpty())
            return {};
        // Escaping makes markup in the JSON show as written, so "a < b" stays as it is.
        html += QStringLiteral("<h3>%1</h3>").arg(heading.toHtmlEscaped());
        for (const QJsonValue paragraph : paragraphs)
            html += QStringLiteral("<p>%1</p>").arg(paragraph.toString().toHtmlEscaped());
    }
    return html;
}

QLabel* makeAboutTestsNote(QWidget* parent, Shell& shell)
{
    // A free function has no tr(), so the context "AboutTests" is given explicitly.
    auto* note = new QLabel(QCoreApplication::translate("AboutTests",
                                "A prompt for self-reflection, not a diagnosis or a way to judge anyone; "
                                "nothing you enter leaves this computer. <a href=\"#about\">About these "
                                "tests</a>"),
        parent);
    note->setObjectName(QStringLiteral("lblAboutTests"));
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With TabFocus, Tab reaches the label, and the keyboard interaction flag lets Enter activate
    // the link.
    note->setFocusPolicy(Qt::TabFocus);
    // The connection uses parent as its context and holds the shell by reference, so the shell
    // must outlive parent. note->window() is read at click time, so the box is modal over whatever
    // window holds the note by then.
    QObject::connect(note, &QLabel::linkActivated, parent,
        [&shell, note](const QString&) { shell.showAboutTests(note->window()); });
    return note;
}
