/*
 * Builds a PDF about the preset satellites from an orbital element file and a file of notes. Both
 * inputs are read and matched one to one before the PDF writer is created, so an input error is
 * returned before any output begins. The introduction, a summary table and one block per satellite
 * then go through PageWriter in that order; its cursor, in millimetres from the top of the page,
 * decides where the next piece lands and when a new page starts. Orbit figures are computed from
 * the elements where they are needed and not stored. Errors travel as strings, empty on success.
 */
#include "PresetDocument.h"

#include <QDate>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <vector>

#include "catalog/CatalogLoader.h"
#include "orbit/Constants.h"
#include "orbit/Kepler.h"
#include "platform/Numbers.h"
#include "run/CatalogTexts.h"

namespace datagen {
namespace {

// The Earth turns once per sidereal day.
constexpr double kSiderealRevPerDay = velmora::kSolarDaySec / velmora::kSiderealDaySec;

// Filled in two steps: readElementSets sets the elements and the number, attachNotes then adds the
// two texts.
struct PresetSatellite {
    velmora::ElementSet elements;  // as the program reads them
    int catalogNumber = 0;         // the notes' key
    QString japaneseName;
    QString purpose;

    QString name() const { return QString::fromStdString(elements.name).trimmed(); }
};

// Altitudes are distances from the Earth's centre less one fixed radius, so they ignore its
// flattening. The kind is a key of kindNames.
struct OrbitFigures {
    double periodMin;
    double semiMajorAxisKm;
    double perigeeAltKm;
    double apogeeAltKm;
    double meanAltKm;
    QString kind;
};

// The mean motion is in revolutions per day and must not be zero, since the period divides by it:
// 15.5 gives 1440 / 15.5 = 92.9 minutes. The mean altitude is the midpoint between perigee and
// apogee, which lie 2 × a × e apart.
OrbitFigures figuresOf(const velmora::ElementSet& s) {
    OrbitFigures f{};
    f.periodMin = velmora::kSolarDaySec / s.meanMotion / 60.0;
    f.semiMajorAxisKm = velmora::semiMajorAxisFromMeanMotion(s.meanMotion);
    f.meanAltKm = f.semiMajorAxisKm - velmora::kEarthRadius;
    f.perigeeAltKm = f.semiMajorAxisKm * (1.0 - s.eccentricity) - velmora::kEarthRadius;
    f.apogeeAltKm = f.semiMajorAxisKm * (1.0 + s.eccentricity) - velmora::kEarthRadius;
    // Kinds by the usual rules of thumb: one revolution per sidereal day is
    // geosynchronous (GEO over the equator, QZO when inclined), a strongly
    // eccentric orbit is HEO, a period under about two hours is LEO.
    const bool synchronous = std::abs(s.meanMotion - kSiderealRevPerDay) < 0.05;
    // The order of the tests matters. Synchronous orbits, about 0.95 to 1.05 revolutions per day,
    // come first, so an inclined one with eccentricity 0.3 is QZO and not HEO. Eccentricity comes
    // before period, so a short but elongated orbit is HEO and not LEO.
    if (synchronous && s.inclination < 10.0) {
        f.kind = "GEO";
    } else if (synchronous) {
        f.kind = "QZO";
    } else if (s.eccentricity > 0.25) {
        f.kind = "HEO";
    } else if (f.periodMin < 128.0) {
        f.kind = "LEO";
    } else {
        f.kind = "MEO";
    }
    return f;
}

// Keyed by the strings figuresOf puts in kind. A kind added there needs an entry here, or the
// facts line shows an empty name.
const QMap<QString, QString>& kindNames() {
    static const QMap<QString, QString> names{
        {"LEO", "低軌道"},  {"MEO", "中軌道"},       {"GEO", "静止軌道"},
        {"QZO", "準天頂軌道"}, {"HEO", "長楕円軌道"},
    };
    return names;
}

// "2026-08-21 12:47" (UTC), the epoch cut to the minute.
QString epochText(const velmora::ElementSet& s) {
    // Day 1 is 1 January, hence the day − 1 below. Day 233.533 of 2026 splits into day 233, which
    // is 21 August, and 0.533 × 1440 = 767.5, cut to 767 minutes, which is 12:47.
    const int day = static_cast<int>(std::floor(s.epochDayOfYear));
    const int minutes = static_cast<int>(std::floor((s.epochDayOfYear - day) * 1440.0));
    const QDate date = QDate(s.epochYear, 1, 1).addDays(day - 1 + minutes / 1440);
    return QString("%1 %2:%3")
        .arg(date.toString("yyyy-MM-dd"))
        .arg(minutes % 1440 / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

// The element file read as the program reads it when preset is chosen.
std::string readElementSets(const std::string& path, std::vector<PresetSatellite>& out) {
    velmora::ElementCatalog catalog;
    const velmora::CatalogLoadResult load = velmora::loadCatalogFile(catalog, path);
    if (!load) return path + ": " + velmora::catalogLoadMessage(load.failure());
    // Entries run from index 1 up to and including CatalogCount. Their order is kept and becomes
    // the numbering in the document.
    for (int k = 1; k <= catalog.CatalogCount; ++k) {
        PresetSatellite s;
        s.elements = catalog.Catalog[k];
        s.catalogNumber = static_cast<int>(velmora::readNumber(s.elements.catalogNumber));
        out.push_back(s);
    }
    return {};
}

// Requires a one-to-one match: a satellite without a note and a note without a satellite are both
// errors. Blank lines and lines starting with # are skipped, even when indented.
std::string attachNotes(const std::string& path, std::vector<PresetSatellite>& sats) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return "cannot read " + path;
    QTextStream in(&file);
    QMap<int, QStringList> notes;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList parts = line.split('|');
        // Exactly two bars are accepted, so a purpose text cannot contain one itself.
        if (parts.size() != 3) return path + ": expected number|name|purpose: " + line.toStdString();
        // A later note with the same number replaces the earlier one.
        notes.insert(parts[0].toInt(), {parts[1], parts[2]});
    }
    for (PresetSatellite& s : sats) {
        const auto note = notes.find(s.catalogNumber);
        if (note == notes.end()) {
            return path + ": no note for " + s.name().toStdString() + " (" +
                   std::to_string(s.catalogNumber) + ")";
        }
        s.japaneseName = (*note)[0];
        s.purpose = (*note)[1];
        // Removing each used note leaves just the unmatched ones for the check after the loop. It
        // has to follow the two copies, because erase invalidates the iterator. It also means that
        // a second satellite with the same number finds no note and is reported.
        notes.erase(note);
    }
    if (!notes.isEmpty()) {
        return path + ": note for " + std::to_string(notes.firstKey()) +
               ", which is not in the element file";
    }
    return {};
}

// Rounds to whole kilometres and groups the thousands with commas whatever the system locale is:
// 35786.4 becomes "35,786".
QString kilometres(double km) {
    return QLocale(QLocale::English).toString(static_cast<long long>(std::lround(km)));
}

// Near-circular orbits get one altitude, eccentric ones their range.
QString altitudeText(const OrbitFigures& f, const velmora::ElementSet& s) {
    // The introduction quotes this 0.01 limit to the reader, so the two must change together. Just
    // below it the range can still be noticeable: with a = 7000 km and e = 0.009, perigee and
    // apogee differ by 126 km.
    if (s.eccentricity < 0.01) return QString("約 %1 km").arg(kilometres(f.meanAltKm));
    return QString("%1～%2 km").arg(kilometres(f.perigeeAltKm), kilometres(f.apogeeAltKm));
}

// Lays out text top to bottom over A4 pages, with a running head and a page
// number on every page. Lengths are in millimetres.
class PageWriter {
public:
    // The writer must already have its page size, margins and resolution, because painting starts
    // on it here, and it must outlive this object. The first page gets its head and foot at once.
    explicit PageWriter(QPdfWriter& writer) : writer_(writer), painter_(&writer) {
        painter_.setRenderHint(QPainter::Antialiasing);
        startPage();
    }

