// The sketch widget: colours at known points of the rendered picture, the quarter turn of the
// vertical situation, high-DPI rendering, the click signal and the clipboard copy.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include "calc/sketch_scene.h"
#include "mainwindow/sketch_view.h"

using namespace phonikon;

namespace {

// Points well inside single shapes of the horizontal picture.
const QPoint kTrennbauteilMitte(180, 150);
// Besides the colour on room 1's side, farbenDerElemente reads the same point moved 200 px to the
// right, where it expects a different colour, (0,128,0) instead of (0,0,128).
const QPoint kDeckeRaum1(130, 88);
const QPoint kRueckwandRaum1(100, 130);
// This point turns grey (128,128,128) in farbenDerElemente, where Stoss[3] is set to
// "KS_ohneTrennung".
const QPoint kStueckFlanke3(217, 110);

// Where the quarter turn clockwise puts a point of the horizontal drawing.
QPoint Gedreht(QPoint p) {
    // The x of the turned point comes from the row counted up from the bottom, and the y comes
    // from the old x. With kSkizzeHoehe = H, kTrennbauteilMitte (180,150) lands at (H-151, 180).
    return QPoint(kSkizzeHoehe - 1 - p.y(), p.x());
}

// The setup runs first, so that Skizzenfarben and then Skizze_Zeichnen both work on the changed
// fields. Callers use only the returned project's SkizzenBild.
Projekt Gezeichnet(const std::function<void(Projekt&)>& einrichten) {
    Projekt p;
    einrichten(p);
    Skizzenfarben(p);
    Skizze_Zeichnen(p);
    return p;
}

// QImage::pixelColor gives an invalid QColor for a point outside the image, so a wrong point fails
// the comparison instead of crashing.
QColor Pixel(const QImage& bild, QPoint p) {
    return bild.pixelColor(p);
}

}  // namespace

// QtTest runs these slots in the order they are declared here, not the order they are defined
// below.
class TestSketchView : public QObject {
    Q_OBJECT
  private slots:
    void neuesProjektInKnopffarbe();
    void farbenDerElemente();
    void senkrechtGedreht();
    void hoheAufloesung();
    void klickUndKontextmenue();
    void textEndetInSeinerBreite();
};

// A default project draws the separating element in the view's Button palette colour. The palette
// is set to a known grey before the sketch is given, so the expected fill is fixed.
void TestSketchView::neuesProjektInKnopffarbe() {
    SketchView v;
    QPalette pal = v.palette();
    pal.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
    v.setPalette(pal);
    v.setSkizze(Gezeichnet([](Projekt&) {}).SkizzenBild);
    const QImage bild = v.bild();
    QCOMPARE(bild.size(), QSize(371, 359));
    QCOMPARE(Pixel(bild, kTrennbauteilMitte), QColor(0xD4, 0xD0, 0xC8));
    QCOMPARE(Pixel(bild, QPoint(5, 5)), QColor(Qt::white));
    QCOMPARE(Pixel(bild, QPoint(160, 170)), QColor(Qt::black));  // outline of the panel
    // The view takes the picture's size, 371 x 359, as its own size.
    QCOMPARE(v.size(), QSize(371, 359));
}

// Changing the area, the side, one joint and one lining gives each checked shape a distinct
// colour. Each point is read from the picture that the view gives back.
void TestSketchView::farbenDerElemente() {
    SketchView v;
    const Projekt p = Gezeichnet([](Projekt& p) {
        p.Element[0][0].mFlaeche = 300;
        p.AktSeite = 2;
        p.Stoss[3] = "KS_ohneTrennung";
        p.Fenster.edit_VS[3][1] = "Vorsatzschale / f = 80Hz";
    });
    v.setSkizze(p.SkizzenBild);
    const QImage bild = v.bild();
    QCOMPARE(Pixel(bild, kTrennbauteilMitte), QColor(0, 0, 255));
    QCOMPARE(Pixel(bild, kDeckeRaum1), QColor(0, 0, 128));
    QCOMPARE(Pixel(bild, kDeckeRaum1 + QPoint(200, 0)), QColor(0, 128, 0));
    QCOMPARE(Pixel(bild, kRueckwandRaum1), QColor(128, 128, 0));
    QCOMPARE(Pixel(bild, kStueckFlanke3), QColor(128, 128, 128));
}

