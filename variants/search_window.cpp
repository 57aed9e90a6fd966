#include "variants/search_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/message_boxes.h"
#include "base/number_text.h"
#include "construction/catalogue.h"
#include "projectfile/search_apply.h"

namespace phonikon {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString OhneEndleerzeichen(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return Q(std::string(text));
}

// An element of the list as a number: row × 10 + side.
int Code(const Suchelement& e) {
    return e.zeile * 10 + e.seite;
}

// 2177280 as "2.177.280" (or "2,177,280" where the decimal separator is a point).
QString Tausender(std::uint64_t n, char sep) {
    QString ziffern = QString::number(n);
    const QChar gruppe = sep == ',' ? '.' : ',';
    for (int k = ziffern.size() - 3; k > 0; k -= 3) ziffern.insert(k, gruppe);
    return ziffern;
}

enum Spalte { Nr, Art, Aufbau, Masse, Dicke, Vorsatz, Rw, DnTw, Reserve, Spalten };

}  // namespace

TForm_Bauteilsuche::TForm_Bauteilsuche(Projekt& projekt, QWidget* parent)
    : QWidget(parent, Qt::Window), p_(projekt) {
    setObjectName("TForm_Bauteilsuche");
    setWindowTitle(" Bauteilsuche");
    resize(1420, 800);

    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(SuchraumAufbauen(), 3);
    oben->addWidget(ZielAufbauen(), 2);
    layout->addLayout(oben);

    auto* suchzeile = new QHBoxLayout;
    btn_Suchen_ = new QPushButton("&Suchen", this);
    btn_Suchen_->setObjectName("btn_Suchen");
    btn_Suchen_->setDefault(true);
    QFont fett = btn_Suchen_->font();
    fett.setBold(true);
    btn_Suchen_->setFont(fett);
    btn_Abbrechen_ = new QPushButton("Suche a&bbrechen", this);
    btn_Abbrechen_->setObjectName("btn_Abbrechen");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    suchzeile->addWidget(btn_Suchen_);
    suchzeile->addWidget(btn_Abbrechen_);
    suchzeile->addWidget(progress_, 1);
    layout->addLayout(suchzeile);

    label_Status_ = new QLabel(this);
    label_Status_->setObjectName("label_Status");
    label_Status_->setWordWrap(true);
    label_Status_->setTextFormat(Qt::PlainText);
    layout->addWidget(label_Status_);

    grid_Treffer_ = new QTableWidget(0, Spalten, this);
    grid_Treffer_->setObjectName("grid_Treffer");
    grid_Treffer_->setHorizontalHeaderLabels({"Nr.", "Art", "Aufbau", "m' [kg/m²]", "Dicke [cm]",
                                              "Vorsatzschalen", "R'w [dB]", "DnT,w [dB]",
                                              "Reserve [dB]"});
    grid_Treffer_->verticalHeader()->hide();
    grid_Treffer_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_Treffer_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_Treffer_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_Treffer_->setWordWrap(true);
    grid_Treffer_->setAlternatingRowColors(true);
    auto* kopf = grid_Treffer_->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
    kopf->setSectionResizeMode(Vorsatz, QHeaderView::Stretch);
    layout->addWidget(grid_Treffer_, 1);

    auto* unten = new QHBoxLayout;
    btn_Uebernehmen_ = new QPushButton("&Übernehmen", this);
    btn_Uebernehmen_->setObjectName("btn_Uebernehmen");
    btn_Uebernehmen_->setFont(fett);
    btn_Uebernehmen_->setToolTip(
        " Den gewählten Vorschlag wie im Bauteil- und im Vorsatzschalen-Dialog in das Projekt "
        "übernehmen ");
    btn_Schliessen_ = new QPushButton("Schl&ießen", this);
    btn_Schliessen_->setObjectName("btn_Schliessen");
    unten->addStretch(1);
    unten->addWidget(btn_Uebernehmen_);
    unten->addWidget(btn_Schliessen_);
    layout->addLayout(unten);

    uhr_ = new QTimer(this);
    uhr_->setInterval(50);
    connect(uhr_, &QTimer::timeout, this, &TForm_Bauteilsuche::Fortschritt);
    connect(btn_Suchen_, &QPushButton::clicked, this, &TForm_Bauteilsuche::btn_SuchenClick);
    connect(btn_Abbrechen_, &QPushButton::clicked, this, &TForm_Bauteilsuche::btn_AbbrechenClick);
    connect(btn_Uebernehmen_, &QPushButton::clicked, this, &TForm_Bauteilsuche::Uebernehmen);
    connect(grid_Treffer_, &QTableWidget::cellDoubleClicked, this,
            &TForm_Bauteilsuche::Uebernehmen);
    connect(grid_Treffer_, &QTableWidget::itemSelectionChanged, this,
            [this] { Steuerung(sucht()); });
    connect(btn_Schliessen_, &QPushButton::clicked, this, &QWidget::close);
    // A flank element carries its lining on its own room's side (an identical flank on both
    // rooms alike): there is no second side to choose.
    connect(combo_Element_, &QComboBox::currentIndexChanged, this, [this] {
        const bool flanke = combo_Element_->currentData().toInt() >= 10;
        if (flanke && rb_VSbeide_->isChecked()) rb_VSeine_->setChecked(true);
        rb_VSbeide_->setEnabled(!flanke);
        rb_VSeine_->setText(flanke ? "mit Vorsatzschale" : "auf einer Seite");
    });
    Steuerung(false);
}

