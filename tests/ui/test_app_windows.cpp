// The application shell: the help documents with their error box, the liability and imprint
// windows with their links, the company settings from the menu, the company file and a project
// file named on the command line at start.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/application.h"
#include "app/info_windows.h"
#include "dialog_answers.h"
#include "mainwindow/main_window.h"
#include "printout/company_settings_dialog.h"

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

void TestAppWindows::fehlendesDokumentZeigtDieFehlerbox() {
    anwendung_->Starten();
    const QString text =
        "Phonikon| Datei \"Fehlt.pdf\" nicht im aktuellen "
        "Verzeichnis gefunden\n oder kein pdf-Reader vorhanden! ";
    QCOMPARE(Meldungen([&] { anwendung_->DokumentOeffnen("Fehlt.pdf"); }), QStringList{text});
    QVERIFY(geoeffnet_.isEmpty());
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

void TestAppWindows::ohnePdfLeserDieFehlerbox() {
    QFile f(start_.filePath("Handbuch.pdf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    leserVorhanden_ = false;
    anwendung_->Starten();
    const QStringList gesehen = Meldungen([&] { Im<QAction>("Handbuch")->trigger(); });
    QCOMPARE(gesehen.size(), 1);
    QVERIFY(gesehen[0].contains("\"Handbuch.pdf\""));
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
    QElapsedTimer uhr;
    uhr.start();
    Im<QAction>("Handbuch")->trigger();
    QVERIFY(uhr.elapsed() < 250);  // no waiting for the opener
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(dialoge.AlleBeantwortet());
    QCOMPARE(dialoge.gesehen,
             QStringList{"Phonikon| Datei \"Handbuch.pdf\" nicht im aktuellen Verzeichnis "
                         "gefunden\n oder kein pdf-Reader vorhanden! "});
    QCOMPARE(zeilen(), (QStringList{handbuch, ""}));

    // A reader took it: no box (one would be answered here, and counted).
    oeffner(0);
    dialoge.Dann(Dialoge::Knopf("OK"));
    Im<QToolButton>("SpeedButtonHandbuch")->click();
    QTRY_COMPARE(zeilen().size(), 3);
    QTest::qWait(300);
    QVERIFY(!dialoge.AlleBeantwortet());
    QCOMPARE(dialoge.gesehen.size(), 1);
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

QTEST_MAIN(TestAppWindows)
#include "test_app_windows.moc"
