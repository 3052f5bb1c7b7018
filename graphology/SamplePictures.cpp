/*
 * Draws the options' sample pictures from SVG files into pixmaps and stores each one under a key
 * of path, logical size and device ratio. The same picture at another size or scale is therefore
 * drawn and stored on its own. prepare walks a feature's options through zero-delay timers, each
 * drawing one picture and scheduling the next.
 */
#include "SamplePictures.h"

#include "Features.h"

#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>

SamplePictures::SamplePictures(const QString& folder)
    : m_folder(folder)
{ }

QString SamplePictures::path(int feature, int option) const
{
    if (m_folder.isEmpty())
        return {};
    return QStringLiteral("%1/%2_%3.svg")
        .arg(m_folder, QLatin1String(Features::at(feature).page))
        .arg(option);
}

QString SamplePictures::key(const QString& path, QSize size, qreal ratio)
{
    return QStringLiteral("%1@%2x%3@%4").arg(path).arg(size.width()).arg(size.height()).arg(ratio);
}

bool SamplePictures::isDrawn(int feature, int option, QSize size, qreal ratio) const
{
    return m_drawn.contains(key(path(feature, option), size, ratio));
}

QPixmap SamplePictures::picture(int feature, int option, QSize size, qreal ratio)
{
    const QString file = path(feature, option);
    const QString drawnKey = key(file, size, ratio);
    if (const auto found = m_drawn.constFind(drawnKey); found != m_drawn.constEnd())
        return *found;

    // A missing file or an invalid SVG is stored as a null pixmap, so it is never tried again
    // under that key.
    QPixmap drawn;
    if (!file.isEmpty() && QFile::exists(file)) {
        QSvgRenderer renderer(file);
        if (renderer.isValid()) {
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            // The pixmap is made in physical pixels while rendering uses the logical rectangle:
            // 120x133 at ratio 2 gives a 240x266 pixmap.
            drawn = QPixmap(size * ratio);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            renderer.render(&painter, QRectF(QPointF(0, 0), size));
        }
    }
    m_drawn.insert(drawnKey, drawn);
    return drawn;
}

void SamplePictures::prepare(int feature, QSize size, qreal ratio, QObject* context)
{
    prepareFrom(feature, 0, size, ratio, context);
}

void SamplePictures::prepareFrom(int feature, int option, QSize size, qreal ratio, QObject* context)
{
    if (option >= Features::optionCount(feature))
        return;
    // With context as the receiver, a pending step is dropped once context is destroyed, which
    // ends the chain.
    QTimer::singleShot(0, context, [this, feature, option, size, ratio, context] {
        picture(feature, option, size, ratio);
        prepareFrom(feature, option + 1, size, ratio, context);
    });
}
