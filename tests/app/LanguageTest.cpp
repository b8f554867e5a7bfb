// The windows in English and in Japanese: the language choice at start, and
// every text the windows and their message boxes show, walked on the real
// windows after a tracking start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <set>

#include "ApplicationFixture.h"
#include "RecordedBoxes.h"
#include "app/BodyTable.h"
#include "app/Language.h"
#include "app/PassListController.h"
#include "app/SatelliteListPanel.h"
#include "app/StationController.h"
#include "elements/TableFile.h"
#include "ui/ElementAgeText.h"
#include "ui/FrmParameter.h"
#include "ui/FrmStation.h"
#include "ui/FrmTonight.h"
#include "ui/FrmTrace.h"
#include "ui/FrmView.h"
#include "ui/MessageText.h"
#include "ui/PassListWindow.h"

namespace velmora {
namespace {

// Checks the English translation at three levels: choosing and loading a language, message texts
// built by plain functions, and the texts of the real windows. An installed translator affects the
// whole process, so a test that installs one also removes it, or later tests would read English.
// The window tests build the application under the chosen language, walk through it as a user
// would, and then collect texts or caption widths from the widgets that exist. Japanese is the
// language of the source texts and needs no translator.
TEST(LanguageChoice, TheFirstLanguageTheProgramHasDecides) {
    // The list is read in the user's order of preference. German is skipped, so German then
    // English gives English, while German then French runs out and falls back to Japanese, as does
    // an empty list. The "C" locale and its en-US-u-va-posix form state no real preference and
    // must not count as English.
    const struct {
        QStringList uiLanguages;
        UiLanguage expected;
    } cases[] = {
        {{QStringLiteral("en-US")}, UiLanguage::English},
        {{QStringLiteral("en-GB"), QStringLiteral("ja-JP")}, UiLanguage::English},
        {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, UiLanguage::English},
        {{QStringLiteral("ja-JP"), QStringLiteral("en-US")}, UiLanguage::Japanese},
        {{QStringLiteral("de-DE"), QStringLiteral("fr-FR")}, UiLanguage::Japanese},
        {{QStringLiteral("C")}, UiLanguage::Japanese},
        {{QStringLiteral("en-US-u-va-posix")}, UiLanguage::Japanese},
        {{}, UiLanguage::Japanese},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(languageFor(c.uiLanguages), c.expected) << c.uiLanguages.join(QLatin1Char(',')).toStdString();
    }
    // A language passed in comes back unchanged, whatever languages the system prefers.
    EXPECT_EQ(startLanguage(UiLanguage::English), UiLanguage::English);
    EXPECT_EQ(startLanguage(UiLanguage::Japanese), UiLanguage::Japanese);
    // Null is the normal result for Japanese, not a failure, so callers must test the pointer
    // before installing it.
    EXPECT_EQ(loadTranslation(UiLanguage::Japanese), nullptr);
    EXPECT_NE(loadTranslation(UiLanguage::English), nullptr) << "the English translation is built into the program";
}

// The messages built from templates in layers without Qt, as the windows
// show them in English: no Japanese left, and the parts (a path, a number)
// back in their places.
TEST(LanguageMessages, TemplatedMessagesOfFilesReadInEnglish) {
    const std::unique_ptr<QTranslator> english = loadTranslation(UiLanguage::English);
    ASSERT_NE(english, nullptr);
    QCoreApplication::installTranslator(english.get());
    // The texts are built here as finished Japanese messages; translation happens only in
    // messageText. The codes 70, 61 and 75 each select a different reason line, and the code
    // itself is repeated at the end.
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {saveFailedMessage("/home/a/orbit.csv", 70),
         "This file could not be saved:\n/home/a/orbit.csv\nWriting there is not permitted. (code 70)"},
        {saveFailedMessage("/full/velmora.conf", 61),
         "This file could not be saved:\n/full/velmora.conf\nThe disk is full. (code 61)"},
        {saveFailedMessage("x.csv", 75),
         "This file could not be saved:\nx.csv\nThe file cannot be created (a folder of that name may exist). (code 75)"},
        {meshFailureMessage({.kind = MeshFailureKind::FileFailed, .fileErrorNumber = 53}),
         "The globe shape file planets2.csv cannot be read. (code 53)\r\nThe globe is not drawn."},
        {meshFailureMessage({.kind = MeshFailureKind::CountNotANumber, .count = MeshCount::Faces}),
         "The globe shape file planets2.csv cannot be read.\r\nThe face count is not a number.\r\nThe globe is not drawn."},
        {meshFailureMessage({.kind = MeshFailureKind::FaceCornerOutOfRange, .count = MeshCount::Faces, .face = 12}),
         "The globe shape file planets2.csv cannot be read.\r\nFace 12 names a vertex that does not exist.\r\n"
         "The globe is not drawn."},
    };
    for (const auto& c : cases) {
        // messageText gets only the finished string, so it must recognise the template and carry
        // over the inserted parts, such as the path or face number 12.
        EXPECT_EQ(messageText(c.text).toStdString(), c.expected) << c.text;
    }
    QCoreApplication::removeTranslator(english.get());
    // With the translator gone the same string must come back untouched, which also shows that no
    // English result is kept from the loop.
    EXPECT_EQ(messageText(cases[0].text).toStdString(), cases[0].text) << "Japanese without the translation";
}

// Element ages in whole days, in English with the plural the number takes.
TEST(LanguageMessages, ElementAgesTakeTheirPluralInEnglish) {
    // Part days are dropped toward zero: 119.7 gives 119 and -1.5 gives 1 day ahead. Ages under
    // one day have their own wording, so 0.4 does not read as 0 days. The sign picks between old
    // and ahead, and 1 takes the singular in English.
    const struct {
        double days;
        const char* japanese;
        const char* english;
    } cases[] = {
        {0.4, "1 日以内", "within 1 day"},
        {1.2, "1 日前", "1 day old"},
        {2.0, "2 日前", "2 days old"},
        {119.7, "119 日前", "119 days old"},
        {-1.5, "1 日後", "1 day ahead"},
        {-20.3, "20 日後", "20 days ahead"},
    };
    // Runs before the translator is installed, so the Japanese column is checked against the
    // source texts.
    for (const auto& c : cases) {
        EXPECT_EQ(ageDaysText({c.days, false}).toStdString(), c.japanese) << c.days;
    }
    const std::unique_ptr<QTranslator> english = loadTranslation(UiLanguage::English);
    ASSERT_NE(english, nullptr);
    QCoreApplication::installTranslator(english.get());
    for (const auto& c : cases) {
        EXPECT_EQ(ageDaysText({c.days, false}).toStdString(), c.english) << c.days;
    }
    QCoreApplication::removeTranslator(english.get());
}

// Covers U+3000 to U+30FF (the wide space, Japanese punctuation, hiragana and katakana), the
// common kanji, and the full-width and half-width forms. The last range matters because some
// messages use half-width katakana; it also catches full-width Latin letters and punctuation left
// in an English text.
bool hasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff9f}]"));
    return japanese.match(text).hasMatch();
}

