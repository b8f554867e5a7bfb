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

private:
    // One panel for each size, state and palette it was drawn with.
    mutable QHash<QString, QImage> panels_;
};

}  // namespace velmora
