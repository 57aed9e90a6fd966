// The variant study window driven like a user: adding variants with complete and incomplete
// results, the views, the scaling buttons, clearing, closing with its question, copying a chart,
// and reaching the window from the main window. With PHONIKON_SCREENSHOTS=<folder> the window
// with three variants is saved in each view.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLegend>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QValueAxis>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "dialog_answers.h"
#include "mainwindow/main_window.h"
#include "variants/variant_window.h"
#include "worked_example.h"

using namespace phonikon;

namespace {

// These are the bar colours that aufbau expects for the R'w and DnT,w series.
const QColor kBalkenBlau(0, 0, 255), kBalkenHellblau(145, 200, 255);

// This copies the bar values in order. An empty set, as after clearing, gives an empty list.
QList<qreal> Werte(const QBarSet* satz) {
    QList<qreal> w;
    for (int i = 0; i < satz->count(); ++i) w << satz->at(i);
    return w;
}

// The chart's first series is read as its bar series, while anforderungslinie reads series 1 as
// the requirement line.
QList<QBarSet*> Saetze(const QChartView* view) {
    return static_cast<QBarSeries*>(view->chart()->series().at(0))->barSets();
}

// Each chart is read through its first vertical axis, which carries the dB range and its title.
QValueAxis* Wertachse(const QChartView* view) {
    return static_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).at(0));
}

// How many separate bands of rows hold a colour: the bars make one, a legend below them another.
int Baender(const QImage& bild, const QColor& farbe) {
    // A band is a run of consecutive rows that each hold at least one pixel of the colour. For
    // example, blue in rows 100–200 and 300–310 counts as 2.
    int baender = 0;
    bool davor = false;
    for (int y = 0; y < bild.height(); ++y) {
        bool hier = false;
        // The row scan stops at the first matching pixel.
        for (int x = 0; x < bild.width() && !hier; ++x) hier = bild.pixelColor(x, y) == farbe;
        // The count only goes up on a row that starts a run, so a tall bar counts once.
        baender += hier && !davor;
        davor = hier;
    }
    return baender;
}

}  // namespace