// The application built in the given language: the translation is installed
// before the windows are made, as the program does.
class LanguageWalk : public testing::ApplicationFixture {
protected:
    void startIn(UiLanguage language) {
        translator_ = loadTranslation(language);
        // For Japanese there is no translator and nothing is installed.
        if (translator_) QCoreApplication::installTranslator(translator_.get());
        // Ends the fixture's first application before the new one is built. Assigning directly
        // would construct the second while the first still exists, with both sets of windows alive
        // at once.
        app_.reset();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        // The element file must be in place before the start, because walkEverything ticks the
        // first satellite in the list.
        folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
        startAsTheProgramDoes();
    }
    // The application belongs to the base fixture and would otherwise outlive translator_, which
    // is destroyed first. Ending it here also means no window is left to react when the translator
    // is removed.
    ~LanguageWalk() override {
        app_.reset();
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
    }

    // Opens every window and provokes the message boxes a user can reach:
    // a bad landmark, a search that finds nothing, the station without its
    // downlink, the reset question, the help; then a tracking start with a
    // satellite and every view, and the element table.
    void walkEverything() {
        FrmParameter& panel = app_->frmParameter();
        panel.show();
        SatelliteListModel& model = app_->satelliteList().model();
        model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole);
        // 999 is no valid longitude, so the first click on start is answered with a message box
        // instead of a tracking start. The valid 139.7 has to replace it, or the later start would
        // be refused too.
        panel.txtLandmark[0]->setText(QStringLiteral("999"));
        QTest::mouseClick(panel.cmdStart, Qt::LeftButton);
        panel.txtLandmark[0]->setText(QStringLiteral("139.7"));
        panel.txtSearch->setText(QStringLiteral("NO SUCH SATELLITE"));
        QTest::mouseClick(panel.cmdSearch, Qt::LeftButton);
        app_->station().menuAction()->trigger();  // its radio is ticked, no downlink given
        QTest::mouseClick(app_->frmStation().cmdStart, Qt::LeftButton);
        // The reset comes before the view boxes are ticked, so it cannot undo the choices the
        // tracking start below depends on.
        panel.mnuResetSettings->trigger();
        QTest::mouseClick(panel.cmdHelp, Qt::LeftButton);
        panel.chkView->setChecked(true);
        panel.chkSView->setChecked(true);
        // This second click is the one that starts tracking, with a satellite ticked and both
        // views chosen.
        QTest::mouseClick(panel.cmdStart, Qt::LeftButton);
        QTest::mouseClick(app_->frmTrace().cmdOrbitE, Qt::LeftButton);
        app_->frmView().mnuPasses->trigger();
        panel.mnuTonight->trigger();
        // Shown explicitly, since shownTexts passes over top-level windows that are not visible.
        app_->frmTonight().show();
    }

    // The file the help button opened.
    QString helpFile() const {
        // Returns the first local file launched, or an empty string if there was none, which then
        // fails the comparison with the expected name.
        for (const auto& launch : launcher_.launches()) {
            if (launch.kind == RecordingLauncher::Kind::LocalFile) return launch.target;
        }
        return {};
    }

    // Every text the shown windows carry, each with where it was found.
    std::vector<std::pair<QString, QString>> shownTexts() const {
        std::vector<std::pair<QString, QString>> texts;
        // Empty texts are dropped here, so the callers below need not check. The label is the
        // widget's object name and the kind of text, for example "fraMode.title".
        const auto add = [&](const QWidget* w, const char* what, const QString& text) {
            if (!text.isEmpty()) texts.emplace_back(w->objectName() + QLatin1Char('.') + QLatin1String(what), text);
        };
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Only the top-level window has to be visible. Hidden children of a visible window are
            // still collected, since findChildren does not look at visibility.
            if (!top->isVisible()) continue;
            QList<QWidget*> widgets = top->findChildren<QWidget*>();
            // findChildren leaves out the window itself, whose title, tooltip and actions are
            // wanted too.
            widgets.prepend(top);
            for (QWidget* w : widgets) {
                add(w, "windowTitle", w->isWindow() ? w->windowTitle() : QString());
                add(w, "toolTip", w->toolTip());
                // The casts are independent tests, not a chain. Base classes are used where they
                // suffice: QAbstractButton covers push buttons, check boxes and radio buttons
                // alike.
                if (auto* label = qobject_cast<QLabel*>(w)) add(w, "text", label->text());
                if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, "text", button->text());
                if (auto* group = qobject_cast<QGroupBox*>(w)) add(w, "title", group->title());
                if (auto* line = qobject_cast<QLineEdit*>(w)) add(w, "text", line->text());
                // QSpinBox and QDoubleSpinBox do not derive from each other, so each needs its own
                // cast.
                if (auto* spin = qobject_cast<QSpinBox*>(w)) add(w, "prefix", spin->prefix() + spin->suffix());
                if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) add(w, "prefix", spin->prefix() + spin->suffix());
                if (auto* combo = qobject_cast<QComboBox*>(w)) {
                    for (int i = 0; i < combo->count(); ++i) add(w, "item", combo->itemText(i));
                }
                // A view may have no model set, so the pointer is tested before the headers are
                // read.
                if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
                    for (int c = 0; c < view->model()->columnCount(); ++c) {
                        add(w, "header", view->model()->headerData(c, Qt::Horizontal).toString());
                        add(w, "headerTip", view->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
                    }
                }
                for (QAction* action : w->actions()) {
                    add(w, "action", action->text());
                    if (action->menu()) {
                        for (QAction* item : action->menu()->actions()) add(w, "menuItem", item->text());
                    }
                }
            }
        }
        // The boxes' texts come from the recorder, as they are not among the widgets walked above.
        for (const auto& m : messages_.messages()) texts.emplace_back(QStringLiteral("message box"), m.text);
        return texts;
    }

    // The captions of every window (labels, buttons, check and radio boxes,
    // hidden ones too, since the program shows them as it runs) whose one
    // line of text is wider than the room their place leaves it.
    std::set<QString> cutCaptions() const {
        // Captions are identified by window and widget object names, which do not depend on the
        // language, so the results of two runs can be compared.
        std::set<QString> cut;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QWidget* w : top->findChildren<QWidget*>()) {
                const QFontMetrics metrics = w->fontMetrics();
                int needed = 0;
                int room = 0;
                if (auto* label = qobject_cast<QLabel*>(w)) {
                    // Text that wraps or is rich has no single line to measure.
                    if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                        continue;
                    needed = metrics.horizontalAdvance(label->text());
                    room = label->contentsRect().width() - 2 * std::max(label->margin(), 0);
                } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                    // The size hint already includes the indicator and its spacing, so it is
                    // compared with the full width of the box.
                    needed = box->sizeHint().width();
                    room = box->width();
                } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                    needed = radio->sizeHint().width();
                    room = radio->width();
                } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                    needed = metrics.horizontalAdvance(button->text());
                    // The style's margin is taken off both sides: with a margin of 6, a button 100
                    // wide leaves 88 for the text.
                    room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
                } else {
                    continue;
                }
                // Text exactly as wide as its room still fits.
                if (needed > room) cut.insert(top->objectName() + QLatin1Char('.') + w->objectName());
            }
        }
        return cut;
    }

    std::set<QString> satelliteNames() const {
        std::set<QString> names;
        const ProgramState& state = app_->state();
        // Catalogue entries count from 1 up to and including CatalogCount. Names are trimmed so
        // that padding does not stop them matching within a shown text.
        for (int k = 1; k <= state.CatalogCount; ++k) {
            names.insert(QString::fromStdString(state.Catalog[static_cast<std::size_t>(k)].name).trimmed());
        }
        return names;
    }

    std::unique_ptr<QTranslator> translator_;
};

