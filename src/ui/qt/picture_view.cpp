#include "ui/qt/picture_view.h"

#include <QLabel>
#include <QPixmap>

namespace qx::ui {

PictureView::PictureView(QWidget* parent)
    : QScrollArea(parent)
    , m_label(new QLabel)
{
    m_label->setAlignment(Qt::AlignCenter);
    setAlignment(Qt::AlignCenter);
    setWidget(m_label);
    setWidgetResizable(false);
    setFrameShape(QFrame::StyledPanel);
}

void PictureView::SetImage(const QImage& image)
{
    m_image = image;
    Show();
}

void PictureView::SetActualSize(bool actualSize)
{
    m_actualSize = actualSize;
    Show();
}

QSize PictureView::ShownSize() const
{
    if (m_image.isNull()) return {};
    if (m_actualSize) return m_image.size();
    const QSize room = maximumViewportSize();
    if (m_image.width() <= room.width() && m_image.height() <= room.height()) return m_image.size();
    return m_image.size().scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (!m_actualSize) Show();
}

void PictureView::showEvent(QShowEvent* event)
{
    // The style's frame is known only now.
    QScrollArea::showEvent(event);
    if (!m_actualSize) Show();
}

void PictureView::Show()
{
    if (m_image.isNull()) return;
    const QSize shown = ShownSize();
    const QImage image = shown == m_image.size() ? m_image
                                                 : m_image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_label->setPixmap(QPixmap::fromImage(image));
    m_label->resize(shown);
    const Qt::ScrollBarPolicy bars = m_actualSize ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
}

} // namespace qx::ui
