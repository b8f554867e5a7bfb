// A virtual X screen (Xvfb) for starting the real program as a user would,
// and for finding a picture on what that screen shows.
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>

namespace velmora::testing {

class VirtualScreen {
public:
    VirtualScreen() = default;
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // Starts Xvfb on a display number it picks itself; returns the display
    // name (":N"), or nothing when Xvfb does not start.
    std::optional<QString> start(int width, int height);

private:
    QProcess xvfb_;
};

// Where `picture` appears on `screen`, pixel for pixel; pixels inside
// `ignored` (in the picture's coordinates) may differ.
std::optional<QPoint> findPicture(const QImage& screen, const QImage& picture, const QRect& ignored);

}  // namespace velmora::testing
