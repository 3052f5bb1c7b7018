/*
 * Builds a modal list with one row per entry of Languages::all(), showing each name and holding
 * its code apart from the text. The row whose code equals the current one starts selected. OK,
 * Cancel, or activating a row closes the dialog, and chosen() then reads the code from the current
 * row. Texts are set by retranslate(), which runs again on each language change. runLanguageDialog
 * hands the heap-made dialog to execOwned and turns the outcome into a code or an empty string.
 */
#include "LanguageDialog.h"

#include "Languages.h"
#include "OwnedDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The code sits under its own role, so a row can show a native name while chosen() still returns
// the code.
constexpr int CodeRole = Qt::UserRole;

} // namespace

LanguageDialog::LanguageDialog(const QString& current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgLanguage"));
    setModal(true);

    auto* model = new QStandardItemModel(this);
    for (const Language& language : Languages::all()) {
        auto* item = new QStandardItem(language.name);
        item->setData(language.code, CodeRole);
        item->setEditable(false);
        // Each name reads in its own direction whatever the window's.
        item->setTextAlignment(
            Qt::AlignVCenter | Qt::AlignAbsolute | (language.rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        model->appendRow(item);
    }
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("lstLanguages"));
    m_list->setModel(model);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Searches from row 0 for at most one row whose code equals current exactly. An empty or
    // unknown current finds nothing, and the first row is selected instead.
    const QModelIndexList found = model->match(model->index(0, 0), CodeRole, current, 1, Qt::MatchExactly);
    m_list->setCurrentIndex(found.isEmpty() ? model->index(0, 0) : found.first());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row makes it current first, so accepting here returns the row that was
    // activated.
    connect(m_list, &QListView::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Runs only after m_list exists, because retranslate() sets the list's accessible name.
    retranslate();
    m_list->setFocus();
}

QString LanguageDialog::chosen() const
{
    // Reads the current index, not the selection. With no rows the index is invalid and the result
    // is an empty string.
    return m_list->currentIndex().data(CodeRole).toString();
}

void LanguageDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still gets every change event, including the language change handled above.
    QDialog::changeEvent(event);
}

void LanguageDialog::retranslate()
{
    //: Title of the dialog that lists the languages the program can show its texts in.
    setWindowTitle(tr("Application Language"));
    //: Name a screen reader gives the list of languages in that dialog.
    m_list->setAccessibleName(tr("Languages"));
}

QString runLanguageDialog(QWidget* parent, const QString& current)
{
    return execOwned(new LanguageDialog(current, parent), [](LanguageDialog& dialog, int result) {
        // An empty string both when cancelled and when execOwned yields no value.
        return result == QDialog::Accepted ? dialog.chosen() : QString();
    }).value_or(QString());
}
