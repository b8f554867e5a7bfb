// The installed program: `cmake --install` into a fresh prefix, the tree it
// leaves, and the installed program started on a virtual screen with a fresh
// home folder, as a user of the Debian package starts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>

#include "VirtualScreen.h"

namespace velmora::testing {
namespace {

const QString kBuildDir = QStringLiteral(VELMORA_BUILD_DIR);
const QString kSourceDir = QStringLiteral(VELMORA_SOURCE_DIR);

// The screen is large enough for the logo window at twice its size.
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1200;

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct RunResult {
    int exitCode = -1;
    QString output;  // standard output and error together
};

RunResult run(const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(10000)) return {-1, program + QStringLiteral(" did not start")};
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// The names of the files the program ships in data/.
QStringList shippedDataFiles() {
    QStringList names = QDir(kSourceDir + QStringLiteral("/data")).entryList(QDir::Files, QDir::Name);
    names.removeAll(QStringLiteral("CMakeLists.txt"));
    return names;
}

// One install into a temporary root (prefix <root>/usr, as the Debian
// package lays it out) serves every test of a run.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(root_->isValid());
        const RunResult install = run(QStringLiteral(VELMORA_CMAKE_COMMAND),
                                      {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"),
                                       prefix()});
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    static void TearDownTestSuite() { root_.reset(); }

    static QString root() { return root_->path(); }
    static QString prefix() { return root_->path() + QStringLiteral("/usr"); }
    static QString installed(const QString& relative) { return prefix() + QLatin1Char('/') + relative; }

private:
    static std::unique_ptr<QTemporaryDir> root_;
};

std::unique_ptr<QTemporaryDir> InstalledTree::root_;

enum class Kind { Program, File, Icon };

struct Expected {
    QString path;  // under the prefix
    Kind kind;
    int iconSize = 0;
};

TEST_F(InstalledTree, HoldsTheProgramsDesktopFilesIconsAndManualPages) {
    std::vector<Expected> expected = {
        {"bin/velmora", Kind::Program},
        {"bin/velmora-calc", Kind::Program},
        {"share/applications/velmora.desktop", Kind::File},
        {"share/metainfo/org.velmora.velmora.metainfo.xml", Kind::File},
        {"share/man/man1/velmora.1.gz", Kind::File},
        {"share/man/man1/velmora-calc.1.gz", Kind::File},
        {"share/doc/velmora/copyright", Kind::File},
        {"share/doc/velmora/changelog.gz", Kind::File},
    };
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        expected.push_back({QStringLiteral("share/icons/hicolor/%1x%1/apps/velmora.png").arg(size), Kind::Icon, size});
    }
    // The download tools and their pages are installed wherever the tree builds them.
    for (const char* tool : {"netpull", "elemsync"}) {
        if (QFile::exists(kBuildDir + QStringLiteral("/bin/") + QLatin1String(tool))) {
            expected.push_back({QStringLiteral("bin/") + QLatin1String(tool), Kind::Program});
            expected.push_back({QStringLiteral("share/man/man1/%1.1.gz").arg(QLatin1String(tool)), Kind::File});
        }
    }
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.path.toStdString());
        const QFileInfo info(installed(e.path));
        ASSERT_TRUE(info.isFile());
        EXPECT_GT(info.size(), 0);
        if (e.kind == Kind::Program) {
            EXPECT_TRUE(info.isExecutable());
        } else {
            EXPECT_FALSE(info.isExecutable());
        }
        if (e.kind == Kind::Icon) {
            const QImage icon(info.filePath());
            EXPECT_EQ(icon.size(), QSize(e.iconSize, e.iconSize));
            EXPECT_TRUE(icon.hasAlphaChannel());
        }
    }
}

TEST_F(InstalledTree, ShipsEveryDataFileUnchangedAndNothingElse) {
    const QDir shared(installed(QStringLiteral("share/velmora")));
    const QStringList names = shippedDataFiles();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(shared.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), names);
    for (const QString& name : names) {
        EXPECT_EQ(readFile(shared.filePath(name)), readFile(kSourceDir + QStringLiteral("/data/") + name))
            << name.toStdString();
    }
}

