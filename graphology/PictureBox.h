#pragma once

#include <QFrame>
#include <QPixmap>
#include <memory>

class QSvgRenderer;

// A sample picture. The picture is read and drawn only when the box is
// first painted, so that a window holding many of them opens quickly and
// the pictures of hidden pages cost nothing until they are seen. A box
// whose picture does not exist stays empty.
class PictureBox : public QFrame
{
public:
    PictureBox(const QString& path, QWidget* parent = nullptr);
    ~PictureBox() override;

    QString path() const { return m_path; }
    bool isLoaded() const { return m_loaded; }
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString m_path;
    bool m_loaded = false;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QPixmap m_cache;
};
