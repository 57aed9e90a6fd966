// The application shell: the help documents with their error box, the liability and imprint
// windows with their links, the company settings from the menu, the company file and a project
// file named on the command line at start.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "app/application.h"
#include "app/info_windows.h"
#include "dialog_answers.h"
#include "mainwindow/main_window.h"
#include "printout/company_settings_dialog.h"
#include "variants/variant_window.h"
#include "worked_example.h"

using namespace phonikon;

class TestAppWindows : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void fehlendesDokumentZeigtDieFehlerbox();
    void mitgelieferteDokumente();
    void dokumentAusDemStartverzeichnis();
    void ohnePdfLeserDieFehlerbox();
    void derOeffnerMeldetKeinenLeser();
    void haftungUndImpressum();
    void firmendatenAusDemMenue();
    void firmaSetBeimStart();
    void projektdateiBeimStart();
    void unlesbareProjektdateiBeimStart();
    void einfuegenOhneZwischenablage();
    void beendenSchliesstJedesFenster();

  private:
    template <class T>
    T* Im(const char* name) {
        return anwendung_->hauptfenster().findChild<T*>(name);
    }
    QStringList Meldungen(const std::function<void()>& aktion, int anzahl = 1) {
        Dialoge dialoge;
        for (int i = 0; i < anzahl; ++i) dialoge.Dann(Dialoge::Knopf("OK"));
        aktion();
        [&] { QTRY_VERIFY(dialoge.AlleBeantwortet()); }();
        return dialoge.gesehen;
    }

    QTemporaryDir start_;
    std::unique_ptr<Anwendung> anwendung_;
    QList<QUrl> geoeffnet_;
    bool leserVorhanden_ = true;
};

void TestAppWindows::init() {
    for (const QString& name : QDir(start_.path()).entryList(QDir::Files))
        QFile::remove(start_.filePath(name));
    geoeffnet_.clear();
    leserVorhanden_ = true;
    anwendung_ = std::make_unique<Anwendung>(',', QFile::encodeName(start_.path()).toStdString());
    anwendung_->oeffnen = [this](const QUrl& adresse) {
        geoeffnet_ << adresse;
        return leserVorhanden_;
    };
    anwendung_->dokumentStarten = [this](const QString& pfad, std::function<void(bool)> fertig) {
        geoeffnet_ << QUrl::fromLocalFile(pfad);
        fertig(leserVorhanden_);
    };
}

void TestAppWindows::cleanup() {
    anwendung_.reset();
}