TForm_Bauteilsuche::~TForm_Bauteilsuche() {
    if (suche_.joinable()) {
        steuerung_->abbrechen = true;
        suche_.join();
    }
}

QWidget* TForm_Bauteilsuche::SuchraumAufbauen() {
    auto* box = new QGroupBox("Suchraum", this);
    auto* g = new QGridLayout(box);

    g->addWidget(new QLabel("Bauteil:", box), 0, 0);
    combo_Element_ = new QComboBox(box);
    combo_Element_->setObjectName("combo_Element");
    g->addWidget(combo_Element_, 0, 1, 1, 4);

    g->addWidget(new QLabel("Bauarten:", box), 1, 0, Qt::AlignTop);
    auto* arten = new QGridLayout;
    for (int art = 0; art < kSuchArten; ++art) {
        chk_Art_[art] = new QCheckBox(OhneEndleerzeichen(kKonstruktionsarten[art].Text), box);
        chk_Art_[art]->setObjectName(QString("chk_Art%1").arg(art));
        chk_Art_[art]->setChecked(true);
        arten->addWidget(chk_Art_[art], art / 3, art % 3);
    }
    g->addLayout(arten, 1, 1, 1, 4);

    g->addWidget(new QLabel("Wanddicke von:", box), 2, 0);
    edit_DickeVon_ = new QLineEdit(box);
    edit_DickeVon_->setObjectName("edit_DickeVon");
    edit_DickeBis_ = new QLineEdit(box);
    edit_DickeBis_->setObjectName("edit_DickeBis");
    for (QLineEdit* e : {edit_DickeVon_, edit_DickeBis_}) {
        e->setMaxLength(6);
        e->setFixedWidth(70);
        e->setToolTip(" Dicke der Wand oder Decke ohne Putz; leer: ohne Grenze ");
    }
    auto* dicke = new QHBoxLayout;
    dicke->addWidget(edit_DickeVon_);
    dicke->addWidget(new QLabel("bis", box));
    dicke->addWidget(edit_DickeBis_);
    dicke->addWidget(new QLabel("[cm]", box));
    dicke->addSpacing(24);
    dicke->addWidget(new QLabel("Wand-Rohdichte nach Tabelle für:", box));
    combo_Moertel_ = new QComboBox(box);
    combo_Moertel_->setObjectName("combo_Moertel");
    combo_Moertel_->addItems({"Normalmörtel", "Leichtmörtel", "Dünnbettmörtel"});
    combo_Moertel_->setToolTip(
        " Spalte der Tabelle \"Umrechnung Rohdichteklasse - Wand-Rohdichte\" für Porenbeton, "
        "Ziegel und Leichtbeton ");
    dicke->addWidget(combo_Moertel_);
    dicke->addStretch(1);
    g->addLayout(dicke, 2, 1, 1, 4);

    g->addWidget(new QLabel("Vorsatzschalen:", box), 3, 0);
    rb_VSkeine_ = new QRadioButton("keine", box);
    rb_VSkeine_->setObjectName("rb_VSkeine");
    rb_VSeine_ = new QRadioButton("auf einer Seite", box);
    rb_VSeine_->setObjectName("rb_VSeine");
    rb_VSbeide_ = new QRadioButton("auf beiden Seiten", box);
    rb_VSbeide_->setObjectName("rb_VSbeide");
    rb_VSkeine_->setChecked(true);
    auto* gruppe = new QButtonGroup(box);
    auto* vs = new QHBoxLayout;
    for (QRadioButton* r : {rb_VSkeine_, rb_VSeine_, rb_VSbeide_}) {
        gruppe->addButton(r);
        vs->addWidget(r);
        r->setToolTip(
            " Systeme aus den Vorsatzschalen-Bibliotheken; vorhandene Vorsatzschalen des Bauteils "
            "werden beim Übernehmen ersetzt ");
    }
    vs->addStretch(1);
    g->addLayout(vs, 3, 1, 1, 4);
    chk_JeAufbau_ =
        new QCheckBox("jeden Aufbau nur einmal, mit seiner besten Vorsatzschalen-Wahl", box);
    chk_JeAufbau_->setObjectName("chk_JeAufbau");
    chk_JeAufbau_->setChecked(true);
    chk_JeAufbau_->setToolTip(
        " Ohne Haken ist jede Kombination von Vorsatzschalen ein eigener Vorschlag ");
    g->addWidget(chk_JeAufbau_, 4, 1, 1, 4);
    g->setColumnStretch(4, 1);
    return box;
}

