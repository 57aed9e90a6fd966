#include "printout/report_pages.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/disk_file.h"
#include "pictures/junction_pictures.h"
#include "pictures/sketch_picture.h"
#include "printout/logo.h"
#include "printout/pdf_info.h"
#include "resources/emblem.h"

namespace phonikon {
namespace {

// Undefined elements in the sketch: the light grey a button face has on most desktops.
const QColor kKnopfFarbe(240, 240, 240);

QFont Schrift(const QPainter& maler, double punkt, bool fett = false, bool unterstrichen = false) {
    static const QFont grund = Berichtsschriftart();
    QFont f = grund;
    // The painter counts in report pixels (96 per inch) while a point size is resolved at the
    // device's resolution; this size gives `punkt` points on paper.
    f.setPointSizeF(punkt * 96.0 / maler.device()->logicalDpiY());
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

QColor Farbwert(Farbe f) {
    return QColor(QRgb(f));
}

void FormZeichnen(QPainter& maler, const Berichtsform& f) {
    maler.setPen(QPen(Qt::black, 1));
    switch (f.art) {
        case Berichtsform::Art::Linie:
            maler.drawLine(QPointF(f.x, f.y), QPointF(f.x + f.breite, f.y + f.hoehe));
            break;
        case Berichtsform::Art::Rahmen:
            maler.setBrush(Qt::NoBrush);
            maler.drawRect(QRectF(f.x, f.y, f.breite, f.hoehe));
            break;
        case Berichtsform::Art::GrauerRahmen:
            maler.setBrush(QColor(221, 221, 221));
            maler.drawRect(QRectF(f.x, f.y, f.breite, f.hoehe));
            break;
    }
}

// A subscript is three quarters the size of its symbol and sits a fifth of the symbol's size
// below its baseline; a prime ending the text before it stands above the subscript, not before it.
void FormelZeichnen(QPainter& maler, const QRectF& box, const QFont& schrift,
                    const Berichtstext& t) {
    const QFontMetricsF mass(schrift, maler.device());
    QFont klein = schrift;
    klein.setPointSizeF(schrift.pointSizeF() * 0.75);
    const QFontMetricsF kleinMass(klein, maler.device());
    const double grundlinie = box.top() + mass.ascent();
    const double tiefer = 0.2 * t.punkt * 96.0 / 72.0;  // the font size in report pixels

    double x = box.left();
    QString vorher = QString::fromStdString(t.text);
    maler.setFont(schrift);
    maler.drawText(QPointF(x, grundlinie), vorher);
    for (const Formelteil& teil : t.formel) {
        QString ohneStrich = vorher;
        while (ohneStrich.endsWith('\'')) ohneStrich.chop(1);
        const QString index = QString::fromStdString(teil.index);
        const double indexLinks = x + mass.horizontalAdvance(ohneStrich);
        maler.setFont(klein);
        maler.drawText(QPointF(indexLinks, grundlinie + tiefer), index);
        x = std::max(x + mass.horizontalAdvance(vorher),
                     indexLinks + kleinMass.horizontalAdvance(index));
        vorher = QString::fromStdString(teil.danach);
        maler.setFont(schrift);
        maler.drawText(QPointF(x, grundlinie), vorher);
    }
}

// The lines of a text word-wrapped to `breite`: start and length of each.
std::vector<std::pair<int, int>> Umbrechen(QPainter& maler, double breite, const QFont& schrift,
                                           const QString& text) {
    QTextLayout satz(text, schrift, maler.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(option);
    satz.beginLayout();
    std::vector<std::pair<int, int>> zeilen;
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(breite);
        zeilen.emplace_back(zeile.textStart(), zeile.textLength());
    }
    satz.endLayout();
    return zeilen;
}

// How many lines of the font the box holds: at least one.
size_t ZeilenImKasten(QPainter& maler, const QRectF& box, const QFont& schrift) {
    const QFontMetricsF mass(schrift, maler.device());
    return std::max<size_t>(1, size_t(box.height() / mass.lineSpacing()));
}

// Word-wrapped lines of `text` + `ende` from the top of the box; when they need more lines than
// the box holds, the last one that fits ends with "…" and then `ende`, kept whole.
void UmbruchZeichnen(QPainter& maler, const QRectF& box, const QFont& schrift, const QString& text,
                     const QString& ende) {
    const QFontMetricsF mass(schrift, maler.device());
    const QString ganz = text + ende;
    const std::vector<std::pair<int, int>> zeilen = Umbrechen(maler, box.width(), schrift, ganz);
    const size_t passen = ZeilenImKasten(maler, box, schrift);
    maler.setFont(schrift);
    for (size_t n = 0; n < zeilen.size() && n < passen; ++n) {
        QString zeile = ganz.mid(zeilen[n].first, zeilen[n].second);
        if (n + 1 == passen && zeilen.size() > passen) {
            const QString rest = text.mid(std::min<int>(zeilen[n].first, text.size())).simplified();
            zeile =
                mass.elidedText(rest, Qt::ElideRight, box.width() - mass.horizontalAdvance(ende)) +
                ende;
        }
        maler.drawText(QPointF(box.left(), box.top() + n * mass.lineSpacing() + mass.ascent()),
                       zeile.trimmed());
    }
}

void TextZeichnen(QPainter& maler, const Berichtstext& t) {
    if (t.Ganz().empty()) return;
    QFont schrift = Schrift(maler, t.punkt, t.fett, t.unterstrichen);
    maler.setPen(Farbwert(t.farbe));
    const QRectF box(t.x, t.y, t.breite, t.hoehe);
    if (!t.formel.empty()) return FormelZeichnen(maler, box, schrift, t);
    const QString text = QString::fromStdString(t.text);
    const QString ende = QString::fromStdString(t.ende);
    if (t.umbruch) {
        // Smaller in half points while it needs more lines than the box holds and may get smaller.
        auto passtUmbrochen = [&] {
            return Umbrechen(maler, box.width(), schrift, text + ende).size() <=
                   ZeilenImKasten(maler, box, schrift);
        };
        for (double punkt = t.punkt - 0.5;
             t.kleinstPunkt > 0 && punkt >= t.kleinstPunkt && !passtUmbrochen(); punkt -= 0.5)
            schrift = Schrift(maler, punkt, t.fett, t.unterstrichen);
        return UmbruchZeichnen(maler, box, schrift, text, ende);
    }

    // One line: smaller in half points while it does not fit and may get smaller, then
    // shortened before its kept end.
    auto passt = [&] {
        return QFontMetricsF(schrift, maler.device()).horizontalAdvance(text + ende) <= box.width();
    };
    for (double punkt = t.punkt - 0.5; t.kleinstPunkt > 0 && punkt >= t.kleinstPunkt && !passt();
         punkt -= 0.5)
        schrift = Schrift(maler, punkt, t.fett, t.unterstrichen);
    const QFontMetricsF mass(schrift, maler.device());
    QString zeile = text + ende;
    if (mass.horizontalAdvance(zeile) > box.width())
        zeile = mass.elidedText(text, Qt::ElideRight, box.width() - mass.horizontalAdvance(ende)) +
                ende;
    const double links = t.rechtsbuendig ? box.right() - mass.horizontalAdvance(zeile) : box.left();
    maler.setFont(schrift);
    maler.drawText(QPointF(links, box.top() + mass.ascent()), zeile);
}

// The logo at its size in the header (see LogoLaden), shrunk further when the box is smaller,
// from the box's top-left corner. Drawn without lossy compression unless it came as JPEG, and at
// its full resolution, so that a fine logo stays sharp on paper.
void LogoZeichnen(QPainter& maler, const QRectF& box, const QImage& logo) {
    if (logo.isNull() || box.isEmpty()) return;
    const QSizeF eigen = logo.deviceIndependentSize();
    const double faktor =
        std::min({1.0, box.width() / eigen.width(), box.height() / eigen.height()});
    maler.save();
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.setRenderHint(QPainter::LosslessImageRendering, LogoVerlustfrei(logo));
    maler.drawImage(QRectF(box.topLeft(), eigen * faktor), logo);
    maler.restore();
}

// The sketch at its own size from the top-left corner of its box, clipped to the box.
void SkizzeImBericht(QPainter& maler, const QRectF& box, const Skizze& s) {
    maler.save();
    maler.setClipRect(box, Qt::IntersectClip);
    SkizzeZeichnen(maler, QRectF(box.topLeft(), QSizeF(Skizzengroesse(s))), s, kKnopfFarbe,
                   Schrift(maler, 8));
    maler.restore();
}

// The junction picture is square; it fills the height of its box, centred across.
void StossImBericht(QPainter& maler, const QRectF& box, const std::string& code) {
    const double seite = std::min(box.width(), box.height());
    const QRectF ziel(box.x() + (box.width() - seite) / 2, box.y(), seite, seite);
    StossZeichnen(maler, ziel, code);
}

void BildZeichnen(QPainter& maler, const Berichtsbild& bild, const Druckbericht& b) {
    const QRectF box(bild.x, bild.y, bild.breite, bild.hoehe);
    switch (bild.art) {
        case Berichtsbild::Art::Emblem:
            EmblemZeichnen(maler, box);
            break;
        case Berichtsbild::Art::Logo:
            LogoZeichnen(maler, box, b.logo);
            break;
        case Berichtsbild::Art::Skizze:
            SkizzeImBericht(maler, box, b.skizze);
            break;
        case Berichtsbild::Art::Stoss:
            StossImBericht(maler, box, bild.stossCode);
            break;
    }
}

}  // namespace

QFont Berichtsschriftart(const QStringList& familien) {
    QFont f;
    f.setFamilies(familien);
    f.setStyleHint(QFont::SansSerif);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The advance widths of Arial (and of Helvetica, which it matches) for the lower-case letters
    // and the digits, in thousandths of the font size.
    constexpr double kArialBreite = 18286;
    const QString probe = "abcdefghijklmnopqrstuvwxyz0123456789";
    auto breite = [&](const QFont& schrift) {
        QFont gross = schrift;
        gross.setPixelSize(1000);
        return QFontMetricsF(gross).horizontalAdvance(probe);
    };
    const double faktor = kArialBreite / breite(f);
    if (std::abs(faktor - 1) < 0.02) return f;
    // Another font stands in: narrowed or widened to Arial's widths, so that the texts keep the
    // places the layout gives them. Where the font system cannot stretch it, the spacing of its
    // letters makes up the difference.
    QFont gestreckt = f;
    gestreckt.setStretch(std::clamp(int(std::lround(faktor * 100)), 50, 200));
    const double rest = kArialBreite / breite(gestreckt);
    if (std::abs(rest - 1) < std::abs(faktor - 1)) {
        f = gestreckt;
        if (std::abs(rest - 1) < 0.02) return f;
    }
    const double abstand = kArialBreite / breite(f);
    f.setLetterSpacing(QFont::PercentageSpacing, 100 * abstand);
    return f;
}

void Berichtsseite_Zeichnen(QPainter& maler, const QRectF& ziel, const Berichtsseite& seite,
                            const Druckbericht& b) {
    maler.save();
    maler.translate(ziel.topLeft());
    const double massstab = std::min(ziel.width() / kBerichtBreite, ziel.height() / kBerichtHoehe);
    maler.scale(massstab, massstab);
    for (const Berichtsform& f : seite.formen) FormZeichnen(maler, f);
    for (const Berichtsbild& bild : seite.bilder) BildZeichnen(maler, bild, b);
    for (const Berichtstext& t : seite.texte) TextZeichnen(maler, t);
    maler.restore();
}

namespace {

QRectF Druckbereich(const QPagedPaintDevice& geraet) {
    return QRectF(0, 0, geraet.width(), geraet.height());
}

// The cover page and the calculation sheet (with the impact sheet where there is one) as far as
// they are wanted, one after the other and numbered among themselves.
void SeitenAusgeben(QPagedPaintDevice& geraet, const Druckbericht& b, bool deckblatt,
                    bool rechenblatt) {
    QPainter maler;
    if (!maler.begin(&geraet)) return;
    maler.setRenderHint(QPainter::TextAntialiasing);
    const std::vector<Berichtsseite> seiten = Berichtsseiten(b.inhalt, deckblatt, rechenblatt);
    for (size_t n = 0; n < seiten.size(); ++n) {
        if (n > 0) geraet.newPage();
        Berichtsseite_Zeichnen(maler, Druckbereich(geraet), seiten[n], b);
    }
    maler.end();
}

}  // namespace

std::variant<Druckbericht, std::string> Druckbericht_Erstellen(const Projekt& p,
                                                               const Firmendaten& firma,
                                                               const QImage& logo) {
    auto inhalt = Bericht_Erstellen(p, firma);
    if (auto* meldung = std::get_if<std::string>(&inhalt)) return *meldung;
    auto ohneRand = [](const std::string& s) {
        const auto anfang = s.find_first_not_of(' ');
        if (anfang == std::string::npos) return std::string();
        return s.substr(anfang, s.find_last_not_of(' ') - anfang + 1);
    };
    std::string titel = ohneRand(p.Fenster.edit_Projekt);
    if (titel.empty()) titel = p.DateiName.substr(p.DateiName.find_last_of('/') + 1);
    return Druckbericht{std::move(std::get<Bericht>(inhalt)), logo, p.SkizzenBild, titel,
                        ohneRand(firma.edit_Bearbeiter)};
}

QPageLayout Berichtsseitenlayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void Bericht_Ausgeben(QPagedPaintDevice& geraet, const Druckbericht& b, bool mitDeckblatt) {
    SeitenAusgeben(geraet, b, mitDeckblatt, true);
}

void Bericht_Drucken(QPrinter& drucker, const Druckbericht& b) {
    bool deckblatt = true, rechenblatt = true;
    if (drucker.printRange() == QPrinter::PageRange && drucker.fromPage() > 0) {
        deckblatt = drucker.fromPage() <= 1 && drucker.toPage() >= 1;
        // Page 2 and the impact sheet after it go out together.
        rechenblatt = drucker.toPage() >= 2 && drucker.fromPage() <= Berichtsseitenzahl(b.inhalt);
    }
    if (deckblatt || rechenblatt) SeitenAusgeben(drucker, b, deckblatt, rechenblatt);
}

QByteArray Bericht_PdfDaten(const Druckbericht& b, bool mitDeckblatt) {
    const PdfInfo info{b.titel.empty() ? QString("Schalltechnische Untersuchung")
                                       : QString::fromStdString(b.titel),
                       QString::fromStdString(b.autor), "Phonikon", QString("Qt ") + qVersion()};
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(Berichtsseitenlayout());
        pdf.setResolution(1200);
        pdf.setCreator(info.ersteller);
        pdf.setTitle(info.titel);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        pdf.setAuthor(info.autor);
#endif
        Bericht_Ausgeben(pdf, b, mitDeckblatt);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!info.autor.isEmpty()) PdfInfoNachtragen(bytes, info);
#endif
    return bytes;
}

std::optional<QString> Bericht_AlsPdf(const QString& pfad, const Druckbericht& b,
                                      bool mitDeckblatt) {
    const QByteArray bytes = Bericht_PdfDaten(b, mitDeckblatt);
    if (auto fehler = DateiErsetzen(QFile::encodeName(pfad).toStdString(),
                                    std::string_view(bytes.constData(), bytes.size())))
        return QString("Die Datei \"%1\" kann nicht geschrieben werden:\n%2")
            .arg(pfad, QString::fromStdString(*fehler));
    return std::nullopt;
}

}  // namespace phonikon