// A missing document is named with the folders it was looked for in, one to a line.
void TestAppWindows::fehlendesDokumentZeigtDieFehlerbox() {
    anwendung_->Starten();
    const QStringList gesehen = Meldungen([&] { anwendung_->DokumentOeffnen("Fehlt.pdf"); });
    QCOMPARE(gesehen.size(), 1);
    const QStringList zeilen = gesehen[0].split('\n');
    QCOMPARE(zeilen.mid(0, 3),
             (QStringList{"Phonikon|Die Datei \"Fehlt.pdf\" wurde nicht gefunden.",
                          "Gesucht in:", start_.path()}));
    for (const QString& zeile : zeilen) QCOMPARE(zeile.trimmed(), zeile);
    QVERIFY(geoeffnet_.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Without copies of their own in the start directory, all three help documents open the ones
// built with the program, the practical guide included.
void TestAppWindows::mitgelieferteDokumente() {
    anwendung_->Starten();
    Im<QToolButton>("SpeedButtonHandbuch")->click();
    Im<QToolButton>("SpeedButtonBerechnungsgrundlagen")->click();
    Im<QToolButton>("SpeedButtonBrevonTipps")->click();
    Im<QAction>("BrevonPraxistipps")->trigger();
    QStringList namen;
    for (const QUrl& adresse : geoeffnet_) {
        QFile pdf(adresse.toLocalFile());
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        namen << QFileInfo(pdf).fileName();
    }
    QCOMPARE(namen, (QStringList{"Handbuch.pdf", "Berechnungsgrundlagen.pdf",
                                 "Brevon_Praxistipps.pdf", "Brevon_Praxistipps.pdf"}));
}

void TestAppWindows::dokumentAusDemStartverzeichnis() {
    // A user's own copy in the start directory wins over the installed one.
    for (const char* name : {"Handbuch.pdf", "Berechnungsgrundlagen.pdf"}) {
        QFile f(start_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    anwendung_->Starten();
    Im<QToolButton>("SpeedButtonHandbuch")->click();
    Im<QAction>("Handbuch")->trigger();
    Im<QToolButton>("SpeedButtonBerechnungsgrundlagen")->click();
    Im<QToolButton>("SpeedButton3")->click();
    Im<QAction>("Rechenverfahren")->trigger();
    const QUrl handbuch = QUrl::fromLocalFile(start_.filePath("Handbuch.pdf"));
    const QUrl grundlagen = QUrl::fromLocalFile(start_.filePath("Berechnungsgrundlagen.pdf"));
    QCOMPARE(geoeffnet_, (QList<QUrl>{handbuch, handbuch, grundlagen, grundlagen, grundlagen}));
}

const QString kKeinLeser =
    "Phonikon|Die Datei \"Handbuch.pdf\" ist vorhanden, aber es ist kein Programm zum Anzeigen "
    "von PDF-Dateien eingerichtet.\nBitte installieren Sie einen PDF-Betrachter.";

void TestAppWindows::ohnePdfLeserDieFehlerbox() {
    QFile f(start_.filePath("Handbuch.pdf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    leserVorhanden_ = false;
    anwendung_->Starten();
    QCOMPARE(Meldungen([&] { Im<QAction>("Handbuch")->trigger(); }), QStringList{kKeinLeser});
    QVERIFY(!QGuiApplication::overrideCursor());
}

// The desktop's opener starts fine and says only by its exit code that no program took the
// document: the window keeps working meanwhile, and the error box follows its answer.
void TestAppWindows::derOeffnerMeldetKeinenLeser() {
    QTemporaryDir bin;
    const QString aufrufe = bin.filePath("aufrufe");
    auto oeffner = [&](int code) {
        QFile f(bin.filePath("xdg-open"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\nsleep 0.3\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(aufrufe) +
                "'\nexit " + QByteArray::number(code) + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    };
    const QByteArray pfadVorher = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + pfadVorher);
    {
        QFile f(start_.filePath("Handbuch.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The program as it starts, with the desktop's opener.
    anwendung_ = std::make_unique<Anwendung>(',', QFile::encodeName(start_.path()).toStdString());
    anwendung_->Starten();
    const QString handbuch = start_.filePath("Handbuch.pdf");
    auto zeilen = [&] {
        QFile f(aufrufe);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).split('\n')
                                           : QStringList();
    };

    oeffner(3);  // xdg-open: "no program for this file type"
    Dialoge dialoge;
    dialoge.Dann(Dialoge::Knopf("OK"));
    dialoge.Dann(Dialoge::Knopf("OK"));  // a second box would be answered here, and counted
    QElapsedTimer uhr;
    uhr.start();
    Im<QAction>("Handbuch")->trigger();
    QVERIFY(uhr.elapsed() < 250);  // no waiting for the opener
    QVERIFY(!QApplication::activeModalWidget());
    // The click is seen at once; clicks while the opener works start no second one.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    Im<QToolButton>("SpeedButtonHandbuch")->click();
    Im<QToolButton>("SpeedButtonBerechnungsgrundlagen")->click();
    QTRY_COMPARE(dialoge.gesehen, QStringList{kKeinLeser});
    QTest::qWait(500);
    QCOMPARE(dialoge.gesehen.size(), 1);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(zeilen(), (QStringList{handbuch, ""}));

    // A reader took it: no box (one would be answered here, and counted).
    oeffner(0);
    Dialoge danach;
    danach.Dann(Dialoge::Knopf("OK"));
    Im<QToolButton>("SpeedButtonHandbuch")->click();
    QTRY_COMPARE(zeilen().size(), 3);
    QTest::qWait(300);
    QVERIFY(!danach.AlleBeantwortet());
    QVERIFY(danach.gesehen.isEmpty());
    qputenv("PATH", pfadVorher);
}

void TestAppWindows::haftungUndImpressum() {
    anwendung_->Starten();
    Im<QAction>("Internet1")->trigger();
    TForm_Info& haftung = anwendung_->haftung();
    QVERIFY(QTest::qWaitForWindowExposed(&haftung));
    QCOMPARE(haftung.windowTitle(), QString(" Haftung"));
    QCOMPARE(haftung.minimumSize(), haftung.maximumSize());
    QStringList texte;
    for (QLabel* l : haftung.findChildren<QLabel*>()) texte << l->text();
    QVERIFY(texte.contains("Haftung:"));
    QVERIFY(
        texte.contains("Herausgeber und  Programmentwickler haften nicht für unrichtige "
                       "Angaben,"));
    QVERIFY(texte.contains(" Programms oder der Programmhilfe ergeben."));

    Im<QAction>("Internet2")->trigger();
    TForm_Impressum& impressum = anwendung_->impressum();
    QVERIFY(QTest::qWaitForWindowExposed(&impressum));
    QCOMPARE(impressum.windowTitle(), QString(" Impressum"));
    QCOMPARE(impressum.findChild<QLabel*>("label_Programm")->text(), QString("Phonikon"));
    QCOMPARE(impressum.findChild<QLabel*>("label_Version")->text(), QString("(Version 2.1)"));
    QTest::mouseClick(impressum.findChild<QLabel*>("label_www"), Qt::LeftButton);
    QTest::mouseClick(impressum.findChild<QLabel*>("Label10"), Qt::LeftButton);
    QTest::mouseClick(Im<QLabel>("ImageBrevon"), Qt::LeftButton);
    QCOMPARE(geoeffnet_, (QList<QUrl>{kHerausgeberSeite, kEntwicklerSeite, kHerausgeberSeite}));
    // Asking again for an open window brings it to the front and keeps it as it is.
    Im<QAction>("Internet1")->trigger();
    QVERIFY(haftung.isVisible() && impressum.isVisible());
}

void TestAppWindows::firmendatenAusDemMenue() {
    anwendung_->Starten();
    QVERIFY(Im<QAction>("Firmendaten1")->isEnabled());
    Im<QAction>("Firmendaten1")->trigger();
    TForm_FaSet& dialog = anwendung_->firmendatenDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isModal());
    QTest::keyClicks(dialog.findChild<QLineEdit*>("edit_Fa"), "Bauphysik GmbH");
    QCOMPARE(anwendung_->firmendaten().edit_Fa, std::string("Bauphysik GmbH"));
}

void TestAppWindows::firmaSetBeimStart() {
    const QString logo = start_.filePath("logo.png");
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    QVERIFY(bild.save(logo));
    auto schreiben = [&](const QByteArray& logoZeile) {
        QFile f(start_.filePath("Firma.set"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Firma M\xFCller\r\nStr\r\n1\r\nOrt\r\nB\r\nD\r\nT\r\nF\r\nM\r\nW\r\n" + logoZeile +
                "\r\n5\r\n6\r\n7\r\n8\r\n1\r\n");
    };
    schreiben(QFile::encodeName(logo));
    anwendung_->Starten();
    QCOMPARE(anwendung_->firmendaten().edit_Fa, std::string("Firma Müller"));
    QCOMPARE(anwendung_->firmendaten().edit_FaNameTop, std::string("8"));
    QCOMPARE(anwendung_->logo().size(), QSize(8, 6));
    anwendung_->hauptfenster().findChild<QAction*>("Firmendaten1")->trigger();
    QCOMPARE(anwendung_->firmendatenDialog().findChild<QLineEdit*>("edit_Logo")->text(), logo);
    anwendung_->firmendatenDialog().hide();

    // A logo missing today leaves the header without it, without a message, and the setting
    // stays: the disk may only be unmounted.
    cleanup();
    init();
    const QByteArray weg = QFile::encodeName(start_.filePath("weg.png"));
    schreiben(weg);
    anwendung_->Starten();
    QCOMPARE(anwendung_->firmendaten().edit_Logo, weg.toStdString());
    QVERIFY(anwendung_->logo().isNull());
    QCOMPARE(anwendung_->firmendaten().edit_Ort, std::string("Ort"));

    // A distance beyond the page is dropped, and a box says so.
    cleanup();
    init();
    {
        QFile f(start_.filePath("Firma.set"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "Firma\r\nStr\r\n1\r\nOrt\r\nB\r\nD\r\nT\r\nF\r\nM\r\nW\r\n \r\n"
            "2147483647\r\n6\r\n7\r\n8\r\n1\r\n");
    }
    Dialoge dialoge;
    dialoge.Dann(Dialoge::Knopf("OK"));
    anwendung_->Starten();
    QTRY_VERIFY(dialoge.AlleBeantwortet());
    QCOMPARE(dialoge.gesehen.size(), 1);
    QVERIFY(
        dialoge.gesehen[0].endsWith("\nZeile 12: '2147483647' ist kein gültiger Abstand des "
                                    "Logos vom linken Rand (0 bis 500 Pixel); es gilt 0."));
    QCOMPARE(anwendung_->firmendaten().edit_LogoLeft, std::string("0"));
    QCOMPARE(anwendung_->firmendaten().edit_LogoTop, std::string("6"));
}

// "phonikon Beispiel.dat" in the folder of the file: the project opens as through "Öffnen…",
// under its whole path (a later "Speichern" must not depend on the working directory), and
// the open dialog then starts in its folder.
void TestAppWindows::projektdateiBeimStart() {
    QVERIFY(QFile::copy(PHONIKON_EXAMPLES_DIR "/beispiel.dat", start_.filePath("Beispiel.dat")));
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(start_.path()));
    anwendung_->Starten("Beispiel.dat");
    QDir::setCurrent(vorher);
    const Projekt& p = anwendung_->projekt();
    QCOMPARE(Im<QLineEdit>("edit_Projekt")->text(), QString("Mehrfamilienhaus Lindenstraße"));
    QCOMPARE(Im<QLabel>("label_Rges")->text(), QString("51,0 [dB]"));
    QCOMPARE(Im<QLabel>("label_DatName")->text(), start_.filePath("Beispiel.dat"));
    QCOMPARE(QString::fromStdString(p.DateiName), start_.filePath("Beispiel.dat"));
    QCOMPARE(QString::fromStdString(p.ProjektVerzeichnis), start_.path());
    QVERIFY(p.Gespeichert);
}

// A file that cannot be read is named in the error box; the program goes on with the fresh
// project of the start.
void TestAppWindows::unlesbareProjektdateiBeimStart() {
    const QString weg = start_.filePath("weg.dat");
    const QStringList gesehen = Meldungen([&] { anwendung_->Starten(weg); });
    QCOMPARE(gesehen.size(), 1);
    QVERIFY2(gesehen[0].contains(weg), qPrintable(gesehen[0]));
    QVERIFY(anwendung_->hauptfenster().isVisible());
    QVERIFY(anwendung_->projekt().DateiName.empty());
    QCOMPARE(Im<QLineEdit>("edit_Projekt")->text(), QString());
    QVERIFY(anwendung_->projekt().Gespeichert);
}

// A paste while the clipboard holds nothing (a fresh X session, where nobody owns it) or is
// missing altogether leaves every editable field of every window as it was, and the program runs
// on.
void TestAppWindows::einfuegenOhneZwischenablage() {
    anwendung_->Starten();
    Im<QPushButton>("Button_TB")->click();  // the construction dialog is made at its first use
    QList<QWidget*> felder;
    for (QWidget* w : QApplication::allWidgets()) {
        const auto* zeile = qobject_cast<QLineEdit*>(w);
        const auto* memo = qobject_cast<QPlainTextEdit*>(w);
        const auto* text = qobject_cast<QTextEdit*>(w);
        if ((zeile && !zeile->isReadOnly()) || (memo && !memo->isReadOnly()) ||
            (text && !text->isReadOnly()))
            felder << w;
    }
    QVERIFY(felder.contains(anwendung_->varianten().findChild<QPlainTextEdit*>("memo_Variant")));
    QVERIFY(felder.contains(Im<QLineEdit>("edit_Vol1")));
    auto inhalt = [](QWidget* w) {
        if (auto* zeile = qobject_cast<QLineEdit*>(w)) return zeile->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
        return qobject_cast<QTextEdit*>(w)->toPlainText();
    };
    for (const bool vorhanden : {true, false}) {
        if (vorhanden)
            QGuiApplication::clipboard()->setMimeData(new QMimeData);  // owned, but empty
        else
            QGuiApplication::clipboard()->clear();
        for (QWidget* feld : felder) {
            if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->deselect();
            const QString vorher = inhalt(feld);
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(inhalt(feld), vorher);
        }
    }
}

// Datei → Beenden with the liability, imprint and variant windows open ends the program: after
// the one question about unsaved input, no window stays to keep it running. A save cancelled
// there keeps everything open.
void TestAppWindows::beendenSchliesstJedesFenster() {
    anwendung_->Starten();
    TSimplifiedModel& haupt = anwendung_->hauptfenster();
    anwendung_->projekt() = test::Beispielprojekt();
    anwendung_->projekt().Gespeichert = 0;
    haupt.Anzeigen();
    Im<QAction>("Internet1")->trigger();
    Im<QAction>("Internet2")->trigger();
    Im<QAction>("Variantenuntersuchung1")->trigger();
    TForm_Variant& varianten = anwendung_->varianten();
    QTRY_VERIFY(varianten.isVisible());
    // A study in progress would ask on its own close.
    QTest::mouseClick(varianten.findChild<QPushButton*>("btn_AddVariant"), Qt::LeftButton);
    auto offen = [] {
        QStringList namen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) namen << w->objectName();
        namen.sort();
        return namen;
    };
    const QStringList alle = offen();
    QVERIFY2(alle.contains("Form_Info") && alle.contains("Form_Impressum") &&
                 alle.contains("Form_Variant") && alle.contains("SimplifiedModel"),
             qPrintable(alle.join(", ")));

    Dialoge dialoge;
    dialoge.Dann(Dialoge::Knopf("&Ja"));  // save, but the file dialog is cancelled
    dialoge.Dann(Dialoge::Abbrechen());
    Im<QAction>("FileExitItem")->trigger();
    QTRY_VERIFY(dialoge.AlleBeantwortet());
    QCOMPARE(offen(), alle);

    dialoge.Dann(Dialoge::Knopf("&Nein"));
    Im<QAction>("FileExitItem")->trigger();
    QTRY_VERIFY(dialoge.AlleBeantwortet());
    QCOMPARE(dialoge.gesehen.size(), 2);  // the same question twice, nothing else
    QCOMPARE(offen(), QStringList());
}

QTEST_MAIN(TestAppWindows)
#include "test_app_windows.moc"