TEST_F(LanguageWalk, InEnglishNoWindowNorMessageShowsJapanese) {
    startIn(UiLanguage::English);
    walkEverything();
    // Stops the test if the walk did not provoke its boxes, as their texts would then go
    // unchecked.
    ASSERT_GE(messages_.messages().size(), 4u) << "landmark, search, station and reset each answer with a box";
    const std::set<QString> names = satelliteNames();
    int checked = 0;
    for (const auto& [where, text] : shownTexts()) {
        ++checked;
        QString rest = text;
        for (const QString& name : names) {
            // Satellite names are data from the element file and not translated, so they are cut
            // out before the text is judged.
            if (!name.isEmpty()) rest.replace(name, QString());
        }
        EXPECT_FALSE(hasJapanese(rest)) << where.toStdString() << ": " << text.toStdString();
    }
    // Guards against a walk that opened too little: with few texts collected, the loop above would
    // pass without proving much.
    EXPECT_GT(checked, 150);
    EXPECT_EQ(app_->frmParameter().fraMode->title(), QStringLiteral("Mode"));
    EXPECT_EQ(app_->passList().windowTitle(), QStringLiteral("Coming passes"));
    EXPECT_EQ(helpFile(), QStringLiteral("Velmora-en.txt"));
}

// English texts are longer: each caption whose Japanese fits its place fits
// it in English too.
TEST_F(LanguageWalk, InEnglishEveryCaptionFitsWhereTheJapaneseDoes) {
    startIn(UiLanguage::Japanese);
    walkEverything();
    // Kept as names only, so the set stays usable after the Japanese windows are gone.
    const std::set<QString> cutInJapanese = cutCaptions();
    // startIn installs the translator before it ends the old application, so the Japanese windows
    // are ended here, before the English translator arrives.
    app_.reset();
    startIn(UiLanguage::English);
    walkEverything();
    // Only captions cut in English alone fail; one that is already too wide in Japanese is
    // accepted.
    for (const QString& where : cutCaptions()) {
        EXPECT_TRUE(cutInJapanese.count(where)) << where.toStdString() << " is cut in English only";
    }
}

TEST_F(LanguageWalk, InJapaneseTheWindowsKeepTheirOwnTexts) {
    startIn(UiLanguage::Japanese);
    walkEverything();
    const std::vector<std::pair<QString, QString>> texts = shownTexts();
    const auto shows = [&](const QString& expected) {
        // The whole text must match, so a caption that merely contains the expected words does not
        // count.
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.second == expected; });
    };
    // The list mixes window captions, a table header and message boxes. The longitude error comes
    // from the landmark 999, the search message from the unknown satellite and the downlink
    // message from the station started without a frequency.
    for (const char* caption : {"実行モード", "経度", "緯度", "今後の通過", "見え始め (JST)", "アンテナ・無線機",
                                "ローテーター", "経度が不正です。", "該当衛星は見つかりません。",
                                "ダウンリンクの周波数を MHz で入力してください。"}) {
        EXPECT_TRUE(shows(QString::fromUtf8(caption))) << caption << "\n" << ::testing::PrintToString(testing::boxesOf(messages_));
    }
    EXPECT_EQ(helpFile(), QStringLiteral("Velmora.txt"));
}

}  // namespace
}  // namespace velmora