    double width() const { return writer_.width() / pxPerMm(); }

    // Starts a new page unless the height fits above the footer; an exact fit stays. A block
    // taller than a whole page is not split, so callers ask for pieces that fit on one.
    void ensureSpace(double heightMm) {
        if (y_ + heightMm > bodyBottom()) newPage();
    }
    void skip(double mm) { y_ += mm; }

    // Wrapped text across the given column; returns its height.
    double text(const QString& s, const QFont& font, QColor colour, double xMm, double wMm,
                int flags = Qt::AlignLeft) {
        // The cursor stays where it is, so several texts can share a line; the caller moves on
        // with skip.
        return drawIn(QRectF(xMm, y_, wMm, bodyBottom() - y_), s, font, colour, flags);
    }
    // Wraps as drawIn does, so with the same font and width the result is the height the text will
    // take. The box is 1000 mm high to keep the page end out of the measurement.
    double measure(const QString& s, const QFont& font, double wMm) {
        painter_.setFont(font);
        const QRectF box(0, 0, px(wMm), px(1000));
        return painter_.boundingRect(box, Qt::TextWordWrap, s).height() / pxPerMm();
    }
    // A paragraph over the full width; the cursor moves below it.
    void paragraph(const QString& s, const QFont& font, QColor colour = Qt::black,
                   double indentMm = 0) {
        // Measured before drawing, so that a paragraph that does not fit moves to the next page as
        // a whole.
        const double h = measure(s, font, width() - indentMm);
        ensureSpace(h);
        y_ += text(s, font, colour, indentMm, width() - indentMm);
    }
    void fillBox(double xMm, double yOffsetMm, double wMm, double hMm, QColor colour) {
        // The offset is relative to the cursor and may be negative, which lets a band begin
        // slightly above the text it lies behind. Fill it before drawing the text, or it covers
        // the text.
        painter_.fillRect(QRectF(px(xMm), px(y_ + yOffsetMm), px(wMm), px(hMm)), colour);
    }
    void rule(QColor colour, double thicknessMm = 0.3) {
        fillBox(0, 0, width(), thicknessMm, colour);
    }
    double y() const { return y_; }

private:
    // Must agree with the resolution set in writePresetDocument: 300 dots per inch over 25.4 mm is
    // about 11.8 pixels per millimetre. With another resolution these lengths would no longer be
    // true millimetres.
    static double pxPerMm() { return 300.0 / 25.4; }
    static double px(double mm) { return mm * pxPerMm(); }
    // The last 10 mm of the printable height are kept for the page number, which startPage draws 5
    // mm below this limit.
    double bodyBottom() const { return writer_.height() / pxPerMm() - 10.0; }

