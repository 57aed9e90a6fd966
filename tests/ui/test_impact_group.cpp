// The impact group of the main window driven like a user: the situation switched to a floor, a
// screed typed in, the impact requirement set in the dialog "Anforderung", the verdict changing
// colour while typing; the blocks above never move. With PHONIKON_SCREENSHOTS=<folder> the
// window is saved as PNG.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "mainwindow/main_window.h"
#include "mainwindow/requirement_dialog.h"

using namespace phonikon;

class TestImpactGroup : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<Projekt> projekt;  // declared first: the window goes before its project
    std::unique_ptr<TSimplifiedModel> w;

    template <class T>
    T* Teil(QWidget* in, const QString& name) {
        T* t = in->findChild<T*>(name);
        if (!t) qFatal("kein %s", qPrintable(name));
        return t;
    }
    template <class T>
    T* Teil(const QString& name) {
        return Teil<T>(w.get(), name);
    }
    QString Label(const QString& name) { return Teil<QLabel>(name)->text(); }
    void Tippen(const QString& feld, const QString& text) {
        QLineEdit* e = Teil<QLineEdit>(feld);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Where the blocks of the window are.
    QList<QRect> Bloecke() {
        QCoreApplication::processEvents();
        QList<QRect> orte;
        for (const char* name : {"panel_Brevon", "Panel2", "PageControl", "panel_Grafic"})
            orte << Teil<QWidget>(name)->geometry();
        return orte;
    }
    void Bildschirmfoto(QWidget* fenster, const QString& name) {
        const QString ziel = qEnvironmentVariable("PHONIKON_SCREENSHOTS");
        if (ziel.isEmpty()) return;
        QDir().mkpath(ziel);
        QCoreApplication::processEvents();
        fenster->grab().save(ziel + "/" + name + ".png");
    }

  private slots:
    void init() {
        projekt = std::make_unique<Projekt>(',');
        w = std::make_unique<TSimplifiedModel>(*projekt);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() {
        w->projekt().Gespeichert = 1;
        w.reset();
    }

    // The floor of the standard's worked example, 322 kg/m², over room 2 with walls of
    // 150 kg/m²; a cement screed of 100 kg/m² on 10 MN/m³ gives ΔLw = 32,6 dB and L'n,w = 45,6 dB.
    void decke_mit_Estrich_und_Nachweis() {
        Projekt& p = w->projekt();
        p.Element[0][0].mFlaeche = 322;
        p.Element[0][0].Rw = 57;
        for (int i = 1; i <= 4; ++i) {
            p.Element[i][1].mFlaeche = 400;
            p.Element[i][1].Rw = 55;
            p.Element[i][2].mFlaeche = 150;
            p.Element[i][2].Rw = 45;
            p.IdentischF[i] = 0;
            p.Fenster.chk_id[i] = false;
            p.Fenster.edit_LF[i] = "4";
        }
        Tippen("edit_A", "20");
        Tippen("edit_L1", "2,6");
        Tippen("edit_L2", "2,5");
        Tippen("edit_Vol1", "60");
        Tippen("edit_Vol2", "50");
        const QString rw = Label("label_Rges");

        auto* gruppe = Teil<QWidget>("gb_Trittschall");
        QVERIFY(!gruppe->isVisible());
        const QList<QRect> bloecke = Bloecke();
        const QSize groesse = w->size();

        QTest::mouseClick(Teil<QRadioButton>("rg_vertikal"), Qt::LeftButton);
        QVERIFY(gruppe->isVisible());
        QCOMPARE(Bloecke(), bloecke);  // nothing of the airborne part moves
        QVERIFY(w->height() > groesse.height());
        QVERIFY(!Teil<QLineEdit>("edit_Estrich_m")->isEnabled());

        // The group's own check box, from the keyboard.
        auto* kasten = static_cast<QGroupBox*>(gruppe);
        QVERIFY(!kasten->isChecked());
        kasten->setFocus();
        QTest::keyClick(kasten, Qt::Key_Space);
        QVERIFY(kasten->isChecked());
        QVERIFY(w->projekt().Trittschall);
        QVERIFY(Teil<QRadioButton>("rg_EstrichZement")->isChecked());
        QVERIFY(Teil<QRadioButton>("rg_RaumUnten2")->isChecked());
        Tippen("edit_Estrich_m", "100");
        Tippen("edit_Estrich_s", "10");
        QCOMPARE(Label("label_Lnweq"), QString("76,2 [dB]"));
        QCOMPARE(Label("label_dLw"), QString("32,6 [dB]"));
        QCOMPARE(Label("label_f0"), QString("f0 = 51 Hz"));
        QCOMPARE(Label("label_K"), QString("2 [dB]"));
        QCOMPARE(Label("label_Lnw"), QString("45,6 [dB]"));
        QCOMPARE(Label("label_LnTw"), QString("43,6 [dB]"));
        QCOMPARE(Label("label_Rges"), rw);
        QCOMPARE(w->projekt().Gespeichert, 0);

        // The impact requirement: Wohnungstrenndecken, erf. L'n,w ≤ 50 dB.
        QTest::mouseClick(Teil<QPushButton>("btn_TrittAnforderung"), Qt::LeftButton);
        auto* dialog = Teil<TForm_Anforderung>("TForm_Anforderung");
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* vorgabe = Teil<QRadioButton>(dialog, "rg_TrittVorgabe");
        QTest::mouseClick(vorgabe, Qt::LeftButton, {}, QPoint(8, vorgabe->height() / 2));
        Bildschirmfoto(dialog, "anforderung_trittschall");
        QTest::mouseClick(Teil<QPushButton>(dialog, "btn_Uebernehmen"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
        auto* urteil = Teil<QLabel>("label_TrittNachweis");
        QCOMPARE(urteil->text(),
                 QString("Anforderung: erf. L'n,w ≤ 50 dB (DIN 4109-1:2018-01, Tabelle 2)\n"
                         "L'n,w + u_prog = 48,6 dB: erfüllt (Reserve 1,4 dB)"));
        QVERIFY(urteil->styleSheet().contains("#007000"));
        Bildschirmfoto(w.get(), "hauptfenster_trittschall");

        // A stiffer layer: 40 MN/m³ gives ΔLw = 24,0 dB, L'n,w = 54,2 dB; red while typing.
        Tippen("edit_Estrich_s", "40");
        QCOMPARE(Label("label_Lnw"), QString("54,2 [dB]"));
        QVERIFY(urteil->text().endsWith("nicht erfüllt (Reserve -7,2 dB)"));
        QVERIFY(urteil->styleSheet().contains("#c00000"));
        // Shown under the results with room for its two lines (wrapped where they are long).
        QVERIFY(urteil->isVisible());
        QVERIFY(urteil->height() >= 2 * urteil->fontMetrics().lineSpacing());
        Bildschirmfoto(w.get(), "hauptfenster_trittschall_nicht_erfuellt");

        // A layer far too soft for the screed formula: no ΔLw, and the reason shows under the
        // verdict.
        Tippen("edit_Estrich_s", "0,001");
        auto* hinweise = Teil<QLabel>("label_TrittHinweise");
        QVERIFY(!hinweise->text().isEmpty());
        QVERIFY(hinweise->isVisible());
        QVERIFY(hinweise->height() >= 2 * hinweise->fontMetrics().lineSpacing());
        Bildschirmfoto(w.get(), "hauptfenster_trittschall_hinweis");

        // Back to a wall: the group goes, the window has its size again.
        QTest::mouseClick(Teil<QRadioButton>("rg_horizontal"), Qt::LeftButton);
        QVERIFY(!gruppe->isVisible());
        QCOMPARE(w->size(), groesse);
        QCOMPARE(Bloecke(), bloecke);
        QVERIFY(w->projekt().Trittschall);  // kept for the file, not calculated
    }

    // A floor makes the window taller than a low screen (the offscreen screen is 600 pixels
    // high): the window can be made as low as the screen and the impact group is reached by
    // scrolling.
    void niedriger_Bildschirm() {
        QTest::mouseClick(Teil<QRadioButton>("rg_vertikal"), Qt::LeftButton);
        auto* gruppe = Teil<QWidget>("gb_Trittschall");
        QVERIFY(gruppe->isVisible());
        const QRect platz = w->screen()->availableGeometry();
        if (w->height() <= platz.height()) QSKIP("the screen is high enough for the window");
        QVERIFY(w->minimumSizeHint().height() <= platz.height());

        w->resize(w->width(), platz.height() - 40);
        QCoreApplication::processEvents();
        QCOMPARE(w->height(), platz.height() - 40);
        auto* rollbereich = Teil<QScrollArea>("Rollbereich");
        QScrollBar* leiste = rollbereich->verticalScrollBar();
        QVERIFY(leiste->maximum() > 0);
        leiste->setValue(leiste->maximum());
        QCoreApplication::processEvents();
        const QRect imBild(gruppe->mapTo(rollbereich->viewport(), QPoint(0, 0)), gruppe->size());
        QVERIFY(rollbereich->viewport()->rect().contains(imBild));
        QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());  // wider by the scroll bar
        Bildschirmfoto(w.get(), "hauptfenster_niedriger_bildschirm");
    }
};

QTEST_MAIN(TestImpactGroup)
#include "test_impact_group.moc"
