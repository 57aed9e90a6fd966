// Takes the pictures of the manual from the program's own windows, without a screen:
//   phonikon-bildschirmfotos BEISPIELORDNER BILDERORDNER
// BEISPIELORDNER holds beispiel.dat and vorsatzschalen_winkelstoss.dat; every picture is written
// as BILDERORDNER/<name>.png.
//
// The windows are driven as a user drives them (clicks, typed keys), in a project folder named
// like a user's, "<temp>/Projekte" with "Beispiel.dat", so that no path of the machine the
// pictures were taken on shows in them.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "app/application.h"
#include "app/info_windows.h"
#include "mainwindow/main_window.h"
#include "mainwindow/protocol_window.h"
#include "printout/company_settings_dialog.h"
#include "printout/report_pages.h"
#include "projectfile/file_flows.h"
#include "variants/search_window.h"
#include "variants/variant_window.h"

namespace phonikon {
namespace {

void Warten() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

QImage Foto(QWidget& w) {
    w.show();
    Warten();
    return w.grab().toImage();
}

template <class T>
T* Teil(QWidget& in, const QString& name) {
    T* t = in.findChild<T*>(name);
    if (!t) {
        std::fprintf(stderr, "Bildschirmfotos: %s fehlt\n", qPrintable(name));
        std::exit(1);
    }
    return t;
}

void Klick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    Warten();
}

// A click on the circle of a radio button or the box of a check box.
void Ankreuzen(QAbstractButton* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    Warten();
}

// Typed key by key; Qt Test knows keys for ASCII only, umlauts are sent as text.
void Tippen(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    feld->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(feld, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Warten();
}

void Waehlen(QComboBox* liste, int index) {
    liste->setFocus();
    while (liste->currentIndex() < index) QTest::keyClick(liste, Qt::Key_Down);
    while (liste->currentIndex() > index) QTest::keyClick(liste, Qt::Key_Up);
    Warten();
}

void Seite(TSimplifiedModel& haupt, int index) {
    QTabBar* reiter = Teil<QTabWidget>(haupt, "PageControl")->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(index).center());
    Warten();
}

// A picture of the company's logo for the header, drawn here so that no file of anyone's is
// needed: a navy square with a white sound wave and the name beside it, 4 : 1 like many logos.
QImage Beispiellogo() {
    QImage bild(340, 85, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(QRect(0, 0, 85, 85), QColor(0, 0, 128));
    maler.setPen(QPen(Qt::white, 5));
    for (int i = 0; i < 3; ++i) {
        const int r = 14 + 13 * i;
        maler.drawArc(QRect(17 - r, 42 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
    maler.setPen(QColor(0, 0, 128));
    maler.setFont(QFont("Liberation Sans", 30, QFont::Bold));
    maler.drawText(QRect(100, 0, 240, 85), Qt::AlignVCenter | Qt::AlignLeft, "Muster");
    return bild;
}

class Fotograf {
  public:
    Fotograf(const QDir& beispiele, const QDir& projekte)
        : beispiele_(beispiele), ordner_(projekte) {
        anwendung_ =
            std::make_unique<Anwendung>(',', QFile::encodeName(ordner_.path()).toStdString());
        anwendung_->oeffnen = [](const QUrl&) { return true; };
        anwendung_->Starten();
    }

    QMap<QString, QImage> Alle() {
        Oeffnen("beispiel.dat", "Beispiel.dat");
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        haupt.resize(haupt.sizeHint());
        bilder_["hauptfenster"] = Foto(haupt);

        Bauteilaufbau();
        Vorsatzschale();
        Stossstelle();
        Protokoll();
        Varianten();
        Firmendaten();
        Druckvorschau();
        Berichtsseiten();
        Infofenster();

        // The example afresh: its requirement, then the search for a wall that meets it.
        Oeffnen("beispiel.dat", "Beispiel.dat");
        Anforderung();
        Bauteilsuche();

        Oeffnen("vorsatzschalen_winkelstoss.dat", "Wohnungstrenndecke.dat");
        Seite(haupt, 4);
        bilder_["hauptfenster_flanke"] = Foto(haupt);
        Trittschall();

        // A new project: the list of what is missing.
        Dialoge(haupt, [&] { Klick(Teil<QToolButton>(haupt, "SpeedButton1")); });
        bilder_["meldungen"] = Teil<QWidget>(haupt, "Panel2")->grab().toImage();
        return bilder_;
    }

  private:
    void Oeffnen(const QString& beispiel, const QString& name) {
        const QString ziel = ordner_.filePath(name);
        QFile::remove(ziel);
        QFile::copy(beispiele_.filePath(beispiel), ziel);
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
        Projekt_Oeffnen(anwendung_->projekt(), QFile::encodeName(ziel).toStdString());
        anwendung_->hauptfenster().Anzeigen();
        Warten();
    }

    // Runs `aktion` and answers every message box it shows with its default button.
    static void Dialoge(QWidget&, const std::function<void()>& aktion) {
        QTimer beantworter;
        QObject::connect(&beantworter, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->defaultButton() ? box->defaultButton()->click() : box->accept();
        });
        beantworter.start(20);
        aktion();
        Warten();
    }

    void Bauteilaufbau() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Seite(haupt, 0);
        Klick(Teil<QPushButton>(haupt, "Button_TB"));
        QWidget& dialog = *Teil<QWidget>(haupt, "Form_BT");
        bilder_["bauteilaufbau_eigene"] = Foto(dialog);

        // The catalogue of the masonry, then a brick wall with the deduction, on a flank
        // element that is cancelled afterwards.
        Klick(Teil<QPushButton>(dialog, "btn_ECS"));
        Seite(haupt, 3);
        Klick(Teil<QPushButton>(haupt, "Button_F3_1"));
        Waehlen(Teil<QComboBox>(dialog, "combo_Konstrukt"), 0);
        Waehlen(Teil<QComboBox>(dialog, "combo_B2b"), 4);
        bilder_["bauteilaufbau"] = Foto(dialog);
        Waehlen(Teil<QComboBox>(dialog, "combo_Konstrukt"), 3);
        Tippen(Teil<QLineEdit>(dialog, "edit_d1"), "1,5");
        Tippen(Teil<QLineEdit>(dialog, "edit_roh1"), "1800");
        Tippen(Teil<QLineEdit>(dialog, "edit_d2"), "36,5");
        Tippen(Teil<QLineEdit>(dialog, "edit_roh2"), "700");
        Tippen(Teil<QLineEdit>(dialog, "edit_d3"), "1,5");
        Tippen(Teil<QLineEdit>(dialog, "edit_roh3"), "1800");
        bilder_["bauteilaufbau_abschlag"] = Foto(dialog);
        Klick(Teil<QPushButton>(dialog, "btn_ECS"));
    }

    void Vorsatzschale() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Seite(haupt, 0);
        Klick(Teil<QPushButton>(haupt, "Button_TB_VS2"));
        QWidget& dialog = *Teil<QWidget>(haupt, "Form_DB");
        auto* tabelle = Teil<QTableWidget>(dialog, "grid_fres");
        tabelle->selectRow(3);
        bilder_["vorsatzschale"] = Foto(dialog);
        Ankreuzen(Teil<QRadioButton>(dialog, "rg_Auswahl1"));
        Tippen(Teil<QLineEdit>(dialog, "editSys"), "GK 12,5 auf Ständerwerk");
        Tippen(Teil<QLineEdit>(dialog, "edit_s"), "0,075");
        Tippen(Teil<QLineEdit>(dialog, "edit_m"), "10");
        bilder_["vorsatzschale_berechnung"] = Foto(dialog);
        Klick(Teil<QPushButton>(dialog, "Button_ESC"));
    }

    void Stossstelle() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Seite(haupt, 1);
        Klick(Teil<QToolButton>(haupt, "button_Stoss1"));
        QWidget& dialog = *Teil<QWidget>(haupt, "Form_SS");
        Klick(Teil<QWidget>(dialog, "button_0_large"));
        bilder_["stossstelle"] = Foto(dialog);
        Ankreuzen(Teil<QRadioButton>(dialog, "rgStoss_2"));
        Klick(Teil<QWidget>(dialog, "button_2"));
        bilder_["stossstelle_winkel"] = Foto(dialog);
        Klick(Teil<QPushButton>(dialog, "btn_ESC"));
        Seite(haupt, 0);
    }

    void Protokoll() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Klick(Teil<QToolButton>(haupt, "btn_Results"));
        if (ProtocolWindow* protokoll = haupt.protokollFenster()) {
            protokoll->resize(720, 620);
            bilder_["protokoll"] = Foto(*protokoll);
            // The picture of the transmission paths, drawn anew at three times its size.
            QWidget& schema = *Teil<QWidget>(*protokoll, "Image3");
            QImage wege(schema.size() * 3, QImage::Format_ARGB32);
            wege.fill(Qt::white);
            QPainter maler(&wege);
            maler.scale(3, 3);
            schema.render(&maler);
            bilder_["wege"] = wege;
            protokoll->close();
        }
    }