    // Draws into a box given in mm; returns the height the text takes.
    double drawIn(const QRectF& mm, const QString& s, const QFont& font, QColor colour,
                  int flags) {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QRectF box(px(mm.x()), px(mm.y()), px(mm.width()), px(mm.height()));
        const QRectF used = painter_.boundingRect(box, flags | Qt::TextWordWrap, s);
        painter_.drawText(box, flags | Qt::TextWordWrap, s);
        return used.height() / pxPerMm();
    }

    void newPage() {
        writer_.newPage();
        startPage();
    }
    void startPage() {
        ++page_;
        QFont small("IPAPGothic");
        small.setPointSizeF(8);
        const QColor grey(110, 110, 110);
        drawIn(QRectF(0, 0, width(), 5), "VELMORA  プリセット衛星の概要", small, grey,
               Qt::AlignLeft);
        drawIn(QRectF(0, bodyBottom() + 5, width(), 5), QString("- %1 -").arg(page_), small,
               grey, Qt::AlignHCenter);
        // rule draws at the cursor, so the cursor is first put under the running head and then
        // moved to where the body begins.
        y_ = 4.5;
        rule(QColor(150, 170, 200), 0.2);
        y_ = 10.5;
    }

    QPdfWriter& writer_;
    QPainter painter_;
    double y_ = 0;
    int page_ = 0;
};

QFont font(double points, bool bold = false) {
    QFont f("IPAPGothic");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

const QColor kInk(20, 20, 20);
const QColor kHeading(20, 50, 110);
const QColor kMuted(90, 90, 90);
const QColor kBand(228, 236, 248);

void writeIntroduction(PageWriter& out, std::size_t count, const QString& fileName) {
    out.paragraph("プリセット衛星の概要", font(20, true), kHeading);
    out.skip(1);
    out.paragraph("VELMORA 人工衛星の軌道表示 ─ 軌道要素ファイル " + fileName + " の収録衛星",
                  font(10.5), kMuted);
    out.skip(5);
    out.paragraph(
        QString("この資料は、起動後の「VELMORA (TLE)」の画面で preset を選んだときに読み込まれる"
                "軌道要素ファイル %1 の %2 機の衛星について、用途と軌道のあらましをまとめたもの"
                "です。日本の衛星を中心に、国際宇宙ステーションなど広く知られた衛星を加えています。"
                "軌道の数値は、いずれもファイルの軌道要素から計算した、元期(軌道要素が観測された"
                "日時)における目安です。")
            .arg(fileName)
            .arg(count),
        font(10), kInk);
    out.skip(5);

    out.paragraph("軌道の数値の求め方", font(12, true), kHeading);
    out.skip(1.5);
    // The radius quoted is the one the altitudes are computed with.
    const QString earthRadius = kilometres(velmora::kEarthRadius);
    // The single arg fills all three %1 places with the same radius.
    const QStringList rules{
        "周期(分) = 1440 ÷ 平均運動(回/日)",
        "軌道長半径 a = (μ ÷ n²) の立方根。μ は地球の重力定数(398,600 km³/s²)、n は平均運動を"
        "角速度に直したもの",
        QString("高度 = a − 地球半径(%1 km)。離心率が 0.01 以上の軌道では、近地点高度 a(1 − e) − "
                "%1 km から遠地点高度 a(1 + e) − %1 km までの範囲を示します(e は離心率)")
            .arg(earthRadius),
        "軌道傾斜角は赤道面に対する軌道面の傾きです。90度に近い軌道は極の近くを通り、98度前後の"
        "太陽同期軌道は毎日ほぼ同じ地方時に同じ地域の上空を通ります",
    };
    for (const QString& r : rules) out.paragraph("・" + r, font(10), kInk, 3);
    out.skip(5);

    out.paragraph("軌道の種類", font(12, true), kHeading);
    out.skip(1.5);
    const QStringList kinds{
        "LEO(低軌道):高度およそ2,000 km以下、周期は約90～130分。地球観測や有人宇宙施設",
        "GEO(静止軌道):赤道上空約35,800 km、周期1恒星日。地上からは空の一点に止まって見える",
        "QZO(準天頂軌道):静止軌道と同じ周期で赤道面から傾いた軌道。日本のほぼ真上に長くとどまる",
        "HEO(長楕円軌道):近地点と遠地点の高度が大きく異なる、細長い楕円の軌道",
    };
    for (const QString& k : kinds) out.paragraph("・" + k, font(10), kInk, 3);
    out.skip(6);
}

void writeSummaryTable(PageWriter& out, const std::vector<PresetSatellite>& sats) {
    out.paragraph("一覧", font(12, true), kHeading);
    out.skip(2);
    // Column left edges and widths in mm: No, name, number, kind, incl., period, altitude.
    const double xs[] = {0, 8, 58, 78, 94, 114, 134};
    // The last column ends at 134 + 38 = 172 mm, inside the 174 mm that A4 leaves between margins
    // of 18 mm.
    const double ws[] = {7, 50, 18, 14, 18, 18, 38};
    const QStringList head{"No.", "衛星名(ファイル上の名称)", "カタログ番号", "種類", "傾斜角",
                           "周期", "高度"};
    const QFont headFont = font(8.5, true);
    const QFont cellFont = font(8.5);
    const double rowH = 5.2;
    // Draws one row at the cursor and moves below it. The row height is fixed, so each cell has to
    // fit on one line of its column.
    auto row = [&](const QStringList& cells, const QFont& f, QColor band) {
        out.ensureSpace(rowH);
        // The band starts 0.8 mm above the text and is one row high, so it ends exactly where the
        // next row's band begins. An invalid colour means no band.
        if (band.isValid()) out.fillBox(0, -0.8, out.width(), rowH, band);
        for (int c = 0; c < cells.size(); ++c) {
            const int align = c >= 2 ? Qt::AlignRight : Qt::AlignLeft;
            out.text(cells[c], f, kInk, xs[c], ws[c], align);
        }
        out.skip(rowH);
    };
    row(head, headFont, QColor(200, 214, 236));
    for (std::size_t i = 0; i < sats.size(); ++i) {
        const PresetSatellite& s = sats[i];
        const velmora::ElementSet& e = s.elements;
        const OrbitFigures f = figuresOf(e);
        // A default QColor is invalid, so every other row stays white.
        row({QString::number(i + 1), s.name(), QString::number(s.catalogNumber), f.kind,
             QString::number(e.inclination, 'f', 2) + "°",
             QString::number(f.periodMin, 'f', 1) + " 分", altitudeText(f, e)},
            cellFont, i % 2 ? kBand : QColor());
    }
    out.skip(6);
}

void writeSatellite(PageWriter& out, std::size_t index, const PresetSatellite& s) {
    const velmora::ElementSet& e = s.elements;
    const OrbitFigures f = figuresOf(e);
    const QString facts =
        QString("カタログ番号 %1  ／  種類 %2(%3)  ／  元期 %4 UTC")
            .arg(s.catalogNumber)
            .arg(f.kind, kindNames().value(f.kind), epochText(e));
    QString orbit = QString("軌道傾斜角 %1°  ／  周期 %2 分  ／  離心率 %3  ／  高度 %4")
                        .arg(QString::number(e.inclination, 'f', 2),
                             QString::number(f.periodMin, 'f', 1),
                             QString::number(e.eccentricity, 'f', 4), altitudeText(f, e));
    const double indent = 4;
    // The whole block is measured first to keep heading, figures and purpose on one page. The
    // fixed 8 + 6 = 14 mm cover the advances between here and the last paragraph, 0.8 + 8 + 0.5 +
    // 1.5 = 10.8 mm. Larger gaps below need a larger reserve here.
    const double needed = 8 + out.measure(facts, font(9), out.width() - indent) +
                          out.measure(orbit, font(9), out.width() - indent) +
                          out.measure(s.purpose, font(10), out.width() - indent) + 6;
    out.ensureSpace(needed);

    out.fillBox(0, -1.2, out.width(), 7.4, kBand);
    // Painted after the pale band, so the dark stripe shows on top of its left edge.
    out.fillBox(0, -1.2, 1.2, 7.4, kHeading);
    out.text(QString("%1. %2").arg(index + 1).arg(s.japaneseName), font(11.5, true), kHeading,
             indent, out.width() - indent - 4);
    out.skip(0.8);
    // Shares the heading's line, set against the right edge. Neither text moves the cursor; the
    // skip of 8 mm afterwards clears the band.
    out.text(s.name(), font(9), kMuted, indent, out.width() - indent - 3, Qt::AlignRight);
    out.skip(8);
    out.paragraph(facts, font(9), kMuted, indent);
    out.skip(0.5);
    out.paragraph(orbit, font(9), kMuted, indent);
    out.skip(1.5);
    out.paragraph(s.purpose, font(10), kInk, indent);
    out.skip(4.5);
}

}  // namespace

std::string writePresetDocument(const std::string& tlePath, const std::string& notesPath,
                                const std::string& pdfPath) {
    std::vector<PresetSatellite> sats;
    if (std::string error = readElementSets(tlePath, sats); !error.empty()) return error;
    if (std::string error = attachNotes(notesPath, sats); !error.empty()) return error;

    QPdfWriter writer(QString::fromStdString(pdfPath));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
    // Set before PageWriter is created, since its pixel conversion relies on this value. The
    // margins leave a printable area of 174 × 267 mm.
    writer.setResolution(300);
    writer.setTitle("VELMORA プリセット衛星の概要");
    writer.setCreator("VELMORA gen-docs");
    {
        // The enclosing block ends the painter's life, which completes the PDF before the check
        // that follows.
        PageWriter out(writer);
        writeIntroduction(out, sats.size(), "TLE.txt");
        writeSummaryTable(out, sats);
        // Keeps the section heading away from the foot of a page, with room for the first
        // satellite to start below it.
        out.ensureSpace(40);
        out.paragraph("各衛星の概要", font(12, true), kHeading);
        out.skip(3);
        for (std::size_t i = 0; i < sats.size(); ++i) writeSatellite(out, i, sats[i]);
    }
    if (!QFile::exists(QString::fromStdString(pdfPath))) return "cannot write " + pdfPath;
    return {};
}

}  // namespace datagen
