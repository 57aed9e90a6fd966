#include "app/application.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/document_opener.h"
#include "app/info_windows.h"
#include "base/data_files.h"
#include "base/message_boxes.h"
#include "mainwindow/main_window.h"
#include "printout/company_settings_dialog.h"
#include "printout/logo.h"
#include "printout/print_preview.h"
#include "projectfile/file_flows.h"
#include "variants/search_window.h"
#include "variants/variant_window.h"

namespace phonikon {

Anwendung::Anwendung(char dezimaltrenner, const std::string& startVerzeichnis)
    : oeffnen([](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); }),
      dokumentStarten([this](const QString& pfad, std::function<void(bool)> fertig) {
          DokumentStarten(pfad, this, std::move(fertig));
      }),
      projekt_(dezimaltrenner) {
    projekt_.StartVerzeichnis = startVerzeichnis;
    projekt_.ProjektVerzeichnis = startVerzeichnis + "/Projektdaten";

    Form_Main_ = std::make_unique<TSimplifiedModel>(projekt_);
    Form_FaSet_ = std::make_unique<TForm_FaSet>(firma_, logo_, FirmaSet());
    Form_Info_ = std::make_unique<TForm_Info>();
    Form_Impressum_ = std::make_unique<TForm_Impressum>();
    Form_Variant_ = std::make_unique<TForm_Variant>(projekt_, Form_Main_.get());
    Form_QRep_ = std::make_unique<TForm_QRep>(projekt_, firma_, logo_, Form_Main_.get());
    Form_Suche_ = std::make_unique<TForm_Bauteilsuche>(projekt_, Form_Main_.get());

    TSimplifiedModel* haupt = Form_Main_.get();
    connect(haupt, &TSimplifiedModel::variantenAngefordert, Form_Variant_.get(),
            &TForm_Variant::Oeffnen);
    connect(haupt, &TSimplifiedModel::bauteilsucheAngefordert, Form_Suche_.get(),
            &TForm_Bauteilsuche::Oeffnen);
    connect(Form_Suche_.get(), &TForm_Bauteilsuche::uebernommen, haupt,
            &TSimplifiedModel::Anzeigen);
    connect(haupt, &TSimplifiedModel::firmendatenAngefordert, Form_FaSet_.get(),
            &TForm_FaSet::Oeffnen);
    connect(haupt, &TSimplifiedModel::druckvorschauAngefordert, Form_QRep_.get(),
            &TForm_QRep::SpeedButtonPrintClick);
    connect(haupt, &TSimplifiedModel::dokumentAngefordert, this, &Anwendung::DokumentOeffnen);
    connect(haupt, &TSimplifiedModel::haftungAngefordert, Form_Info_.get(), &TForm_Info::Zeigen);
    connect(haupt, &TSimplifiedModel::impressumAngefordert, Form_Impressum_.get(),
            &TForm_Impressum::Zeigen);
    // A link that cannot be opened is left alone.
    connect(haupt, &TSimplifiedModel::herausgeberseiteAngefordert, this,
            [this] { oeffnen(kHerausgeberSeite); });
    connect(Form_Impressum_.get(), &TForm_Impressum::linkAngeklickt, this,
            [this](const QUrl& adresse) { oeffnen(adresse); });
    connect(haupt, &TSimplifiedModel::beendet, this, &Anwendung::Beenden);
}

Anwendung::~Anwendung() = default;

std::string Anwendung::FirmaSet() const {
    return projekt_.StartVerzeichnis + "/" + kFirmaSet;
}

void Anwendung::Starten(const QString& projektdatei) {
    FirmaLesen();
    Form_Main_->show();
    if (!projektdatei.isEmpty()) ProjektOeffnen(projektdatei);
}

