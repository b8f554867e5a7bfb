// The element-set choice window: loading the chosen source into the
// catalogue and the satellite list, then handing over to the control panel.
#pragma once

#include <QObject>

namespace velmora {

class Application;
class SatelliteListPanel;

class ElementSetChoice : public QObject {
    Q_OBJECT
public:
    ElementSetChoice(Application& app, SatelliteListPanel& list);

    // cmdOK: on success the control panel takes over; on failure the message
    // is shown and the choice stays open for another try.
    void load();

signals:
    // A load succeeded and the control panel shows.
    void loaded();

private:
    Application& app_;
    SatelliteListPanel& list_;
};

}  // namespace velmora