// Orientation 1 with rg_horizontal off gives a square picture. Each expected point is a horizontal
// point passed through Gedreht.
void TestSketchView::senkrechtGedreht() {
    SketchView v;
    const Projekt p = Gezeichnet([](Projekt& p) {
        p.Element[0][0].mFlaeche = 300;
        p.AktSeite = 1;
        p.Ausrichtung = 1;
        p.Fenster.rg_horizontal = false;
    });
    v.setSkizze(p.SkizzenBild);
    const QImage bild = v.bild();
    QCOMPARE(bild.size(), QSize(359, 359));
    QCOMPARE(v.size(), QSize(359, 359));
    QCOMPARE(Pixel(bild, Gedreht(kTrennbauteilMitte)), QColor(0, 0, 255));
    QCOMPARE(Pixel(bild, Gedreht(QPoint(30, 210))), QColor(0, 0, 128));  // room-1 front face
    QCOMPARE(Pixel(bild, Gedreht(QPoint(230, 210))), QColor(0, 128, 0));
    // Turned outline pixels land where turning the finished picture would put them.
    Skizze waagerecht = p.SkizzenBild;
    waagerecht.gedreht = false;
    waagerecht.texte.clear();
    Skizze senkrecht = p.SkizzenBild;
    senkrecht.texte.clear();
    // Both pictures are rendered without texts and with the same background, so that only shapes
    // and outlines are compared. The source picture has its turn switched off.
    const QImage von = SkizzeRendern(waagerecht, Qt::lightGray, v.font());
    const QImage nach = SkizzeRendern(senkrecht, Qt::lightGray, v.font());
    // Turning 371 x 359 by 90 degrees gives 359 x 371. Cropping keeps the top 359 rows, which
    // matches the 359 x 359 sketch.
    const QImage erwartet = von.transformed(QTransform().rotate(90)).copy(0, 0, 359, 359);
    int abweichend = 0;
    for (int y = 0; y < 359; ++y)
        for (int x = 0; x < 359; ++x) abweichend += nach.pixel(x, y) != erwartet.pixel(x, y);
    // A small number of differing pixels is tolerated. Any count from 40 up fails, and the message
    // shows the count.
    QVERIFY2(abweichend < 40, qPrintable(QString::number(abweichend)));
}

void TestSketchView::hoheAufloesung() {
    const Projekt p = Gezeichnet([](Projekt& p) { p.Element[0][0].mFlaeche = 300; });
    // A device pixel ratio of 2.0 doubles the image size, from 371 x 359 to 742 x 718. pixelColor
    // reads device pixels, so logical points are doubled before lookup.
    const QImage bild = SkizzeRendern(p.SkizzenBild, Qt::lightGray, QFont(), 2.0);
    QCOMPARE(bild.size(), QSize(742, 718));
    QCOMPARE(bild.devicePixelRatio(), 2.0);
    QCOMPARE(Pixel(bild, kTrennbauteilMitte * 2), QColor(0, 0, 255));
    // The right edge of the separating element stays one logical pixel wide: two device pixels
    // between the blue fill and the white background, no blur.
    const int y = 150 * 2;
    // At device row 300, x 398 is fill, x 399 and 400 are the outline, and x 401 is background.
    QCOMPARE(bild.pixelColor(398, y), QColor(0, 0, 255));
    QCOMPARE(bild.pixelColor(399, y), QColor(Qt::black));
    QCOMPARE(bild.pixelColor(400, y), QColor(Qt::black));
    QCOMPARE(bild.pixelColor(401, y), QColor(Qt::white));
}

// A text with a width is shortened to it: nothing of it is drawn beyond.
void TestSketchView::textEndetInSeinerBreite() {
    Skizze s;
    // This places 60 'W' characters at (20,20) with a width of 100, which is far more than fits.
    s.texte.push_back({20, 20, std::string(60, 'W'), kSchwarz, kWeiss, 100});
    const QImage bild = SkizzeRendern(s, Qt::lightGray, QFont());
    int davor = 0, dahinter = 0;
    for (int y = 20; y < 36; ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != QColor(Qt::white)) (x < 120 ? davor : dahinter)++;
    QVERIFY(davor > 50);
    QCOMPARE(dahinter, 0);
}

// A left click emits geklickt, while a right click does not, so two clicks give a count of 1. The
// single context action copies the current picture, and it follows a later setSkizze.
void TestSketchView::klickUndKontextmenue() {
    SketchView v;
    v.setSkizze(Gezeichnet([](Projekt&) {}).SkizzenBild);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.toolTip(), QString(" Rechte Maustaste: Grafik in Zwischenablage kopieren "));

    QSignalSpy klicks(&v, &SketchView::geklickt);
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(&v, Qt::RightButton, {}, QPoint(100, 100));
    QCOMPARE(klicks.count(), 1);

    QCOMPARE(v.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(v.actions().size(), 1);
    QAction* kopieren = v.actions().first();
    QCOMPARE(kopieren->text(), QString("&Grafik in Zwischenablage kopieren"));
    kopieren->trigger();
    // This is the default horizontal picture size.
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(371, 359));

    v.setSkizze(Gezeichnet([](Projekt& p) { p.Ausrichtung = 1; }).SkizzenBild);
    kopieren->trigger();
    const QImage kopie = QGuiApplication::clipboard()->image();
    QCOMPARE(kopie.size(), QSize(359, 359));
    // The clipboard image is converted to RGB32 before comparison, because QImage equality also
    // takes the format into account.
    QCOMPARE(kopie.convertToFormat(QImage::Format_RGB32), v.bild());
}

QTEST_MAIN(TestSketchView)
#include "test_sketch_view.moc"