// The windows beside the main window (liability, imprint, variant study, search, preview) would
// keep the event loop running, each the last one open; the main window's question about unsaved
// input was the only one to ask.
void Anwendung::Beenden() {
    Form_Variant_->Beenden();
    for (QWidget* fenster : std::initializer_list<QWidget*>{Form_Info_.get(), Form_Impressum_.get(),
                                                            Form_Suche_.get(), Form_QRep_.get()})
        fenster->close();
    // Once the main window's close has finished; a quit from within it would close it again.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

// A file named on the command line (or by the desktop's "open with") is opened like one chosen in
// the open dialog, whose folder it then becomes. A file that cannot be read leaves the fresh
// project of the start and says which file it was.
void Anwendung::ProjektOeffnen(const QString& datei) {
    const QFileInfo info(datei);
    const std::string pfad = QFile::encodeName(info.absoluteFilePath()).toStdString();
    const OeffnenErgebnis ergebnis = Projekt_Oeffnen(projekt_, pfad);
    Form_Main_->Anzeigen();
    if (ergebnis.fehler) {
        Fehler(QString::fromStdString(*ergebnis.fehler) + "\n" + info.absoluteFilePath());
        return;
    }
    projekt_.ProjektVerzeichnis = QFile::encodeName(info.absolutePath()).toStdString();
    if (ergebnis.fruehereVersion) {
        QMessageBox box(QMessageBox::Information, "Information",
                        QString::fromUtf8(kFruehereVersionMeldung), QMessageBox::Ok,
                        Form_Main_.get());
        box.exec();
    }
    if (ergebnis.rechenfehler) Fehler(QString::fromStdString(*ergebnis.rechenfehler));
}

// Without a company file the settings keep their initial texts; of a partly invalid one they
// take what is valid, and the box names the rest. A logo that cannot be read today (a disk not
// mounted, a file being replaced) leaves the header without a logo for this run, without a
// message; the path stays the user's setting.
void Anwendung::FirmaLesen() {
    const std::string pfad = FirmaSet();
    if (!QFileInfo::exists(QFile::decodeName(pfad.c_str()))) return;
    std::vector<std::string> warnungen;
    if (const auto fehler = Firma_Lesen(firma_, pfad, &warnungen)) {
        Fehler(QString::fromStdString(*fehler) + "\n" + QFile::decodeName(pfad.c_str()));
        return;
    }
    if (!warnungen.empty()) {
        QString text = QFile::decodeName(pfad.c_str());
        for (const std::string& warnung : warnungen) text += "\n" + QString::fromStdString(warnung);
        Fehler(text);
    }
    logo_ = LogoLaden(firma_.edit_Logo).bild;
}

// The desktop may take seconds to find out that no reader is there: the busy pointer shows at
// once that the click was taken, and clicks meanwhile (on this or another document) add neither
// a second reader nor a second box.
void Anwendung::DokumentOeffnen(const QString& dateiname) {
    if (dokumentUnterwegs_) return;
    const QString pfad = QFile::decodeName(
        DatenDatei(projekt_.StartVerzeichnis, QFile::encodeName(dateiname).toStdString()).c_str());
    if (!QFileInfo(pfad).isFile()) {
        QStringList orte{QFile::decodeName(projekt_.StartVerzeichnis.c_str())};
        for (const std::string& ordner : Datenordner()) orte << QFile::decodeName(ordner.c_str());
        return Fehler("Die Datei \"" + dateiname + "\" wurde nicht gefunden.\nGesucht in:\n" +
                      orte.join("\n"));
    }
    dokumentUnterwegs_ = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    dokumentStarten(pfad, [this, dateiname](bool geoeffnet) {
        QGuiApplication::restoreOverrideCursor();
        if (!geoeffnet)
            Fehler("Die Datei \"" + dateiname +
                   "\" ist vorhanden, aber es ist kein Programm zum Anzeigen von PDF-Dateien "
                   "eingerichtet.\nBitte installieren Sie einen PDF-Betrachter.");
        dokumentUnterwegs_ = false;
    });
}

void Anwendung::Fehler(const QString& text) {
    Fehlermeldung(Form_Main_.get(), text);
}

}  // namespace phonikon