QWidget* TForm_Bauteilsuche::ZielAufbauen() {
    auto* box = new QGroupBox("Ziel", this);
    auto* g = new QGridLayout(box);
    rb_ZielProjekt_ = new QRadioButton(box);
    rb_ZielProjekt_->setObjectName("rb_ZielProjekt");
    rb_ZielEigen_ = new QRadioButton("eigener Wert:", box);
    rb_ZielEigen_->setObjectName("rb_ZielEigen");
    auto* gruppe = new QButtonGroup(box);
    gruppe->addButton(rb_ZielProjekt_);
    gruppe->addButton(rb_ZielEigen_);
    g->addWidget(rb_ZielProjekt_, 0, 0, 1, 5);

    combo_Groesse_ = new QComboBox(box);
    combo_Groesse_->setObjectName("combo_Groesse");
    combo_Groesse_->addItems({"erf. R'w", "erf. DnT,w"});
    edit_Ziel_ = new QLineEdit("53", box);
    edit_Ziel_->setObjectName("edit_Ziel");
    edit_UProg_ = new QLineEdit(box);
    edit_UProg_->setObjectName("edit_UProg");
    for (QLineEdit* e : {edit_Ziel_, edit_UProg_}) {
        e->setMaxLength(6);
        e->setFixedWidth(60);
    }
    g->addWidget(rb_ZielEigen_, 1, 0);
    g->addWidget(combo_Groesse_, 1, 1);
    g->addWidget(new QLabel("=", box), 1, 2);
    g->addWidget(edit_Ziel_, 1, 3);
    g->addWidget(new QLabel("[dB]", box), 1, 4);
    g->addWidget(new QLabel("Vorhaltemaß u_prog:", box), 2, 1, 1, 2);
    g->addWidget(edit_UProg_, 2, 3);
    g->addWidget(new QLabel("[dB]", box), 2, 4);
    connect(rb_ZielEigen_, &QRadioButton::toggled, this, [this](bool eigen) {
        for (QWidget* w : std::initializer_list<QWidget*>{combo_Groesse_, edit_Ziel_, edit_UProg_})
            w->setEnabled(eigen);
    });

    g->addWidget(new QLabel("Sortierung:", box), 3, 0);
    combo_Sortierung_ = new QComboBox(box);
    combo_Sortierung_->setObjectName("combo_Sortierung");
    combo_Sortierung_->addItems(
        {"leichteste zuerst (m')", "dünnste zuerst (Dicke)", "größte Reserve zuerst"});
    g->addWidget(combo_Sortierung_, 3, 1, 1, 4);
    g->setColumnStretch(5, 1);
    g->setRowStretch(4, 1);
    return box;
}

