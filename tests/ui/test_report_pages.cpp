// The report pages as drawn: a recording paint device takes every text, rectangle and line the
// page drawing paints, so that positions, subscripts, grey rows, the footer and the absence of
// overlaps are checked on what reaches the paper, not on pixels. And the company logo: read no
// larger than the header needs, shrunk to its box, kept sharp in the PDF, refused quickly when
// the path names no picture.
#include <sys/stat.h>

#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "calc/calculation.h"
#include "printout/logo.h"
#include "printout/report_pages.h"
#include "projectfile/file_flows.h"

using namespace phonikon;

namespace {

struct GezeichneterText {
    QString text;
    QFont schrift;
    QPointF grundlinie;  // left end of the baseline, in report pixels
    QRectF tinte;        // the ink, in report pixels
    QPainterPath umriss;
};

struct GezeichnetesRechteck {
    QRectF rechteck;
    QBrush pinsel;
};

// What a page drawing painted, in the page's coordinates.
struct Aufzeichnung {
    std::vector<GezeichneterText> texte;
    std::vector<GezeichnetesRechteck> rechtecke;
    std::vector<QLineF> linien;
    std::vector<QRectF> bilder;
};

class Aufnahme : public QPaintEngine {
  public:
    explicit Aufnahme(Aufzeichnung& a) : QPaintEngine(QPaintEngine::AllFeatures), a_(a) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& zustand) override {
        if (zustand.state() & DirtyTransform) transform_ = zustand.transform();
        if (zustand.state() & DirtyBrush) pinsel_ = zustand.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF& r, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override {
        a_.bilder.push_back(transform_.mapRect(r));
    }
    void drawRects(const QRectF* r, int n) override {
        for (int i = 0; i < n; ++i) a_.rechtecke.push_back({transform_.mapRect(r[i]), pinsel_});
    }
    void drawLines(const QLineF* l, int n) override {
        for (int i = 0; i < n; ++i) a_.linien.push_back(transform_.map(l[i]));
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& t) override {
        GezeichneterText g{t.text(), t.font(), transform_.map(p), {}, {}};
        g.umriss.addText(p, t.font(), t.text());
        g.umriss = transform_.map(g.umriss);
        g.tinte = g.umriss.boundingRect();
        a_.texte.push_back(g);
    }

  private:
    Aufzeichnung& a_;
    QTransform transform_;
    QBrush pinsel_;
};

// The printable area of an A4 page at 96 dots per inch: one device pixel per report pixel.
class Blatt : public QPaintDevice {
  public:
    explicit Blatt(Aufzeichnung& a) : aufnahme_(a) {}
    QPaintEngine* paintEngine() const override { return &aufnahme_; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return int(kBerichtBreite);
            case PdmHeight:
                return int(kBerichtHoehe);
            case PdmWidthMM:
                return 190;
            case PdmHeightMM:
                return 277;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    mutable Aufnahme aufnahme_;
};

Projekt Beispiel(const char* datei = "beispiel.dat") {
    Projekt p(',');
    const auto ergebnis = Projekt_Einlesen(p, std::string(PHONIKON_EXAMPLES_DIR) + "/" + datei);
    if (ergebnis.fehler) qFatal("%s: %s", datei, ergebnis.fehler->c_str());
    return p;
}

Druckbericht Druck(const Projekt& p, const Firmendaten& firma) {
    auto b = Druckbericht_Erstellen(p, firma, QImage());
    if (auto* meldung = std::get_if<std::string>(&b)) qFatal("%s", meldung->c_str());
    return std::get<Druckbericht>(b);
}

// Draws a page without its pictures (emblem, logo, sketch, junctions draw texts of their own), so
// that every recorded text is one of the page's texts.
Aufzeichnung Zeichnen(const Berichtsseite& seite, const Druckbericht& b) {
    Berichtsseite ohneBilder = seite;
    ohneBilder.bilder.clear();
    Aufzeichnung a;
    Blatt blatt(a);
    QPainter maler(&blatt);
    Berichtsseite_Zeichnen(maler, QRectF(0, 0, kBerichtBreite, kBerichtHoehe), ohneBilder, b);
    maler.end();
    return a;
}

const GezeichneterText* Finden(const Aufzeichnung& a, const QString& text, int ab = 0) {
    for (size_t i = size_t(ab); i < a.texte.size(); ++i)
        if (a.texte[i].text == text) return &a.texte[i];
    return nullptr;
}

double Pixelgroesse(const QFont& f) {
    return f.pointSizeF() * 96.0 / 72.0;
}

// Two inks collide when their glyph outlines share area.
bool Beruehren(const GezeichneterText& a, const GezeichneterText& b) {
    return a.tinte.intersects(b.tinte) && a.umriss.intersects(b.umriss);
}

QString Ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    prozess.waitForFinished();
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

}  // namespace

class TestReportPages : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    // A blue disc on white; `rauschen` adds noise as in a photograph, where lossless storage costs
    // more than JPEG.
    QString Bilddatei(const QString& name, QSize groesse, const char* format = nullptr,
                      bool rauschen = false) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
        if (rauschen)
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    bild.setPixel(x, y, qRgb(rand() % 256, rand() % 256, 200));
        QPainter maler(&bild);
        maler.setBrush(Qt::darkBlue);
        maler.drawEllipse(QRect(QPoint(0, 0), groesse).adjusted(10, 10, -10, -10));
        maler.end();
        const QString pfad = ordner_.filePath(name);
        if (!bild.save(pfad, format)) qFatal("cannot write %s", qPrintable(pfad));
        return pfad;
    }

  private slots:
    // R'w and DnT,w: each subscript follows its letter, smaller and lower, under the prime of R',
    // and ends before the "=", which stands in one column for both rows, as do the values.
    void ergebniszeilenMitIndexWieGesetzt() {
        const Projekt p = Beispiel();
        const Druckbericht b = Druck(p, Firmendaten{});
        const Aufzeichnung a = Zeichnen(b.inhalt.rechenblatt, b);
        const struct {
            const char *zeichen, *buchstabe, *index, *wert;
        } zeilen[] = {{"R'", "R", "w", "51,0 [dB]"}, {"D", "D", "nT,w", "52,1 [dB]"}};
        std::vector<double> gleichLinks, wertLinks;
        for (const auto& z : zeilen) {
            const GezeichneterText* zeichen = Finden(a, z.zeichen);
            QVERIFY2(zeichen, z.zeichen);
            const int nach = int(zeichen - a.texte.data()) + 1;
            const GezeichneterText* index = Finden(a, z.index, nach);
            const GezeichneterText* gleich = Finden(a, "=", nach);
            const GezeichneterText* wert = Finden(a, z.wert, nach);
            QVERIFY(index && gleich && wert);

            const double groesse = Pixelgroesse(zeichen->schrift);
            QCOMPARE(index->schrift.pointSizeF(), zeichen->schrift.pointSizeF() * 0.75);
            const double tiefer = index->grundlinie.y() - zeichen->grundlinie.y();
            QVERIFY2(tiefer > 0.1 * groesse && tiefer < 0.35 * groesse, qPrintable(z.index));
            const double nachBuchstabe =
                zeichen->grundlinie.x() +
                QFontMetricsF(zeichen->schrift).horizontalAdvance(z.buchstabe);
            QCOMPARE(index->grundlinie.x(), nachBuchstabe);
            QVERIFY2(gleich->tinte.left() - index->tinte.right() >= 2, qPrintable(z.index));
            QVERIFY(!Beruehren(*index, *zeichen));
            QVERIFY(!Beruehren(*index, *gleich));
            // One baseline for letter, "=" and value.
            QCOMPARE(gleich->grundlinie.y(), zeichen->grundlinie.y());
            QCOMPARE(wert->grundlinie.y(), zeichen->grundlinie.y());
            gleichLinks.push_back(gleich->grundlinie.x());
            wertLinks.push_back(wert->grundlinie.x());
        }
        QCOMPARE(gleichLinks[0], gleichLinks[1]);
        QCOMPARE(wertLinks[0], wertLinks[1]);
    }

    // The flank blocks and result rows where the layout puts them, the result rows grey, the
    // footer's page number ending at the right edge of its box.
    void bloeckeGraueZeilenUndFussWieGezeichnet() {
        const Projekt p = Beispiel();
        const Druckbericht b = Druck(p, Firmendaten{});
        const Aufzeichnung a = Zeichnen(b.inhalt.rechenblatt, b);
        auto rechteck = [&](QRectF soll) -> const GezeichnetesRechteck* {
            for (const auto& r : a.rechtecke)
                if (r.rechteck == soll) return &r;
            return nullptr;
        };
        for (int oben : {379, 407, 518, 629, 740}) {
            const auto* r = rechteck(QRectF(50, 94 + oben, 660, oben == 379 ? 29 : 112));
            QVERIFY2(r, qPrintable(QString::number(oben)));
            QCOMPARE(r->pinsel.style(), Qt::NoBrush);
        }
        for (int oben : {851, 874}) {
            const auto* r = rechteck(QRectF(50, 94 + oben, 660, 24));
            QVERIFY2(r, qPrintable(QString::number(oben)));
            QCOMPARE(r->pinsel.color(), QColor(221, 221, 221));
        }
        const GezeichneterText* fuss = Finden(a, "Phonikon  –  Seite 2 von 2");
        QVERIFY(fuss);
        const double rechts =
            fuss->grundlinie.x() + QFontMetricsF(fuss->schrift).horizontalAdvance(fuss->text);
        QVERIFY2(qAbs(rechts - 710) < 0.01, qPrintable(QString::number(rechts)));
        QVERIFY(fuss->grundlinie.y() > 1016 && fuss->grundlinie.y() < kBerichtHoehe);
        // The rule under the header and the one above the footer.
        QVERIFY(std::count(a.linien.begin(), a.linien.end(), QLineF(40, 92, 700, 92)) == 1);
        QVERIFY(std::count(a.linien.begin(), a.linien.end(), QLineF(40, 1014, 710, 1014)) == 1);
    }

    // Long names, layer lines, linings and company fields: no text touches another, leaves the
    // page or runs into a picture; shortened texts end with "…" and keep a lining's frequency.
    void langeTexteUeberlappenNichts() {
        Projekt p = Beispiel();
        auto& f = p.Fenster;
        f.edit_Projekt =
            "Wohnanlage Am Mühlbach, Neubau von 48 Wohneinheiten mit Tiefgarage und "
            "Gewerbeeinheiten im Erdgeschoss, Bauabschnitt II (Haus C und D), Ausführungsplanung "
            "Schallschutz nach DIN 4109, Fortschreibung der Berechnungen nach Planänderung";
        f.edit_room = {"", "Kinderzimmer Süd 1", "Wohnung Erdgeschoss rechts mit Galerie"};
        f.edit_TB = "Wohnungstrenndecke aus Stahlbeton mit schwimmendem Estrich";
        f.edit_Variante = "Variante B – Vorsatzschalen an allen Flanken, Estrich entkoppelt";
        for (int i = 1; i <= 4; ++i) {
            f.edit_Flanke[i] = "Außenwand gegen Erdreich";
            f.edit_LF[i] = "12,375";
            f.Memo[i][1] = {"17,5 cm  Porenbeton-Planstein PP2-0,40 mit Dünnbettmörtel (400 kg/m³)",
                            "24 cm  Hochlochziegel HLz 12-1,2 Wärmedämmziegel (1200 kg/m³)",
                            "1,5 cm  Kalkzementputz mit Gewebeeinlage (1800 kg/m³)"};
            f.Memo[i][2] = f.Memo[i][1];
            f.edit_VS[i][1] =
                "GK-Vorsatzschale 50 mm auf Metallständer mit Mineralwolle und Fugenband / f = "
                "63Hz";
        }
        f.Memo[0][0] = f.Memo[1][1];
        f.edit_VS[0][1] = f.edit_VS[1][1];
        p.Element[0][0].Konstrukt = p.Element[1][2].Konstrukt = 0;
        Firmendaten firma;
        firma.edit_Fa = "Ingenieurbüro für Bauphysik, Akustik und Schallschutz Dr.-Ing. Mustermann";
        firma.edit_Str = "Hauptstraße 123a, Hinterhaus, 3. Obergeschoss links";
        firma.edit_Ort = "Bad Münstereifel-Iversheim an der Erft";
        firma.edit_Mail = "maximiliane.musterfrau-beispielhaft@ingenieurbuero-mustermann.de";
        firma.edit_www = "https://www.ingenieurbuero-mustermann-und-partner.de/schallschutz";
        firma.edit_Bearbeiter = "Dipl.-Ing. (FH) Maximiliane Musterfrau-Beispielhaft";
        firma.edit_FaNameLeft = "200";
        const Druckbericht b = Druck(p, firma);

        int gekuerzt = 0;
        for (const Berichtsseite* seite : {&b.inhalt.deckblatt, &b.inhalt.rechenblatt}) {
            const Aufzeichnung a = Zeichnen(*seite, b);
            QVERIFY(a.texte.size() > 20);
            for (size_t n = 0; n < a.texte.size(); ++n) {
                const GezeichneterText& t = a.texte[n];
                QVERIFY2(QRectF(0, 0, kBerichtBreite, kBerichtHoehe).contains(t.tinte),
                         qPrintable(t.text));
                for (size_t m = n + 1; m < a.texte.size(); ++m)
                    QVERIFY2(!Beruehren(t, a.texte[m]),
                             qPrintable(t.text + " / " + a.texte[m].text));
                for (const Berichtsbild& bild : seite->bilder) {
                    if (bild.art == Berichtsbild::Art::Logo) continue;
                    const QRectF box(bild.x, bild.y, bild.breite, bild.hoehe);
                    QVERIFY2(!box.intersects(t.tinte),
                             qPrintable(t.text + " / " + QString::fromStdString(bild.name)));
                }
                if (t.text.contains(QChar(0x2026))) ++gekuerzt;
            }
            if (seite == &b.inhalt.rechenblatt) {
                QVERIFY(Finden(a, "Vorsatzschale Kinderzimmer Süd 1"));
                // Beside the sketch the separating element's lining wraps to two lines and comes
                // out whole, its frequency included.
                const QString vs = QString::fromStdString(p.Fenster.edit_VS[0][1]);
                bool ganz = false;
                for (size_t k = 0; k + 1 < a.texte.size(); ++k)
                    ganz |= a.texte[k].text + " " + a.texte[k + 1].text == vs;
                QVERIFY(ganz);
            }
        }
        QVERIFY(gekuerzt > 10);
    }

    // The impact sheet and the cover page of a floor with long room names and a long source of
    // the impact requirement: no text touches another or leaves the page, and the lines of the
    // impact block come out whole (wrapped or a little smaller, never shortened).
    void trittschallblattUngekuerzt() {
        Projekt p = Beispiel("trittschall_decke.dat");
        p.Fenster.edit_room = {"", "Wohnung 3.OG links", "Wohnung 2.OG links"};
        p.TrittschallAnforderung->quelle =
            "Vertrag mit der Bauherrengemeinschaft vom 12. 3. 2026, Anlage 4: erhöhter "
            "Schallschutz nach DIN 4109-5 für Wohnungstrenndecken über Aufenthaltsräumen";
        Berechnen(p);
        const Druckbericht b = Druck(p, Firmendaten{});
        QVERIFY(b.inhalt.trittschallblatt);
        for (const Berichtsseite* seite : {&b.inhalt.deckblatt, &*b.inhalt.trittschallblatt}) {
            const Aufzeichnung a = Zeichnen(*seite, b);
            for (size_t n = 0; n < a.texte.size(); ++n) {
                const GezeichneterText& t = a.texte[n];
                if (t.text.trimmed().isEmpty()) continue;  // an empty company field, no ink
                QVERIFY2(QRectF(0, 0, kBerichtBreite, kBerichtHoehe).contains(t.tinte),
                         qPrintable(t.text));
                for (size_t m = n + 1; m < a.texte.size(); ++m)
                    QVERIFY2(!Beruehren(t, a.texte[m]),
                             qPrintable(t.text + " / " + a.texte[m].text));
            }
        }
        const Aufzeichnung a = Zeichnen(*b.inhalt.trittschallblatt, b);
        QString alles;
        for (const auto& t : a.texte) {
            QVERIFY2(!t.text.contains(QChar(0x2026)), qPrintable(t.text));
            alles += t.text + ' ';
        }
        QVERIFY(alles.simplified().contains("Raum unter der Decke: Raum 2 (Wohnung 2.OG links)"));
        QVERIFY(alles.simplified().contains("über Aufenthaltsräumen"));
        QVERIFY(alles.simplified().contains("Anforderung: zul. L' n,w ≤ 50 dB"));
        QVERIFY(alles.simplified().contains("Vergleichswert: L' n,w + u prog = 41,5 dB"));
    }

    // Where neither Arial nor Liberation Sans is installed, the font that stands in gets Arial's
    // widths, so that the fixed layout keeps its places; Liberation Sans stays as it is.
    void ersatzschriftMitArialsBreiten() {
        const QString satz = "Flankendämm-Maß: 78,8 [dB] Vorsatzschale Wohnung OG 0123456789";
        auto breite = [&](QFont f) {
            f.setPixelSize(100);
            return QFontMetricsF(f).horizontalAdvance(satz);
        };
        const QFont liberation = Berichtsschriftart({"Liberation Sans"});
        QCOMPARE(QFontInfo(liberation).family(), QString("Liberation Sans"));
        QCOMPARE(liberation.letterSpacing(), 0.0);
        const double soll = breite(liberation);
        const QFont dejavu = Berichtsschriftart({"DejaVu Sans"});
        QFont roh("DejaVu Sans");
        QVERIFY2(breite(roh) > 1.05 * soll, "the stand-in is wider than Arial as it comes");
        const double ist = breite(dejavu);
        QVERIFY2(std::abs(ist / soll - 1) < 0.03, qPrintable(QString::number(ist / soll)));
    }

    // A logo far larger than the header is read at most as fine as 600 dpi in the box, shrunk
    // to fit the box keeping its aspect ratio; a small one stays at its own size.
    void logoGroesseImKopf() {
        const struct {
            const char* name;
            QSize pixel;
            const char* format;
            QSizeF imKopf;
            int hoechstensBreite;
        } faelle[] = {
            {"gross.png", {6000, 6000}, nullptr, {89, 89}, 557},
            {"gross.jpg", {6000, 6000}, nullptr, {89, 89}, 557},
            {"breit.png", {1164, 89}, nullptr, {582, 44.5}, 1164},
            {"klein.png", {40, 20}, nullptr, {40, 20}, 40},
            {"mittel.bmp", {300, 200}, "BMP", {133.5, 89}, 300},
        };
        for (const auto& fall : faelle) {
            const QString pfad = Bilddatei(fall.name, fall.pixel, fall.format);
            const Firmenlogo logo = LogoLaden(QFile::encodeName(pfad).toStdString());
            QVERIFY2(logo.stand == Firmenlogo::Stand::Geladen, qPrintable(logo.grund));
            QVERIFY2(logo.bild.width() <= fall.hoechstensBreite, fall.name);
            const QSizeF imKopf = logo.bild.deviceIndependentSize();
            QVERIFY2(qAbs(imKopf.width() - fall.imKopf.width()) < 0.01, fall.name);
            QVERIFY2(qAbs(imKopf.height() - fall.imKopf.height()) < 0.2, fall.name);
        }
    }

    // A picture whose reader cannot scale while decoding is read whole under a limit lifted for
    // that one read; the limit is the same afterwards.
    void speichergrenzeNurFuerDasEineBild() {
        const int vorher = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(16);
        const QString pfad = Bilddatei("gross.bmp", {2500, 2500}, "BMP");  // 25 MB decoded
        const Firmenlogo logo = LogoLaden(QFile::encodeName(pfad).toStdString());
        const int danach = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(vorher);
        QVERIFY2(logo.stand == Firmenlogo::Stand::Geladen, qPrintable(logo.grund));
        QCOMPARE(logo.bild.size(), QSize(557, 557));
        QCOMPARE(danach, 16);
    }

    // A path that names no picture gives no logo and says why, at once: a FIFO would block the
    // picture reader for good.
    void pfadOhneBild() {
        const QString fifo = ordner_.filePath("logo.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString text = ordner_.filePath("logo.txt");
        QFile datei(text);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("kein Bild");
        datei.close();
        using Stand = Firmenlogo::Stand;
        const struct {
            QString pfad;
            Stand stand;
        } faelle[] = {
            {"", Stand::KeinPfad},
            {" ", Stand::KeinPfad},
            {ordner_.filePath("fehlt.png"), Stand::Fehlt},
            {ordner_.filePath("kein/ordner/logo.png"), Stand::Fehlt},
            {ordner_.path(), Stand::Unbrauchbar},
            {fifo, Stand::Unbrauchbar},
            {text, Stand::Unbrauchbar},
        };
        for (const auto& fall : faelle) {
            const Firmenlogo logo = LogoLaden(QFile::encodeName(fall.pfad).toStdString());
            QVERIFY2(logo.stand == fall.stand, qPrintable(fall.pfad));
            QVERIFY(logo.bild.isNull());
            QCOMPARE(logo.grund.isEmpty(), fall.stand == Stand::KeinPfad);
        }
    }

    // In the PDF a fine logo keeps 600 dpi in its box, stored without loss unless it came as a
    // JPEG.
    void logoScharfImPdf() {
        if (QStandardPaths::findExecutable("pdfimages").isEmpty()) QSKIP("poppler-utils missing");
        const Projekt p = Beispiel();
        const struct {
            const char* name;
            QSize pixel;
            bool rauschen;
            const char* ablage;
        } faelle[] = {{"scharf.png", {6000, 6000}, false, "image"},
                      {"foto.png", {800, 800}, true, "image"},
                      {"foto.jpg", {800, 800}, true, "jpeg"}};
        for (const auto& [name, pixel, rauschen, ablage] : faelle) {
            const QString bild = Bilddatei(name, pixel, nullptr, rauschen);
            const Firmenlogo logo = LogoLaden(QFile::encodeName(bild).toStdString());
            auto bericht = Druckbericht_Erstellen(p, Firmendaten{}, logo.bild);
            const QString pdf = ordner_.filePath(QString(name) + ".pdf");
            QVERIFY(!Bericht_AlsPdf(pdf, std::get<Druckbericht>(bericht), false));
            const QStringList zeilen =
                Ausfuehren("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(zeilen.size(), 3);
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
            const QStringList spalten =
                zeilen[2].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            QCOMPARE(spalten[3], QString("557"));
            QVERIFY2(spalten[12].toInt() >= 590, qPrintable(zeilen[2]));
            QCOMPARE(spalten[8], QString(ablage));
        }
    }
};

QTEST_MAIN(TestReportPages)
#include "test_report_pages.moc"
