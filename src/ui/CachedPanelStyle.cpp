/*
 * Paints line-edit panels from kept images and leaves every other primitive to the base style. The
 * first request for a key renders the panel into an image; later requests with an equal key only
 * copy that image to the option's position.
 */
#include "ui/CachedPanelStyle.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace velmora {

size_t qHash(const CachedPanelStyle::PanelKey& key, size_t seed) {
    return qHashMulti(seed, key.width, key.height, key.state, key.lineWidth, key.palette, key.direction);
}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Kept images have one pixel per logical unit, so a device with a ratio of 1.5, for example,
    // would show them scaled; it is drawn directly instead.
    if (element != PE_PanelLineEdit || !frame || painter->device()->devicePixelRatio() != 1.0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const PanelKey key{option->rect.width(),         option->rect.height(),
                       static_cast<int>(option->state), frame->lineWidth,
                       option->palette.cacheKey(),      static_cast<int>(option->direction)};
    auto found = panels_.constFind(key);
    if (found == panels_.constEnd()) {
        // Drawn on transparent pixels and laid over whatever lies beneath
        // (the boxes overlap their neighbours by two rows).
        QImage panel(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
        panel.fill(Qt::transparent);
        QPainter onPanel(&panel);
        QStyleOptionFrame atOrigin(*frame);
        // The key leaves out the position, so one image drawn from (0, 0) serves equal boxes
        // anywhere.
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
        onPanel.end();
        found = panels_.insert(key, panel);
    }
    painter->drawImage(option->rect.topLeft(), *found);
}

}  // namespace velmora
