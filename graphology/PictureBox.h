#pragma once

#include <QWidget>

class SamplePictures;

// The box of an option's sample picture. It asks for its picture only when
// it is first painted, so the pictures of hidden pages cost nothing until
// their page is seen. A box whose option has no picture stays empty.
class PictureBox : public QWidget
{
public:
    PictureBox(SamplePictures& pictures, int feature, int option, QWidget* parent);

    bool isLoaded() const { return m_loaded; }
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SamplePictures& m_pictures;
    int m_feature;
    int m_option;
    bool m_loaded = false;
    QPixmap m_picture;
};
