// The application's style with the panel of a line edit drawn from a kept
// image: the element table's 125 boxes change their texts on every update,
// and drawing their frames anew each time costs more than the texts.
#pragma once

#include <QHash>
#include <QImage>
#include <QProxyStyle>

namespace velmora {

class CachedPanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // What a panel's pixels depend on. Plain numbers: the boxes repaint on
    // every update, and building a text key each time costs more than the copy.
    struct PanelKey {
        int width;
        int height;
        int state;
        int lineWidth;
        qint64 palette;
        int direction;
        bool operator==(const PanelKey&) const = default;
    };

private:
    // One panel for each size, state and palette it was drawn with.
    mutable QHash<PanelKey, QImage> panels_;
};

size_t qHash(const CachedPanelStyle::PanelKey& key, size_t seed = 0);

}  // namespace velmora