TEST_F(InstalledTree, DesktopEntryAndMetainfoPassTheirValidators) {
    const RunResult desktop = run(QStringLiteral("desktop-file-validate"),
                                  {installed(QStringLiteral("share/applications/velmora.desktop"))});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    EXPECT_FALSE(desktop.output.contains(QStringLiteral("error"))) << desktop.output.toStdString();

    // validate-tree also checks that the metainfo's desktop entry and icon
    // are installed beside it.
    const RunResult metainfo = run(QStringLiteral("appstreamcli"),
                                   {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), root()});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
}

// The menu entry must start an installed program and show an installed icon,
// in English and Japanese.
TEST_F(InstalledTree, DesktopEntryNamesInstalledFilesInBothLanguages) {
    const QString entry =
        QString::fromUtf8(readFile(installed(QStringLiteral("share/applications/velmora.desktop"))));
    auto value = [&](const QString& key) {
        const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) +
                                          QStringLiteral("=(.+)$"),
                                      QRegularExpression::MultilineOption);
        return line.match(entry).captured(1);
    };
    for (const char* key : {"Name", "Name[ja]", "Comment", "Comment[ja]", "GenericName", "GenericName[ja]"}) {
        EXPECT_FALSE(value(QLatin1String(key)).isEmpty()) << key;
    }
    EXPECT_NE(value(QStringLiteral("Comment")), value(QStringLiteral("Comment[ja]")));
    EXPECT_EQ(value(QStringLiteral("Categories")), QStringLiteral("Education;Science;Astronomy;"));
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/") + value(QStringLiteral("Exec")))).isExecutable());
    EXPECT_TRUE(QFile::exists(installed(QStringLiteral("share/icons/hicolor/48x48/apps/") +
                                        value(QStringLiteral("Icon")) + QStringLiteral(".png"))));
}

// Every option the calculator accepts is described in its manual page.
TEST_F(InstalledTree, CalculatorManualPageDescribesEveryOption) {
    const RunResult help = run(installed(QStringLiteral("bin/velmora-calc")), {QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0) << help.output.toStdString();
    const RunResult page = run(QStringLiteral("gzip"),
                               {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/velmora-calc.1.gz"))});
    ASSERT_EQ(page.exitCode, 0) << page.output.toStdString();
    QStringList options;
    QRegularExpressionMatchIterator found = QRegularExpression(QStringLiteral("--[a-z][a-z-]*")).globalMatch(help.output);
    while (found.hasNext()) options.append(found.next().captured(0));
    options.removeDuplicates();
    ASSERT_GE(options.size(), 10);
    for (const QString& option : options) {
        QString escaped = option;
        escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
        EXPECT_TRUE(page.output.contains(escaped)) << option.toStdString() << " is not in the manual page";
    }
}

// --- The program on the screen --------------------------------------------

// The logo's countdown square moves along this band of the picture.
const QRect kCountdownBand(16, 176, 127, 10);

// Where the program will keep its files for a user with this home folder and
// no XDG_DATA_HOME.
QString userFolder(const QString& home) { return home + QStringLiteral("/.local/share/velmora"); }

bool networkCanBeCutOff() {
    return run(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("--map-root-user"),
                                           QStringLiteral("true")})
               .exitCode == 0;
}

// The program as a user starts it: a fresh environment with only a home
// folder, its settings folder in it, and the display. The download tool the program starts must not
// reach outside this machine: it runs without a network where the system
// allows that, and otherwise through a proxy address where nothing listens.
class RunningProgram {
public:
    RunningProgram(const QString& program, const QString& home, int scale) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home);
        // Its settings in an empty folder of the fresh home.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            env.insert(QLatin1String(proxy), QStringLiteral("http://127.0.0.1:9"));
        }
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setWorkingDirectory(home);
        static const bool isolate = networkCanBeCutOff();
        if (isolate) {
            process_.start(QStringLiteral("unshare"),
                           {QStringLiteral("--net"), QStringLiteral("--map-root-user"), program});
        } else {
            process_.start(program, {});
        }
        process_.waitForStarted(10000);
    }
    ~RunningProgram() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool running() const { return process_.state() == QProcess::Running; }

private:
    QProcess process_;
};