void TForm_Bauteilsuche::Oeffnen() {
    ElementeFuellen();
    ZielFuellen();
    show();
    raise();
    activateWindow();
}

void TForm_Bauteilsuche::ElementeFuellen() {
    const QVariant vorher = combo_Element_->currentData();
    combo_Element_->clear();
    combo_Element_->addItem(Q(SuchelementName(p_, {0, 1})), Code({0, 1}));
    for (int i = 1; i <= 4; ++i) {
        if (FlankeIdentisch(p_, i)) {
            combo_Element_->addItem(Q(SuchelementName(p_, {i, 1})) + ", beide Räume", Code({i, 1}));
        } else {
            for (int seite : {1, 2})
                combo_Element_->addItem(Q(SuchelementName(p_, {i, seite})), Code({i, seite}));
        }
    }
    const int index = combo_Element_->findData(vorher);
    combo_Element_->setCurrentIndex(index >= 0 ? index : 0);
}

void TForm_Bauteilsuche::ZielFuellen() {
    const char sep = p_.Dezimaltrenner;
    if (p_.Nachweis) {
        const Anforderung& a = *p_.Nachweis;
        QString text = "Anforderung des Projekts: " + Q(AnforderungText(a, sep)) +
                       ", u_prog = " + Q(ZehntelText(a.u_prog_zehntel, sep)) + " dB";
        if (!a.quelle.empty()) text += " (" + Q(a.quelle) + ")";
        rb_ZielProjekt_->setText(text);
        rb_ZielProjekt_->setEnabled(true);
        rb_ZielProjekt_->setChecked(true);
    } else {
        rb_ZielProjekt_->setText("Anforderung des Projekts: keine");
        rb_ZielProjekt_->setEnabled(false);
        rb_ZielEigen_->setChecked(true);
    }
    if (edit_UProg_->text().isEmpty())
        edit_UProg_->setText(Q(ZehntelText(UProgVorgabeZehntel(Nachweisgroesse::R_w), sep)));
    const bool eigen = rb_ZielEigen_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{combo_Groesse_, edit_Ziel_, edit_UProg_})
        w->setEnabled(eigen);
}

std::optional<QString> TForm_Bauteilsuche::AuftragLesen(Suchauftrag& a) const {
    const char sep = p_.Dezimaltrenner;
    auto zahl = [sep](const QLineEdit* e, long double leer) -> std::optional<long double> {
        const std::string text = e->text().trimmed().toStdString();
        if (text.empty()) return leer;
        return ParseReal(text, sep);
    };
    const int code = combo_Element_->currentData().toInt();
    a.element = {code / 10, code % 10};
    bool eineArt = false;
    for (int art = 0; art < kSuchArten; ++art) {
        a.raum.arten[art] = chk_Art_[art]->isChecked();
        eineArt |= a.raum.arten[art];
    }
    if (!eineArt) return QString("Bitte mindestens eine Bauart wählen.");
    const auto von = zahl(edit_DickeVon_, 0), bis = zahl(edit_DickeBis_, 1000);
    if (!von || !bis) return QString("Die Wanddicke ist keine Zahl.");
    a.raum.dickeVon = *von;
    a.raum.dickeBis = *bis;
    a.raum.moertel = static_cast<Tabellenmoertel>(combo_Moertel_->currentIndex());
    a.raum.vorsatzschalen = rb_VSbeide_->isChecked()  ? Vorsatzschalenwahl::beide
                            : rb_VSeine_->isChecked() ? Vorsatzschalenwahl::eine
                                                      : Vorsatzschalenwahl::keine;
    if (rb_ZielProjekt_->isChecked() && p_.Nachweis) {
        a.ziel = *p_.Nachweis;
    } else {
        // Target and u_prog in tenths, as every requirement is held.
        const std::string uText = edit_UProg_->text().trimmed().toStdString();
        const auto wert =
            ZehntelAusText(edit_Ziel_->text().toStdString(), sep, kAnforderungMaxZehntel);
        const auto uProg = uText.empty() ? UProgVorgabeZehntel(Nachweisgroesse::R_w)
                                         : ZehntelAusText(uText, sep, kUProgMaxZehntel);
        if (!wert) return QString("Der Zielwert muss zwischen 0 und 150 dB liegen.");
        if (!uProg) return QString("Das Vorhaltemaß u_prog muss zwischen 0 und 10 dB liegen.");
        a.ziel = AnforderungFuer(
            combo_Groesse_->currentIndex() == 1 ? Nachweisgroesse::DnT_w : Nachweisgroesse::R_w,
            *wert);
        a.ziel.u_prog_zehntel = *uProg;
    }
    a.sortierung = static_cast<Sortierung>(combo_Sortierung_->currentIndex());
    a.jeAufbauEinmal = chk_JeAufbau_->isChecked();
    a.anzahl = 50;
    return std::nullopt;
}