    // Three variants: the example, then a lining on the separating element, then on both sides.
    void Varianten() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Klick(Teil<QToolButton>(haupt, "button_Variant"));
        TForm_Variant& varianten = anwendung_->varianten();
        auto* hinzu = Teil<QPushButton>(varianten, "btn_AddVariant");
        auto* variante = Teil<QLineEdit>(haupt, "edit_Variante");
        Klick(hinzu);
        for (const char* slot : {"Button_TB_VS2", "Button_TB_VS1"}) {
            Tippen(variante,
                   slot[12] == '2' ? "Vorsatzschale Raum 2" : "Vorsatzschalen beidseitig");
            Klick(Teil<QPushButton>(haupt, slot));
            QWidget& dialog = *Teil<QWidget>(haupt, "Form_DB");
            Teil<QTableWidget>(dialog, "grid_fres")->selectRow(3);
            Klick(Teil<QPushButton>(dialog, "Button_Enter"));
            Klick(hinzu);
        }
        bilder_["varianten"] = Foto(varianten);
        varianten.hide();
    }

    // The requirement of a flat's party wall, chosen from the standard's rows as a user chooses
    // it, and taken over.
    void Anforderung() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Klick(Teil<QPushButton>(haupt, "btn_Anforderung"));
        QWidget& dialog = *Teil<QWidget>(haupt, "TForm_Anforderung");
        Ankreuzen(Teil<QRadioButton>(dialog, "rg_Vorgabe"));
        Waehlen(Teil<QComboBox>(dialog, "combo_Gebaeude"), 0);
        Waehlen(Teil<QComboBox>(dialog, "combo_Bauteil"), 1);
        // As wide as on a desktop screen: the small screen without display holds a new window
        // to two thirds of its width, which would cut the element's name short.
        dialog.resize(dialog.sizeHint());
        bilder_["anforderung"] = Foto(dialog);
        Klick(Teil<QPushButton>(dialog, "btn_Uebernehmen"));
    }

    // The search for the separating wall against the project's requirement, with a lining on
    // one side allowed; the picture once the results are listed.
    void Bauteilsuche() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Klick(Teil<QToolButton>(haupt, "button_Bauteilsuche"));
        TForm_Bauteilsuche& suche = anwendung_->bauteilsuche();
        suche.resize(1180, 720);  // smaller than it opens, so that the picture reads in the manual
        Ankreuzen(Teil<QRadioButton>(suche, "rb_VSeine"));
        Klick(Teil<QPushButton>(suche, "btn_Suchen"));
        if (!QTest::qWaitFor([&] { return !suche.sucht(); }, 300000)) {
            std::fprintf(stderr, "Bildschirmfotos: die Bauteilsuche endet nicht\n");
            std::exit(1);
        }
        bilder_["bauteilsuche"] = Foto(suche);
        Klick(Teil<QPushButton>(suche, "btn_Schliessen"));
    }

    // The floor of the second example with its impact sound: a cement screed of 100 kg/m² on
    // a layer of 20 MN/m³ (f0 = 72 Hz, the screed its lining describes), the requirements of a
    // flat's separating floor for airborne and impact sound.
    void Trittschall() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Seite(haupt, 0);
        auto* gruppe = Teil<QGroupBox>(haupt, "gb_Trittschall");
        gruppe->setFocus();
        QTest::keyClick(gruppe, Qt::Key_Space);  // its check box
        Warten();
        Ankreuzen(Teil<QRadioButton>(haupt, "rg_EstrichZement"));
        Tippen(Teil<QLineEdit>(haupt, "edit_Estrich_m"), "100");
        Tippen(Teil<QLineEdit>(haupt, "edit_Estrich_s"), "20");
        Klick(Teil<QPushButton>(haupt, "btn_TrittAnforderung"));
        QWidget& dialog = *Teil<QWidget>(haupt, "TForm_Anforderung");
        Ankreuzen(Teil<QRadioButton>(dialog, "rg_Vorgabe"));
        Waehlen(Teil<QComboBox>(dialog, "combo_Gebaeude"), 0);
        Waehlen(Teil<QComboBox>(dialog, "combo_Bauteil"), 0);
        Ankreuzen(Teil<QRadioButton>(dialog, "rg_TrittVorgabe"));
        Waehlen(Teil<QComboBox>(dialog, "combo_TrittGebaeude"), 0);
        Waehlen(Teil<QComboBox>(dialog, "combo_TrittBauteil"), 0);
        Klick(Teil<QPushButton>(dialog, "btn_Uebernehmen"));
        bilder_["trittschall"] = Foto(haupt);
    }

    void Firmendaten() {
        const QString logo = ordner_.filePath("Logo.png");
        Beispiellogo().save(logo);
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        haupt.findChild<QAction*>("Firmendaten1")->trigger();
        TForm_FaSet& firma = anwendung_->firmendatenDialog();
        Warten();
        const std::pair<const char*, QString> eintraege[] = {{"edit_Fa", "Ingenieurbüro Muster"},
                                                             {"edit_Str", "Beispielweg 12"},
                                                             {"edit_PLZ", "12345"},
                                                             {"edit_Ort", "Musterstadt"},
                                                             {"edit_Bearbeiter", "M. Muster"},
                                                             {"edit_Date", "9. 12. 2026"},
                                                             {"edit_Tel", "0123 456789"},
                                                             {"edit_Fax", "0123 456788"},
                                                             {"edit_Mail", "info@example.org"},
                                                             {"edit_www", "www.example.org"},
                                                             {"edit_Logo", logo},
                                                             {"edit_LogoLeft", "0"},
                                                             {"edit_LogoTop", "4"},
                                                             {"edit_FaNameLeft", "360"},
                                                             {"edit_FaNameTop", "34"}};
        for (const auto& [feld, text] : eintraege) Tippen(Teil<QLineEdit>(firma, feld), text);
        bilder_["firmendaten"] = Foto(firma);
        Dialoge(firma, [&] { Klick(Teil<QPushButton>(firma, "Button_Save_FaDat")); });
    }

    void Druckvorschau() {
        TSimplifiedModel& haupt = anwendung_->hauptfenster();
        Klick(Teil<QToolButton>(haupt, "SpeedButtonPrint"));
        QWidget& vorschau = *Teil<QWidget>(haupt, "Form_QRep");
        Warten();
        Klick(Teil<QToolButton>(vorschau, "btn_ZoomPage"));
        bilder_["druckvorschau"] = Foto(vorschau);
        Klick(Teil<QToolButton>(vorschau, "btn_Exit"));
    }

    // The two pages as they are printed, at about 115 dpi, with a thin grey edge for the paper.
    void Berichtsseiten() {
        auto bericht = Druckbericht_Erstellen(anwendung_->projekt(), anwendung_->firmendaten(),
                                              anwendung_->logo());
        const auto* b = std::get_if<Druckbericht>(&bericht);
        if (!b) return;
        const double proMm = 4.5;
        const std::vector<Berichtsseite> seiten = phonikon::Berichtsseiten(b->inhalt, true, true);
        for (int seite : {1, 2}) {
            QImage bild(QSize(210 * proMm, 297 * proMm), QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter maler(&bild);
            maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                 QPainter::SmoothPixmapTransform);
            const QRectF ziel(10 * proMm, 10 * proMm, 190 * proMm, 277 * proMm);
            Berichtsseite_Zeichnen(maler, ziel, seiten[seite - 1], *b);
            maler.setPen(QColor(160, 160, 160));
            maler.drawRect(bild.rect().adjusted(0, 0, -1, -1));
            bilder_[QString("bericht_seite%1").arg(seite)] = bild;
        }
    }

    void Infofenster() {
        anwendung_->haftung().Zeigen();
        bilder_["haftung"] = Foto(anwendung_->haftung());
        anwendung_->haftung().hide();
        anwendung_->impressum().Zeigen();
        bilder_["impressum"] = Foto(anwendung_->impressum());
        anwendung_->impressum().hide();
    }

    QDir beispiele_, ordner_;
    std::unique_ptr<Anwendung> anwendung_;
    QMap<QString, QImage> bilder_;
};

}  // namespace
}  // namespace phonikon

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3) {
        std::fprintf(stderr, "Aufruf: phonikon-bildschirmfotos BEISPIELORDNER BILDERORDNER\n");
        return 64;
    }
    // A folder of the program's own; one that is there already may belong to someone.
    const QString projekte = QDir::temp().filePath("Projekte");
    if (QFileInfo::exists(projekte)) {
        std::fprintf(stderr, "%s gibt es schon; bitte erst entfernen\n", qPrintable(projekte));
        return 1;
    }
    QDir().mkpath(projekte);
    QDir().mkpath(argumente[2]);
    int status = 0;
    {
        phonikon::Fotograf fotograf{QDir(argumente[1]), QDir(projekte)};
        const auto bilder = fotograf.Alle();
        for (auto it = bilder.begin(); it != bilder.end(); ++it)
            if (!it.value().save(QDir(argumente[2]).filePath(it.key() + ".png"))) status = 1;
    }
    QDir(projekte).removeRecursively();
    return status;
}
