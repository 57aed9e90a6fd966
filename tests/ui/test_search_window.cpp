// The search window driven like a user: reached from the main window's tool bar and its menu
// Ergebnisse, a search for a typed R'w with linings on both sides, the first variant applied and
// shown by the main window with the R'w the table listed; a search cancelled while it runs,
// with the project untouched; a target the project cannot give. With PHONIKON_SCREENSHOTS=<folder>
// the window with its results is saved as PNG.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "app/application.h"
#include "mainwindow/main_window.h"
#include "projectfile/file_flows.h"
#include "projectfile/project_file.h"
#include "variants/search_window.h"

using namespace phonikon;

namespace {

const QString kBeispiel = QString(PHONIKON_EXAMPLES_DIR) + "/beispiel.dat";

}  // namespace

class TestSearchWindow : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir start_;
    std::unique_ptr<Anwendung> app_;

    TForm_Bauteilsuche& w() { return app_->bauteilsuche(); }
    template <class T>
    T* Teil(QWidget* in, const char* name) {
        T* t = in->findChild<T*>(name);
        if (!t) qFatal("kein %s", name);
        return t;
    }
    template <class T>
    T* Suche(const char* name) {
        return Teil<T>(&w(), name);
    }
    static void Klick(QAbstractButton* knopf) {
        QVERIFY2(knopf->isVisible() && knopf->isEnabled(), qPrintable(knopf->objectName()));
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    }
    static void Tippen(QLineEdit* e, const QString& text) {
        QVERIFY2(e->isVisible() && e->isEnabled(), qPrintable(e->objectName()));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QCOMPARE(e->text(), text);
    }
    // The tool bar's button opens the window.
    void Oeffnen() {
        auto* knopf = Teil<QToolButton>(&app_->hauptfenster(), "button_Bauteilsuche");
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }
    void SuchenUndWarten() {
        Klick(Suche<QPushButton>("btn_Suchen"));
        QVERIFY(w().sucht() || !w().ergebnis().treffer.empty() || w().ergebnis().fehler);
        QTRY_VERIFY_WITH_TIMEOUT(!w().sucht(), 60000);
    }

  private slots:
    void init() {
        app_ = std::make_unique<Anwendung>(',', QFile::encodeName(start_.path()).toStdString());
        app_->projekt().SkizzeZeichnen = false;
        app_->Starten();
        QVERIFY(!Projekt_Oeffnen(app_->projekt(), kBeispiel.toStdString()).fehler);
        app_->hauptfenster().Anzeigen();
    }
    void cleanup() { app_.reset(); }

    void ausDemMenue() {
        QMenu* ergebnisse = Teil<QMenu>(&app_->hauptfenster(), "Ergebnisse1");
        QAction* eintrag = nullptr;
        for (QAction* a : ergebnisse->actions())
            if (a->objectName() == "Bauteilsuche1") eintrag = a;
        QVERIFY(eintrag);
        QCOMPARE(eintrag->text(), QString("Bauteilsuche …"));
        eintrag->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        QCOMPARE(w().windowTitle(), QString(" Bauteilsuche"));
        // beispiel.dat has no requirement: the own value is the target.
        QVERIFY(!Suche<QRadioButton>("rb_ZielProjekt")->isEnabled());
        QVERIFY(Suche<QRadioButton>("rb_ZielEigen")->isChecked());
        auto* element = Suche<QComboBox>("combo_Element");
        QCOMPARE(element->count(), 5);  // every flank identical
        QCOMPARE(element->itemText(0), QString("Trennbauteil (Wohnungstrennwand)"));
    }

    void suchenUndUebernehmen() {
        Oeffnen();
        Tippen(Suche<QLineEdit>("edit_Ziel"), "55");
        Klick(Suche<QRadioButton>("rb_VSbeide"));
        const std::string vorher = Projektdatei_Text(app_->projekt());
        SuchenUndWarten();
        QVERIFY(!w().ergebnis().fehler);
        QCOMPARE(Suche<QProgressBar>("progress")->value(), 1000);
        auto* tabelle = Suche<QTableWidget>("grid_Treffer");
        QCOMPARE(tabelle->rowCount(), 50);
        QVERIFY(Suche<QLabel>("label_Status")->text().contains("erfüllen das Ziel"));
        // Searching changed nothing.
        QCOMPARE(Projektdatei_Text(app_->projekt()), vorher);
        QCOMPARE(app_->projekt().Gespeichert, 1);

        const QString screenshots = qEnvironmentVariable("PHONIKON_SCREENSHOTS");
        if (!screenshots.isEmpty()) QVERIFY(w().grab().save(screenshots + "/bauteilsuche.png"));

        // The first row, the lightest: applied with the button, the main window shows its R'w.
        QCOMPARE(tabelle->currentRow(), 0);
        const Treffer erster = w().ergebnis().treffer.front();
        const QString gelistet = tabelle->item(0, 6)->text();
        Klick(Suche<QPushButton>("btn_Uebernehmen"));
        const Projekt& p = app_->projekt();
        QVERIFY(std::memcmp(&p.R_w_Bau, &erster.R_w_Bau, 10) == 0);
        QCOMPARE(Teil<QLabel>(&app_->hauptfenster(), "label_Rges")->text(), gelistet + " [dB]");
        QCOMPARE(p.Gespeichert, 0);
        const auto* memo = Teil<QPlainTextEdit>(&app_->hauptfenster(), "Memo_TB");
        QCOMPARE(memo->toPlainText().split('\n').at(1), QString::fromStdString(erster.zeilen[1]));
        if (!screenshots.isEmpty())
            QVERIFY(
                app_->hauptfenster().grab().save(screenshots + "/bauteilsuche_uebernommen.png"));

        // The fifth by double-click.
        const Treffer fuenfter = w().ergebnis().treffer[4];
        const QRect zelle = tabelle->visualItemRect(tabelle->item(4, 1));
        // A double-click: the first click selects the row, the second press applies it.
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
        QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
        QVERIFY(std::memcmp(&p.R_w_Bau, &fuenfter.R_w_Bau, 10) == 0);
        QCOMPARE(Teil<QLabel>(&app_->hauptfenster(), "label_Rges")->text(),
                 tabelle->item(4, 6)->text() + " [dB]");
    }

    void abbrechen() {
        Oeffnen();
        Klick(Suche<QRadioButton>("rb_VSbeide"));
        const std::string vorher = Projektdatei_Text(app_->projekt());
        Klick(Suche<QPushButton>("btn_Suchen"));
        QVERIFY(w().sucht());
        // The window answers while the search runs.
        QVERIFY(Suche<QPushButton>("btn_Abbrechen")->isEnabled());
        QVERIFY(!Suche<QPushButton>("btn_Suchen")->isEnabled());
        Klick(Suche<QPushButton>("btn_Abbrechen"));
        QTRY_VERIFY_WITH_TIMEOUT(!w().sucht(), 30000);
        QVERIFY(w().ergebnis().abgebrochen);
        QCOMPARE(Suche<QTableWidget>("grid_Treffer")->rowCount(), 0);
        QCOMPARE(Suche<QLabel>("label_Status")->text(), QString("Suche abgebrochen."));
        QCOMPARE(Projektdatei_Text(app_->projekt()), vorher);
        QCOMPARE(app_->projekt().Gespeichert, 1);
        QVERIFY(Suche<QPushButton>("btn_Suchen")->isEnabled());
    }

    void zielOhneVolumen() {
        // The user empties the volume of room 1: DnT,w cannot be reckoned.
        auto* volumen = app_->hauptfenster().findChild<QLineEdit*>("edit_Vol1");
        QVERIFY(volumen);
        volumen->setFocus();
        volumen->selectAll();
        QTest::keyClick(volumen, Qt::Key_Delete);
        Oeffnen();
        auto* groesse = Suche<QComboBox>("combo_Groesse");
        groesse->setFocus();
        QTest::keyClick(groesse, Qt::Key_Down);
        QCOMPARE(groesse->currentText(), QString("erf. DnT,w"));
        SuchenUndWarten();
        QVERIFY(w().ergebnis().fehler);
        QVERIFY(Suche<QLabel>("label_Status")->text().startsWith("Zur Berechnung der Schall"));
        QCOMPARE(Suche<QTableWidget>("grid_Treffer")->rowCount(), 0);
    }
};

QTEST_MAIN(TestSearchWindow)
#include "test_search_window.moc"
