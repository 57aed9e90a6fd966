// The proof against a requirement in the main window: the dialog "Anforderung" from the button
// beside the results and from the menu, the verdict below the results changing colour while the
// user types, and a wrong input refused by the dialog. With PHONIKON_SCREENSHOTS=<folder> the
// dialog and the results with a verdict are saved.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "dialog_answers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/requirement_dialog.h"

using namespace phonikon;

namespace {

Bauteil Massiv() {
    Bauteil b;
    b.Konstrukt = 2;
    b.mFlaeche = 400;
    b.Rw = 55;
    return b;
}

}  // namespace

class TestRequirement : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<Projekt> projekt;  // declared first: the window goes before its project
    std::unique_ptr<TSimplifiedModel> w;

    template <class T>
    T* Teil(const QString& name) {
        T* t = w->findChild<T*>(name);
        if (!t) qFatal("kein %s", qPrintable(name));
        return t;
    }
    TForm_Anforderung* Dialog() { return Teil<TForm_Anforderung>("TForm_Anforderung"); }
    template <class T>
    T* ImDialog(const QString& name) {
        T* t = Dialog()->findChild<T*>(name);
        if (!t) qFatal("kein %s", qPrintable(name));
        return t;
    }
    void Tippen(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    QString Urteil() { return Teil<QLabel>("label_Nachweis")->text(); }
    void Klicken(QRadioButton* r) {
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    }
    void Bildschirmfoto(QWidget* fenster, const QString& name) {
        const QString ziel = qEnvironmentVariable("PHONIKON_SCREENSHOTS");
        if (ziel.isEmpty()) return;
        QDir().mkpath(ziel);
        QCoreApplication::processEvents();
        fenster->grab().save(ziel + "/" + name + ".png");
    }

  private slots:
    // The worked example, typed in: R'w = 51,0 dB, DnT,w 52,1 dB.
    void init() {
        projekt = std::make_unique<Projekt>(',');
        w = std::make_unique<TSimplifiedModel>(*projekt);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Projekt& p = w->projekt();
        p.Element[0][0] = Massiv();
        for (int i = 1; i <= 4; ++i) p.Element[i][1] = p.Element[i][2] = Massiv();
        for (int i = 1; i <= 4; ++i) p.Fenster.edit_LF[i] = "4";
        const std::pair<const char*, const char*> eingaben[] = {{"edit_L1", "4"},
                                                                {"edit_L2", "4"},
                                                                {"edit_Vol1", "50"},
                                                                {"edit_Vol2", "40"},
                                                                {"edit_A", "10"}};
        for (const auto& [feld, text] : eingaben) Tippen(Teil<QLineEdit>(feld), text);
        QCOMPARE(Teil<QLabel>("label_Rges")->text(), QString("51,0 [dB]"));
        p.Gespeichert = 1;
    }
    void cleanup() {
        if (Dialog()->isVisible()) Dialog()->reject();
        w.reset();
        projekt.reset();
    }

    void ohneAnforderungKeinUrteil() {
        QCOMPARE(Urteil(), QString());
        QVERIFY(Teil<QPushButton>("btn_Anforderung")->isVisible());
        QAction* menue = w->findChild<QAction*>("Anforderung1");
        QVERIFY(menue);
        menue->trigger();
        QVERIFY(Dialog()->isVisible());
        QVERIFY(ImDialog<QRadioButton>("rg_Keine")->isChecked());
        QCOMPARE(ImDialog<QLineEdit>("edit_uprog")->text(), QString("2,0"));
    }

    // erf. R'w = 48,5 dB: 51,0 − 2,0 = 49,0 dB meets it (green); a smaller area lowers R'w and
    // the verdict turns red at the keystroke.
    void urteilWechseltBeimTippenDieFarbe() {
        QTest::mouseClick(Teil<QPushButton>("btn_Anforderung"), Qt::LeftButton);
        QVERIFY(Dialog()->isVisible());
        QTest::mouseClick(ImDialog<QRadioButton>("rg_Eigene"), Qt::LeftButton, {},
                          QPoint(6, ImDialog<QRadioButton>("rg_Eigene")->height() / 2));
        Tippen(ImDialog<QLineEdit>("edit_Wert"), "48,5");
        Tippen(ImDialog<QLineEdit>("edit_Quelle"), "Vertrag");
        Bildschirmfoto(Dialog(), "anforderung_dialog");
        QTest::mouseClick(ImDialog<QPushButton>("btn_Uebernehmen"), Qt::LeftButton);
        QVERIFY(!Dialog()->isVisible());
        QVERIFY(w->isEnabled());
        QCOMPARE(w->projekt().Gespeichert, 0);
        QVERIFY(Urteil().contains("Anforderung: erf. R'w = 48,5 dB (Vertrag)"));
        QVERIFY(Urteil().contains("R'w − u_prog = 49,0 dB: erfüllt (Reserve 0,5 dB)"));
        QVERIFY(Urteil().contains("#007000"));
        Bildschirmfoto(w.get(), "anforderung_erfuellt");

        // Separating area 10 → 5 m²: each flank's share grows, R'w falls.
        Tippen(Teil<QLineEdit>("edit_A"), "5");
        const QString rw = Teil<QLabel>("label_Rges")->text();
        QVERIFY2(rw != "51,0 [dB]", qPrintable(rw));
        QVERIFY2(Urteil().contains("nicht erfüllt"), qPrintable(Urteil()));
        QVERIFY(Urteil().contains("#c00000"));
        Bildschirmfoto(w.get(), "anforderung_nicht_erfuellt");

        // Opening again shows the own value; "keine Anforderung" removes it.
        QTest::mouseClick(Teil<QPushButton>("btn_Anforderung"), Qt::LeftButton);
        QVERIFY(ImDialog<QRadioButton>("rg_Eigene")->isChecked());
        QCOMPARE(ImDialog<QLineEdit>("edit_Wert")->text(), QString("48,5"));
        QTest::mouseClick(ImDialog<QRadioButton>("rg_Keine"), Qt::LeftButton, {},
                          QPoint(6, ImDialog<QRadioButton>("rg_Keine")->height() / 2));
        QTest::mouseClick(ImDialog<QPushButton>("btn_Uebernehmen"), Qt::LeftButton);
        QCOMPARE(Urteil(), QString());
        QVERIFY(!w->projekt().Nachweis);
    }

    // A published row, then "eigene Anforderung": the own value starts without the standard's
    // source, so that no report cites DIN 4109-1 for a value it does not contain.
    void eigeneAnforderungOhneQuelleDerVorgabe() {
        QTest::mouseClick(Teil<QPushButton>("btn_Anforderung"), Qt::LeftButton);
        Klicken(ImDialog<QRadioButton>("rg_Vorgabe"));
        QTest::mouseClick(ImDialog<QPushButton>("btn_Uebernehmen"), Qt::LeftButton);
        QCOMPARE(w->projekt().Nachweis->quelle, std::string("DIN 4109-1:2018-01, Tabelle 2"));

        QTest::mouseClick(Teil<QPushButton>("btn_Anforderung"), Qt::LeftButton);
        QVERIFY(ImDialog<QRadioButton>("rg_Vorgabe")->isChecked());
        Klicken(ImDialog<QRadioButton>("rg_Eigene"));
        QCOMPARE(ImDialog<QLineEdit>("edit_Quelle")->text(), QString());
        Tippen(ImDialog<QLineEdit>("edit_Wert"), "55");
        QTest::mouseClick(ImDialog<QPushButton>("btn_Uebernehmen"), Qt::LeftButton);
        QVERIFY(w->projekt().Nachweis);
        QCOMPARE(w->projekt().Nachweis->quelle, std::string());
        QCOMPARE(w->projekt().Nachweis->zeile, std::string());
        QVERIFY2(Urteil().contains("Anforderung: erf. R'w = 55 dB<"), qPrintable(Urteil()));
    }

    // The rows of the raised requirements of DIN 4109-5 beside those of DIN 4109-1; the closed
    // row list shows the required value, and the dialog keeps its width whatever building type
    // and standard are chosen.
    void normenUndZeilenMitWert() {
        QTest::mouseClick(Teil<QPushButton>("btn_Anforderung"), Qt::LeftButton);
        Klicken(ImDialog<QRadioButton>("rg_Vorgabe"));
        QCoreApplication::processEvents();
        const int breite = Dialog()->width();
        auto* norm = ImDialog<QComboBox>("combo_Norm");
        auto* gebaeude = ImDialog<QComboBox>("combo_Gebaeude");
        auto* bauteil = ImDialog<QComboBox>("combo_Bauteil");
        QCOMPARE(norm->count(), 2);
        for (int g = 0; g < gebaeude->count(); ++g) {
            gebaeude->setCurrentIndex(g);
            QCoreApplication::processEvents();
            QVERIFY2(bauteil->currentText().startsWith("erf. R'w = "),
                     qPrintable(bauteil->currentText()));
            QCOMPARE(Dialog()->width(), breite);
        }
        norm->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QCOMPARE(Dialog()->width(), breite);
        QCOMPARE(bauteil->count(), 2);
        QCOMPARE(bauteil->currentText(), QString("erf. R'w = 56 dB — Wohnungstrennwände"));
        bauteil->setCurrentIndex(1);
        QTest::mouseClick(ImDialog<QPushButton>("btn_Uebernehmen"), Qt::LeftButton);
        QVERIFY(w->projekt().Nachweis);
        QCOMPARE(w->projekt().Nachweis->wert_zehntel, 570);
        QCOMPARE(w->projekt().Nachweis->quelle, std::string("DIN 4109-5:2020"));

        // The impact panel offers the same standards for L'n,w.
        QTest::mouseClick(Teil<QPushButton>("btn_Anforderung"), Qt::LeftButton);
        QCOMPARE(ImDialog<QComboBox>("combo_Norm")->currentIndex(), 1);  // opens on the row
        auto* trittNorm = ImDialog<QComboBox>("combo_TrittNorm");
        QCOMPARE(trittNorm->count(), 2);
        Klicken(ImDialog<QRadioButton>("rg_TrittVorgabe"));
        trittNorm->setCurrentIndex(1);
        QCOMPARE(ImDialog<QComboBox>("combo_TrittBauteil")->currentText(),
                 QString("erf. L'n,w ≤ 45 dB — Wohnungstrenndecken"));
    }

    void falscheEingabeWirdAbgelehnt() {
        QTest::mouseClick(Teil<QPushButton>("btn_Anforderung"), Qt::LeftButton);
        QTest::mouseClick(ImDialog<QRadioButton>("rg_Eigene"), Qt::LeftButton, {},
                          QPoint(6, ImDialog<QRadioButton>("rg_Eigene")->height() / 2));
        Tippen(ImDialog<QLineEdit>("edit_Wert"), "53");
        Tippen(ImDialog<QLineEdit>("edit_uprog"), "12");
        Dialoge dialoge;
        dialoge.Dann(Dialoge::Knopf("OK"));
        QTest::mouseClick(ImDialog<QPushButton>("btn_Uebernehmen"), Qt::LeftButton);
        QTRY_VERIFY(dialoge.AlleBeantwortet());
        QCOMPARE(dialoge.gesehen,
                 QStringList("Phonikon|Das Vorhaltemaß u_prog muss zwischen 0 und 10 dB liegen."));
        QVERIFY(Dialog()->isVisible());  // the user corrects the value
        QVERIFY(!w->projekt().Nachweis);
        QCOMPARE(w->projekt().Gespeichert, 1);
    }
};

QTEST_MAIN(TestRequirement)
#include "test_requirement.moc"
