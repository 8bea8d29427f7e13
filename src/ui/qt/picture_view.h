#pragma once

// The picture control on Qt: a scroll area that shows its image scaled down
// to fit (never enlarged), or at its own size with scroll bars. It takes the
// focus, so that the arrow keys and Page Up/Down scroll it from the keyboard.

#include <QImage>
#include <QScrollArea>

class QLabel;

namespace qx::ui {

class PictureView final : public QScrollArea {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);

    void SetImage(const QImage& image);
    void SetActualSize(bool actualSize);

    bool ActualSize() const { return m_actualSize; }
    // The size the image is shown at.
    QSize ShownSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Show();

    QLabel* m_label; // owned by the scroll area
    QImage m_image;
    bool m_actualSize = false;
};

} // namespace qx::ui