void TForm_Bauteilsuche::Steuerung(bool suchend) {
    for (QWidget* w : findChildren<QGroupBox*>()) w->setEnabled(!suchend);
    btn_Suchen_->setEnabled(!suchend);
    btn_Abbrechen_->setEnabled(suchend);
    btn_Uebernehmen_->setEnabled(!suchend && !grid_Treffer_->selectedItems().isEmpty());
}

void TForm_Bauteilsuche::btn_SuchenClick() {
    if (sucht()) return;
    Suchauftrag a;
    if (auto fehler = AuftragLesen(a)) {
        label_Status_->setStyleSheet("color: red");
        label_Status_->setText(*fehler);
        return;
    }
    Bibliotheksladung bib;
    if (a.raum.vorsatzschalen != Vorsatzschalenwahl::keine)
        bib = SuchbibliothekenLaden(p_.StartVerzeichnis);
    bibliotheksfehler_ = bib.fehler;

    grid_Treffer_->setRowCount(0);
    progress_->setValue(0);
    label_Status_->setStyleSheet({});
    label_Status_->setText("Suche läuft …");
    steuerung_ = std::make_unique<Suchsteuerung>();
    Steuerung(true);
    uhr_->start();
    // The worker searches a copy: the user may go on editing the project meanwhile.
    suche_ = std::thread(
        [this, kopie = p_, a, bib = std::move(bib.bibliotheken), steuerung = steuerung_.get()] {
            laufend_ = Bauteilsuche(kopie, a, bib, steuerung);
            QMetaObject::invokeMethod(this, &TForm_Bauteilsuche::Fertig, Qt::QueuedConnection);
        });
}

void TForm_Bauteilsuche::btn_AbbrechenClick() {
    if (steuerung_) steuerung_->abbrechen = true;
}

void TForm_Bauteilsuche::Fortschritt() {
    if (!steuerung_) return;
    const std::uint64_t gesamt = steuerung_->gesamt.load();
    if (gesamt > 0)
        progress_->setValue(static_cast<int>(steuerung_->erledigt.load() * 1000 / gesamt));
}

void TForm_Bauteilsuche::Fertig() {
    if (suche_.joinable()) suche_.join();
    uhr_->stop();
    ergebnis_ = std::move(laufend_);
    laufend_ = {};
    const char sep = p_.Dezimaltrenner;
    grid_Treffer_->setRowCount(0);
    label_Status_->setStyleSheet({});
    if (ergebnis_.fehler) {
        progress_->setValue(0);
        label_Status_->setStyleSheet("color: red");
        label_Status_->setText(Q(*ergebnis_.fehler));
    } else if (ergebnis_.abgebrochen) {
        progress_->setValue(0);
        label_Status_->setText("Suche abgebrochen.");
    } else {
        progress_->setValue(1000);
        const char* beste[] = {"leichtesten", "dünnsten", "mit der größten Reserve"};
        QString text = Tausender(ergebnis_.varianten, sep) + " Varianten in " +
                       Q(FormatFixed(ergebnis_.sekunden, 3, 2, sep)) + " s geprüft, " +
                       Tausender(ergebnis_.erfuellt, sep) + " erfüllen das Ziel";
        if (ergebnis_.treffer.empty()) {
            text += ": keine Variante erreicht das Ziel.";
        } else {
            text += QString("; die %1 %2:")
                        .arg(ergebnis_.treffer.size())
                        .arg(beste[static_cast<int>(ergebnis_.auftrag.sortierung)]);
        }
        for (const auto& f : bibliotheksfehler_) text += "\n" + Q(f);
        label_Status_->setText(text);
        TabelleFuellen();
    }
    Steuerung(false);
}

