#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

class QObject;

// The sample pictures of the feature options, drawn at the size of their
// boxes and kept once drawn. Drawing a handwriting sample takes time, so the
// pictures of the wizard's first page are drawn while the subject-details
// window waits for the names (prepare), and the wizard opens without
// drawing them itself. Pictures of later pages are drawn when first seen.
class SamplePictures
{
public:
    // Pictures are read from folder/<page>_<option>.svg; an empty folder
    // gives no pictures at all.
    explicit SamplePictures(const QString& folder = QStringLiteral(":/pictures"));

    QString path(int feature, int option) const;

    // The option's picture drawn at that size, from the store or drawn now;
    // a null pixmap when the option has no picture.
    QPixmap picture(int feature, int option, QSize size, qreal ratio);
    bool isDrawn(int feature, int option, QSize size, qreal ratio) const;

    // Draws the pictures of a feature one at a time whenever the event loop
    // has nothing else to do, for as long as context lives.
    void prepare(int feature, QSize size, qreal ratio, QObject* context);

    void clear() { m_drawn.clear(); }

private:
    static QString key(const QString& path, QSize size, qreal ratio);
    void prepareFrom(int feature, int option, QSize size, qreal ratio, QObject* context);

    QString m_folder;
    QHash<QString, QPixmap> m_drawn;
};