// Waits until `picture` shows on the screen, or the program ends, or 30 s.
std::optional<QPoint> waitForPicture(const RunningProgram& program, const QImage& picture, const QRect& ignored) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && program.running()) {
        const QImage shown = screen->grabWindow(0).toImage();
        if (std::optional<QPoint> at = findPicture(shown, picture, ignored)) return at;
        QThread::msleep(250);
    }
    return std::nullopt;
}

enum class Layout { Installed, PortableCopy };

// A copy of the build's program folder, as a user would carry it elsewhere.
bool copyProgramFolder(const QString& from, const QString& to) {
    const QDir source(from);
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files)) {
        if (!QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName())) return false;
    }
    return true;
}

struct StartCase {
    const char* name;
    Layout layout;
    int scale;  // QT_SCALE_FACTOR
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class ProgramStart : public InstalledTree, public ::testing::WithParamInterface<StartCase> {};

// The logo shows pixel for pixel, doubled without blur at scale 2. The
// installed program works in the user's folder, which start-up fills with
// the shipped files; a portable copy of the build's program folder stays the
// program's own folder.
TEST_P(ProgramStart, ShowsTheLogoAndWorksInTheRightFolder) {
    const StartCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QTemporaryDir portable;
    ASSERT_TRUE(portable.isValid());
    if (c.layout == Layout::PortableCopy) {
        ASSERT_TRUE(copyProgramFolder(kBuildDir + QStringLiteral("/bin"), portable.path()));
    }
    const QString program = c.layout == Layout::Installed ? installed(QStringLiteral("bin/velmora"))
                                                          : portable.filePath(QStringLiteral("velmora"));
    const QString dataFolder =
        c.layout == Layout::Installed ? installed(QStringLiteral("share/velmora")) : portable.path();
    const QImage logo = QImage(dataFolder + QStringLiteral("/logo.png"));
    ASSERT_FALSE(logo.isNull());
    const QImage expected = logo.scaled(logo.size() * c.scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect band(kCountdownBand.topLeft() * c.scale, kCountdownBand.size() * c.scale);

    RunningProgram running(program, home.path(), c.scale);
    ASSERT_TRUE(waitForPicture(running, expected, band).has_value()) << "the logo did not show";

    const QDir user(userFolder(home.path()));
    if (c.layout == Layout::PortableCopy) {
        EXPECT_FALSE(user.exists());
        return;
    }
    for (const QString& name : shippedDataFiles()) {
        EXPECT_EQ(readFile(user.filePath(name)), readFile(dataFolder + QLatin1Char('/') + name))
            << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramStart,
                         ::testing::Values(StartCase{"Installed", Layout::Installed, 1},
                                           StartCase{"InstalledAtScale2", Layout::Installed, 2},
                                           StartCase{"PortableCopy", Layout::PortableCopy, 1}),
                         [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.name); });

// A later start keeps what the user changed and brings back what is missing.
TEST_F(InstalledTree, KeepsTheUsersFilesAndRestoresMissingOnes) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir user(userFolder(home.path()));
    ASSERT_TRUE(QDir().mkpath(user.path()));
    const QByteArray own = "the user's own element sets\r\n";
    QFile tle(user.filePath(QStringLiteral("TLE.txt")));
    ASSERT_TRUE(tle.open(QIODevice::WriteOnly));
    tle.write(own);
    tle.close();

    const QImage logo(installed(QStringLiteral("share/velmora/logo.png")));
    RunningProgram running(installed(QStringLiteral("bin/velmora")), home.path(), 1);
    ASSERT_TRUE(waitForPicture(running, logo, kCountdownBand).has_value()) << "the logo did not show";

    EXPECT_EQ(readFile(user.filePath(QStringLiteral("TLE.txt"))), own);
    EXPECT_EQ(readFile(user.filePath(QStringLiteral("planets2.csv"))),
              readFile(installed(QStringLiteral("share/velmora/planets2.csv"))));
}

}  // namespace
}  // namespace velmora::testing

// The program under test draws on a virtual screen that this test starts and
// reads back; listing the tests needs no screen.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    velmora::testing::VirtualScreen screen;
    const std::optional<QString> display =
        screen.start(velmora::testing::kScreenWidth, velmora::testing::kScreenHeight);
    if (!display) {
        std::fprintf(stderr, "Xvfb did not start (Debian package xvfb)\n");
        return 1;
    }
    qputenv("DISPLAY", display->toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
