// The element boxes' panels drawn from kept images must give the pixels the
// application style draws: two overlapping boxes as the element table places
// them, one tinted, painted through each state change once with the plain
// style and once with the kept panels.
#include "ui/CachedPanelStyle.h"
#include "ui/Controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <functional>

namespace velmora {
namespace {

struct TwoBoxes {
    QWidget window;
    std::array<QLineEdit*, 2> boxes{};

    TwoBoxes() {
        window.setFixedSize(90, 40);
        for (int i = 0; i < 2; ++i) {
            auto* box = new QLineEdit(QStringLiteral("-123.4567"), &window);
            box->setGeometry(8, 4 + 16 * i, 73, 18);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            boxes[static_cast<std::size_t>(i)] = box;
        }
        setBackgroundColor(boxes[1], QColor(0xFF, 0xC0, 0xC0));
    }
};

// A box takes and shows the focus only in the active window.
void activate(TwoBoxes& boxes) {
    boxes.window.show();
    boxes.window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
}

QImage picture(TwoBoxes& boxes) {
    activate(boxes);
    return boxes.window.grab().toImage();
}

TEST(CachedPanelStyleTest, KeptPanelsPaintTheStylesPixelsThroughStateChanges) {
    struct Step {
        const char* what;
        std::function<void(TwoBoxes&)> change;
    };
    const std::array<Step, 6> steps{{
        {"as created", [](TwoBoxes&) {}},
        {"new texts", [](TwoBoxes& t) { t.boxes[0]->setText(QStringLiteral("7.25")); }},
        {"focused", [](TwoBoxes& t) { t.boxes[1]->setFocus(); }},
        {"disabled", [](TwoBoxes& t) { t.boxes[1]->setEnabled(false); }},
        {"read-only", [](TwoBoxes& t) { t.boxes[0]->setReadOnly(true); }},
        {"retinted", [](TwoBoxes& t) { setBackgroundColor(t.boxes[0], QColor(0x80, 0xFF, 0xFF)); }},
    }};
    // Made before the boxes, so it outlives them.
    CachedPanelStyle style(QApplication::style()->name());
    TwoBoxes plain;
    TwoBoxes kept;
    for (QLineEdit* box : kept.boxes) box->setStyle(&style);

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (TwoBoxes* boxes : {&plain, &kept}) {
            activate(*boxes);
            step.change(*boxes);
        }
        // Twice: the first paint may draw the panel, the second copies it.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(picture(kept), picture(plain)) << "pass " << pass;
        }
    }
}

}  // namespace
}  // namespace velmora