void TForm_Bauteilsuche::TabelleFuellen() {
    const char sep = p_.Dezimaltrenner;
    const bool volumen = ergebnis_.basis.V_Raum1 > 0 && ergebnis_.basis.V_Raum2 > 0;
    grid_Treffer_->setRowCount(static_cast<int>(ergebnis_.treffer.size()));
    int zeile = 0;
    for (const Treffer& t : ergebnis_.treffer) {
        QStringList aufbau;
        for (const auto& z : t.zeilen)
            if (!z.empty()) aufbau << Q(z);
        if (!t.steine.empty()) aufbau << Q(t.steine);
        QStringList vorsatz;
        std::size_t k = 0;
        for (std::size_t x = 0; x < ergebnis_.achsen.size(); ++x) {
            if (t.vorsatz[x] == 0) continue;
            const Vorsatzachse& a = ergebnis_.achsen[x];
            vorsatz << Q(VorsatzseiteName(p_, a, ergebnis_.identisch)) + ": " +
                           Q(t.vorsatzTexte[k++]);
        }
        const QString texte[Spalten] = {
            QString::number(zeile + 1),
            Q(t.art),
            aufbau.join('\n'),
            Q(FormatFixed(t.mFlaeche, 4, 1, sep)),
            Q(FormatFixed(t.dicke, 4, 1, sep)),
            vorsatz.isEmpty() ? QString("keine") : vorsatz.join('\n'),
            Q(FormatFixed(t.R_w_Bau, 3, 1, sep)),
            volumen ? Q(FormatFixed(std::min(t.DnTw_12, t.DnTw_21), 3, 1, sep)) : QString("---"),
            Q(ZehntelText(t.vergleich.reserve_zehntel, sep)),
        };
        for (int s = 0; s < Spalten; ++s) {
            auto* item = new QTableWidgetItem(texte[s]);
            const bool zahl =
                s == Nr || s == Masse || s == Dicke || s == Rw || s == DnTw || s == Reserve;
            item->setTextAlignment((zahl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            grid_Treffer_->setItem(zeile, s, item);
        }
        ++zeile;
    }
    grid_Treffer_->resizeRowsToContents();
    if (zeile > 0) grid_Treffer_->selectRow(0);
}

void TForm_Bauteilsuche::Uebernehmen() {
    const int zeile = grid_Treffer_->currentRow();
    if (sucht() || zeile < 0 || zeile >= static_cast<int>(ergebnis_.treffer.size())) return;
    if (parentWidget() && !parentWidget()->isEnabled()) {
        Fehlermeldung(this, "Bitte schließen Sie zuerst den geöffneten Dialog des Hauptfensters.");
        return;
    }
    if (auto veraltet = TrefferVeraltet(p_, ergebnis_)) {
        Fehlermeldung(this, Q(*veraltet));
        return;
    }
    const auto meldung = TrefferUebernehmen(p_, ergebnis_, ergebnis_.treffer[zeile]);
    emit uebernommen();
    label_Status_->setStyleSheet({});
    label_Status_->setText(QString("Vorschlag Nr. %1 in das Projekt übernommen.").arg(zeile + 1));
    if (meldung) Fehlermeldung(this, Q(*meldung));
}

void TForm_Bauteilsuche::closeEvent(QCloseEvent* event) {
    btn_AbbrechenClick();
    event->accept();
}

}  // namespace phonikon