// init gives every test a fresh project and window, and cleanup destroys them in the order window,
// then project.
class TestVariantWindow : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<Projekt> p;  // declared first: the window goes before its project
    std::unique_ptr<TForm_Variant> w;

    // If a named child is missing, qFatal aborts the whole test program rather than only the
    // current test function.
    template <class T>
    T* Teil(const char* name) {
        T* t = w->findChild<T*>(name);
        if (!t) qFatal("kein %s", name);
        return t;
    }
    QPlainTextEdit* Memo() { return Teil<QPlainTextEdit>("memo_Variant"); }
    void Hinzufuegen() { QTest::mouseClick(Teil<QPushButton>("btn_AddVariant"), Qt::LeftButton); }
    void Klick(const char* knopf) { QTest::mouseClick(Teil<QToolButton>(knopf), Qt::LeftButton); }

    // The worked example with room volumes 50 and 40 m³: R'w 51,0 dB, DnT,w 52,1 dB in the weaker
    // direction.
    void Variante(const char* name, const char* v1 = "50", const char* v2 = "40") {
        // A new calculation in the same program run: the study's state stays.
        Projekt neu = test::Beispielprojekt(p->Dezimaltrenner, v1, v2);
        // The replacement project is freshly built, so these two fields are copied over. Assigning
        // it to *p then leaves the study's active flag and its variant count as they were.
        neu.VariantenAktiv = p->VariantenAktiv;
        neu.AnzahlVarianten = p->AnzahlVarianten;
        // This name appears in the memo after "Variante n:".
        neu.Fenster.edit_Variante = name;
        *p = neu;
    }

  private slots:
    void init() {
        // The comma separator is why the memo shows numbers such as "51,0".
        p = std::make_unique<Projekt>(',');
        Variante("Variante A");
        // The window is built on a reference to *p. Later Variante calls change the project it
        // reads, without rebuilding the window.
        w = std::make_unique<TForm_Variant>(*p);
        w->Oeffnen();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() {
        w.reset();
        p.reset();
    }

    // With a requirement, the charts of its quantity draw the required value plus u_prog, and a
    // bar that misses it is drawn in red.
    void anforderungslinie() {
        // wert_zehntel is in tenths of a dB. The first variant is proved against 50,0 dB and the
        // second against 47,0 dB, and Berechnen is rerun after each change.
        Anforderung a;
        a.wert_zehntel = 500;  // + 2 dB: 52 dB, above the example's R'w of 51,0 dB
        p->Nachweis = a;
        Berechnen(*p);
        Hinzufuegen();
        a.wert_zehntel = 470;
        p->Nachweis = a;
        Berechnen(*p);
        Hinzufuegen();
        // The line spans x from -0.5 to 1.5, covering both categories, at the last requirement
        // plus 2. The DnT,w chart gets no points, because the requirement is on R'w.
        for (const char* name : {"Chart_RwDnTW", "Chart_Rw", "Chart_DnTW"}) {
            auto* view = Teil<QChartView>(name);
            auto* linie = static_cast<QLineSeries*>(view->chart()->series().at(1));
            const bool mitLinie = QString(name) != "Chart_DnTW";
            QCOMPARE(linie->count(), mitLinie ? 2 : 0);
            if (mitLinie) {
                QCOMPARE(linie->at(0), QPointF(-0.5, 49));  // the current requirement, 47 + 2
                QCOMPARE(linie->at(1), QPointF(1.5, 49));
            }
            // Bar 0 misses 52 dB, while bar 1 meets 49 dB with R'w 51,0. DnT,w bars are never
            // marked.
            for (QBarSet* satz : Saetze(view)) {
                const bool Rw = satz->label() == "R'w";
                QCOMPARE(satz->isBarSelected(0), Rw);  // only R'w was required
                QVERIFY(!satz->isBarSelected(1));
            }
        }
    }

    void aufbau() {
        QCOMPARE(w->windowTitle(), QString("Variantenuntersuchung"));
        // With no close button in the frame, closing goes through btn_Exit, which schliessen
        // tests.
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes keep the window at one fixed size.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!Teil<QWidget>("panel_Grafik")->isVisible());
        QCOMPARE(Memo()->toPlainText(), QString());
        QVERIFY(!Memo()->isReadOnly());
        QCOMPARE(Teil<QPushButton>("btn_ClearVariant")->text(), QString("Angaben löschen "));
        QCOMPARE(Teil<QToolButton>("btn_Exit")->toolTip(), QString(" Formular schließen "));
        QVERIFY(Teil<QRadioButton>("rg_RwDnTW")->isChecked());

        struct Erwartet {
            Diagramm d;
            const char* name;
            QString achsentitel;
            QStringList reihen;
            QList<QColor> farben;
        };
        // This table lists, per chart, its object name, axis title, series labels and bar colours,
        // in series order.
        const Erwartet diagramme[] = {
            {Diagramm::RwDnTW,
             "Chart_RwDnTW",
             "R'w / DnT,w  [dB]",
             {"R'w", "DnT,w"},
             {kBalkenBlau, kBalkenHellblau}},
            {Diagramm::Rw, "Chart_Rw", "R'w  [dB]", {"R'w"}, {kBalkenBlau}},
            {Diagramm::DnTW, "Chart_DnTW", "DnT,w  [dB]", {"DnT,w"}, {kBalkenHellblau}},
        };
        // Before any variant is added, every chart runs from 0 to 70 dB in steps of 10, hides its
        // legend and titles its categories "Variante".
        for (const Erwartet& e : diagramme) {
            QChartView* view = w->diagramm(e.d);
            QCOMPARE(view->objectName(), QString(e.name));
            QCOMPARE(Wertachse(view)->titleText(), e.achsentitel);
            QCOMPARE(Wertachse(view)->min(), 0.0);
            QCOMPARE(Wertachse(view)->max(), 70.0);
            QCOMPARE(Wertachse(view)->tickInterval(), 10.0);
            QCOMPARE(view->chart()->axes(Qt::Horizontal).at(0)->titleText(), QString("Variante"));
            QVERIFY(!view->chart()->legend()->isVisible());
            QCOMPARE(Saetze(view).size(), e.reihen.size());
            for (int i = 0; i < e.reihen.size(); ++i) {
                QCOMPARE(Saetze(view)[i]->label(), e.reihen[i]);
                QCOMPARE(Saetze(view)[i]->color(), e.farben[i]);
            }
        }
    }

    void variantenMitVollstaendigenUndUnvollstaendigenErgebnissen() {
        Hinzufuegen();
        QVERIFY(Teil<QWidget>("panel_Grafik")->isVisible());
        // D is the weaker of the two directions, as in the first memo line.
        const long double Rw = p->R_w_Bau, D = std::min(p->DnTw_12, p->DnTw_21);
        QCOMPARE(Memo()->toPlainText(),
                 QString(" Variante 1: Variante A  R\u00B4w = 51,0 [dB] / DnT,w = 52,1 [dB]"));

        // Room 1 without volume: no DnT,w, its bar stays at 0.
        Variante("ohne Volumen", "0");
        Hinzufuegen();
        // Only room 1's volume changed, so R'w stays 51,0 while DnT,w cannot be computed and its
        // bar gets 0.
        const long double Rw2 = p->R_w_Bau;
        // Incomplete inputs: the error line, no number used, no bar.
        p->EingabenVollstaendig = 0;
        Hinzufuegen();
        Variante("Variante C");
        // These values are set directly to trace the output: 52.26 shows as 52,3. The smaller
        // direction, 53.97, shows as 54,0 but is plotted unrounded.
        p->R_w_Bau = 52.26L;
        p->DnTw_12 = 54.04L;
        p->DnTw_21 = 53.97L;
        Hinzufuegen();

        QCOMPARE(
            Memo()->toPlainText().split('\n'),
            QStringList({" Variante 1: Variante A  R\u00B4w = 51,0 [dB] / DnT,w = 52,1 [dB]",
                         " Variante 2: ohne Volumen  R\u00B4w = 51,0 [dB] / Keine Berechnung "
                         "für DnT,w möglich - Raumvolumen überprüfen!",
                         " Eingabefehler für aktuelle Variante -> keine Berechnung möglich!!",
                         " Variante 3: Variante C  R\u00B4w = 52,3 [dB] / DnT,w = 54,0 [dB]"}));
        QCOMPARE(p->AnzahlVarianten, 3);

        // Bars hold the unrounded values, and the variant without volume gets 0.0 for DnT,w.
        const QList<qreal> rw{double(Rw), double(Rw2), 52.26}, dntw{double(D), 0.0, 53.97};
        QCOMPARE(Werte(Saetze(w->diagramm(Diagramm::RwDnTW))[0]), rw);
        QCOMPARE(Werte(Saetze(w->diagramm(Diagramm::RwDnTW))[1]), dntw);
        QCOMPARE(Werte(Saetze(w->diagramm(Diagramm::Rw))[0]), rw);
        QCOMPARE(Werte(Saetze(w->diagramm(Diagramm::DnTW))[0]), dntw);
        // Categories number only the counted variants, 1 to 3. The error entry gets no category.
        auto* x = static_cast<QBarCategoryAxis*>(
            w->diagramm(Diagramm::Rw)->chart()->axes(Qt::Horizontal).at(0));
        QCOMPARE(x->categories(), QStringList({"1", "2", "3"}));
    }

    // Exactly one chart is visible at a time, following the checked radio button. The list follows
    // the order of kDiagramme.
    void ansichtWaehlen() {
        Hinzufuegen();
        auto sichtbar = [this] {
            QList<bool> s;
            for (Diagramm d : kDiagramme) s << w->diagramm(d)->isVisible();
            return s;
        };
        QCOMPARE(sichtbar(), QList<bool>({true, false, false}));
        QTest::mouseClick(Teil<QRadioButton>("rg_Rw"), Qt::LeftButton);
        QCOMPARE(sichtbar(), QList<bool>({false, true, false}));
        QTest::mouseClick(Teil<QRadioButton>("rg_DnTW"), Qt::LeftButton);
        QCOMPARE(sichtbar(), QList<bool>({false, false, true}));
        QTest::mouseClick(Teil<QRadioButton>("rg_RwDnTW"), Qt::LeftButton);
        QCOMPARE(sichtbar(), QList<bool>({true, false, false}));
    }

    // Each click moves a limit by 5 dB on all three charts: two UpTop clicks take 70 to 80. The
    // bottom stays at 0 when moved down, then DownTop and UpBottom give 5 to 75.
    void skalieren() {
        Hinzufuegen();
        auto bereiche = [this] {
            QList<QPair<double, double>> b;
            for (Diagramm d : kDiagramme)
                b << qMakePair(Wertachse(w->diagramm(d))->min(), Wertachse(w->diagramm(d))->max());
            return b;
        };
        using B = QList<QPair<double, double>>;
        Klick("btn_UpTop");
        Klick("btn_UpTop");
        QCOMPARE(bereiche(), B(3, {0, 80}));
        Klick("btn_DownBottom");
        QCOMPARE(bereiche(), B(3, {0, 80}));
        Klick("btn_DownTop");
        Klick("btn_UpBottom");
        QCOMPARE(bereiche(), B(3, {5, 75}));
        // Automatic: each chart around its own bars (R'w 51,0, DnT,w 52,1).
        Klick("SpeedButton1");
        QCOMPARE(bereiche(), B(3, {0, 60}));
    }

    // Clearing hides the chart panel and empties the memo and every bar set. The next added
    // variant is numbered 1 again.
    void loeschen() {
        Hinzufuegen();
        Hinzufuegen();
        QTest::mouseClick(Teil<QPushButton>("btn_ClearVariant"), Qt::LeftButton);
        QVERIFY(!Teil<QWidget>("panel_Grafik")->isVisible());
        QCOMPARE(Memo()->toPlainText(), QString());
        for (Diagramm d : kDiagramme)
            for (QBarSet* satz : Saetze(w->diagramm(d))) QCOMPARE(satz->count(), 0);
        Hinzufuegen();
        QVERIFY(Memo()->toPlainText().startsWith(" Variante 1: "));
        QVERIFY(Teil<QWidget>("panel_Grafik")->isVisible());
    }

    // Dialoge records each dialog shown as "title|text" in gesehen. Dann queues an answer button,
    // and AlleBeantwortet checks that every queued answer was used.
    void schliessen() {
        // An empty memo closes without a question.
        {
            Dialoge dialoge;
            Klick("btn_Exit");
            QVERIFY(!w->isVisible());
            QVERIFY(!p->VariantenAktiv);
            QVERIFY(dialoge.gesehen.isEmpty());
        }
        // Text the user typed counts: the question comes, "Nein" keeps the window.
        w->Oeffnen();
        // Opening again sets VariantenAktiv, and closing clears it.
        QVERIFY(p->VariantenAktiv);
        Memo()->setFocus();
        // Typed text alone makes the memo non-empty, which is enough to trigger the question.
        QTest::keyClicks(Memo(), "Notiz");
        {
            Dialoge dialoge;
            dialoge.Dann(Dialoge::Knopf("&Nein"));
            Klick("btn_Exit");
            QVERIFY(dialoge.AlleBeantwortet());
            QCOMPARE(dialoge.gesehen,
                     QStringList("Bestätigen|Beim Schließen des Formulars gehen die Angaben "
                                 "verloren!\nMöchten Sie die Variantenuntersuchung trotzdem "
                                 "beenden?"));
            QVERIFY(w->isVisible());
            QVERIFY(p->VariantenAktiv);
        }
        // "Ja" closes; the contents stay until the next opening starts a new study.
        Hinzufuegen();
        {
            Dialoge dialoge;
            dialoge.Dann(Dialoge::Knopf("&Ja"));
            Klick("btn_Exit");
            QVERIFY(dialoge.AlleBeantwortet());
            QVERIFY(!w->isVisible());
            QVERIFY(!p->VariantenAktiv);
            QVERIFY(!Memo()->toPlainText().isEmpty());
        }
        // Reopening starts a new study: the memo is emptied, the panel is hidden and numbering
        // restarts.
        w->Oeffnen();
        QCOMPARE(Memo()->toPlainText(), QString());
        QVERIFY(!Teil<QWidget>("panel_Grafik")->isVisible());
        Hinzufuegen();
        QVERIFY(Memo()->toPlainText().startsWith(" Variante 1: "));
    }

    // Two variants give each chart bars to find. Each chart carries its own copy action, ZA1 to
    // ZA3.
    void grafikInZwischenablage() {
        Hinzufuegen();
        Variante("B", "60", "60");
        Hinzufuegen();
        const QColor knopffarbe = w->palette().color(QPalette::Button);
        struct Fall {
            Diagramm d;
            const char* eintrag;
            bool legende;
        };
        for (const Fall& f : {Fall{Diagramm::RwDnTW, "ZA1", true}, Fall{Diagramm::Rw, "ZA2", false},
                              Fall{Diagramm::DnTW, "ZA3", false}}) {
            QChartView* view = w->diagramm(f.d);
            // The clipboard is cleared before each copy, so an image left from the previous chart
            // cannot pass the checks.
            QGuiApplication::clipboard()->clear();
            auto* eintrag = view->findChild<QAction*>(f.eintrag);
            QVERIFY(eintrag);
            QCOMPARE(eintrag->text(), QString("Grafik in Zwischenablage kopieren"));
            eintrag->trigger();
            const QImage bild = QGuiApplication::clipboard()->image();
            QVERIFY(!bild.isNull());
            // The copy has a white background, while on screen the chart keeps the window's Button
            // colour.
            QCOMPARE(bild.pixelColor(2, 2), QColor(Qt::white));
            // Bars, and on the combined chart the legend's markers below them.
            const int baender = f.legende ? 2 : 1;
            // The DnT,w chart holds no dark blue and the R'w chart holds no light blue, so those
            // checks are skipped.
            if (f.d != Diagramm::DnTW) QCOMPARE(Baender(bild, kBalkenBlau), baender);
            if (f.d != Diagramm::Rw) QCOMPARE(Baender(bild, kBalkenHellblau), baender);
            // On screen the chart keeps the window's colour and shows no legend.
            QCOMPARE(view->chart()->backgroundBrush().color(), knopffarbe);
            QVERIFY(!view->chart()->legend()->isVisible());
        }
    }

    // The main window's variant command reaches this window through the application.
    void ausDemHauptfenster() {
        // The fixture's window and project are dropped first, and the real application builds its
        // own windows. cleanup runs again afterwards on empty pointers, which does nothing.
        cleanup();
        QTemporaryDir start;
        Anwendung a(',', start.path().toStdString());
        a.Starten();
        TSimplifiedModel& haupt = a.hauptfenster();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        auto* knopf = haupt.findChild<QToolButton*>("button_Variant");
        QVERIFY(knopf);

        // The example project is set before Anzeigen, so the main window shows its results with
        // the variant button enabled.
        a.projekt() = test::Beispielprojekt();
        a.projekt().Fenster.edit_Variante = "aus dem Hauptfenster";
        haupt.Anzeigen();
        QVERIFY(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        TForm_Variant& varianten = a.varianten();
        // QTRY_VERIFY polls until the window is visible or the default timeout runs out.
        QTRY_VERIFY(varianten.isVisible());
        QVERIFY(a.projekt().VariantenAktiv);
        auto* hinzu = varianten.findChild<QPushButton*>("btn_AddVariant");
        QTest::mouseClick(hinzu, Qt::LeftButton);
        QVERIFY(varianten.findChild<QPlainTextEdit*>("memo_Variant")
                    ->toPlainText()
                    .startsWith(" Variante 1: aus dem Hauptfenster  R\u00B4w = 51,0 [dB]"));

        // Reaching it again keeps the study; the main window stays usable beside it.
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(!varianten.isModal());
        // The second click does not reset the study, so the single bar from before remains.
        QCOMPARE(varianten.studie().Balken.size(), size_t(1));

        // Without results the main window answers itself and the window is not reached.
        varianten.hide();
        // With the study inactive and inputs incomplete, the menu command shows the information
        // message instead of the window.
        a.projekt().VariantenAktiv = false;
        a.projekt().EingabenVollstaendig = 0;
        Dialoge dialoge;
        dialoge.Dann(Dialoge::Knopf("OK"));
        haupt.findChild<QAction*>("Variantenuntersuchung1")->trigger();
        QVERIFY(dialoge.AlleBeantwortet());
        QCOMPARE(dialoge.gesehen,
                 QStringList("Information|Es liegen keine Berechnungsergebnisse vor."));
        QVERIFY(!varianten.isVisible());
    }

    // Without the environment variable the test is skipped. It adds four entries, the last being
    // the third project again after it is computed with a requirement.
    void bildschirmfotos() {
        const QByteArray ordner = qgetenv("PHONIKON_SCREENSHOTS");
        if (ordner.isEmpty()) QSKIP("PHONIKON_SCREENSHOTS nicht gesetzt");
        Variante("Mauerwerk 17,5 cm");
        Hinzufuegen();
        Variante("mit Vorsatzschale", "60", "45");
        // Raising the computed results by 4 dB makes the second variant stand apart in the
        // pictures.
        p->R_w_Bau += 4;
        p->DnTw_12 += 4;
        p->DnTw_21 += 4;
        Hinzufuegen();
        Variante("kleiner Empfangsraum", "50", "25");
        Hinzufuegen();
        // The third variant was proved against erf. R'w = 53 dB (line at 55 dB) and misses it.
        Anforderung a;
        a.wert_zehntel = 530;
        p->Nachweis = a;
        Berechnen(*p);
        Hinzufuegen();
        // mkpath creates the folder, and any parents, when they are missing.
        QDir().mkpath(QString::fromLocal8Bit(ordner));
        const std::pair<const char*, const char*> ansichten[] = {
            {"rg_RwDnTW", "varianten_rw_dntw.png"},
            {"rg_Rw", "varianten_rw.png"},
            {"rg_DnTW", "varianten_dntw.png"}};
        // Each view is shown by clicking its radio button before the window is grabbed.
        for (const auto& [knopf, datei] : ansichten) {
            QTest::mouseClick(Teil<QRadioButton>(knopf), Qt::LeftButton);
            QVERIFY(w->grab().save(QString::fromLocal8Bit(ordner) + "/" + datei));
        }
        // ZA1 copies the combined chart, which is then saved from the clipboard.
        w->findChild<QAction*>("ZA1")->trigger();
        QVERIFY(QGuiApplication::clipboard()->image().save(QString::fromLocal8Bit(ordner) +
                                                           "/zwischenablage_rw_dntw.png"));
    }
};

QTEST_MAIN(TestVariantWindow)
#include "test_variant_window.moc"
