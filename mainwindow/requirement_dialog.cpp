#include "mainwindow/requirement_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/message_boxes.h"
#include "base/number_text.h"

namespace phonikon {
namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <class W>
W* Benannt(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

}  // namespace

TForm_Anforderung::TForm_Anforderung(Projekt& projekt, QWidget* parent)
    : QDialog(parent), p_(projekt) {
    setObjectName("TForm_Anforderung");
    setWindowTitle("Anforderung");
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    rg_Keine_ = Benannt(new QRadioButton("&keine Anforderung", this), "rg_Keine");
    rg_Vorgabe_ =
        Benannt(new QRadioButton("Anforderung nach &DIN 4109-1:2018-01", this), "rg_Vorgabe");
    rg_Eigene_ =
        Benannt(new QRadioButton("&eigene Anforderung (Vertrag, erhöhter Schallschutz)", this),
                "rg_Eigene");

    panel_Vorgabe_ = new QWidget(this);
    auto* vorgabe = new QFormLayout(panel_Vorgabe_);
    combo_Gebaeude_ = Benannt(new QComboBox(panel_Vorgabe_), "combo_Gebaeude");
    for (std::string_view art : Gebaeudearten()) combo_Gebaeude_->addItem(Q(art));
    combo_Bauteil_ = Benannt(new QComboBox(panel_Vorgabe_), "combo_Bauteil");
    combo_Bauteil_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    vorgabe->addRow("Gebäude:", combo_Gebaeude_);
    vorgabe->addRow("Bauteil:", combo_Bauteil_);

    panel_Eigene_ = new QWidget(this);
    auto* eigene = new QFormLayout(panel_Eigene_);
    combo_Groesse_ = Benannt(new QComboBox(panel_Eigene_), "combo_Groesse");
    combo_Groesse_->addItems({"R'w", "DnT,w"});
    edit_Wert_ = Benannt(new QLineEdit(panel_Eigene_), "edit_Wert");
    edit_Quelle_ = Benannt(new QLineEdit(panel_Eigene_), "edit_Quelle");
    edit_Quelle_->setPlaceholderText("z. B. VDI 4100, SSt II oder Vertrag");
    eigene->addRow("Größe:", combo_Groesse_);
    eigene->addRow("erforderlicher Wert [dB]:", edit_Wert_);
    eigene->addRow("Quelle:", edit_Quelle_);

    auto* margin = new QFormLayout;
    edit_uprog_ = Benannt(new QLineEdit(this), "edit_uprog");
    margin->addRow("Vorhaltemaß u_prog [dB]:", edit_uprog_);
    auto* hinweis = new QLabel(
        "Verglichen wird das angezeigte Ergebnis abzüglich u_prog (DIN 4109-2:2018: 2,0 dB "
        "für Luftschall).",
        this);
    hinweis->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok =
        Benannt(knoepfe->addButton("&Übernehmen", QDialogButtonBox::AcceptRole), "btn_Uebernehmen");
    ok->setDefault(true);
    Benannt(knoepfe->addButton("&Abbrechen", QDialogButtonBox::RejectRole), "btn_Abbrechen");

    layout->addWidget(rg_Keine_);
    layout->addWidget(rg_Vorgabe_);
    layout->addWidget(panel_Vorgabe_);
    layout->addWidget(rg_Eigene_);
    layout->addWidget(panel_Eigene_);
    layout->addLayout(margin);
    layout->addWidget(hinweis);
    TrittschallAufbauen();
    layout->addWidget(gb_Trittschall_);
    layout->addWidget(knoepfe);

    auto art = [this](AnforderungDialog::Art a) {
        return [this, a](bool an) {
            if (!an) return;
            d_.art = a;
            Anzeigen();
        };
    };
    connect(rg_Keine_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Keine));
    connect(rg_Vorgabe_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Vorgabe));
    connect(rg_Eigene_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Eigene));
    connect(combo_Gebaeude_, &QComboBox::currentIndexChanged, this, [this](int i) {
        d_.combo_Gebaeude = i;
        d_.combo_Bauteil = 0;
        Anzeigen();
    });
    connect(combo_Bauteil_, &QComboBox::currentIndexChanged, this,
            [this](int i) { d_.combo_Bauteil = i; });
    connect(combo_Groesse_, &QComboBox::currentIndexChanged, this, [this](int i) {
        d_.combo_Groesse = i == 1 ? Nachweisgroesse::DnT_w : Nachweisgroesse::R_w;
    });
    connect(edit_Wert_, &QLineEdit::textEdited, this,
            [this](const QString& t) { d_.edit_Wert = t.toStdString(); });
    connect(edit_Quelle_, &QLineEdit::textEdited, this,
            [this](const QString& t) { d_.edit_Quelle = t.toStdString(); });
    connect(edit_uprog_, &QLineEdit::textEdited, this,
            [this](const QString& t) { d_.edit_uprog = t.toStdString(); });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TForm_Anforderung::Uebernehmen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The impact requirement of a floor: none, a published maximum of L'n,w, or an own one.
void TForm_Anforderung::TrittschallAufbauen() {
    gb_Trittschall_ = Benannt(new QGroupBox("Trittschall (Decke/Boden)", this), "gb_Trittschall");
    auto* layout = new QVBoxLayout(gb_Trittschall_);
    rg_TrittKeine_ = Benannt(new QRadioButton("keine Trittschall-Anforderung", gb_Trittschall_),
                             "rg_TrittKeine");
    rg_TrittVorgabe_ =
        Benannt(new QRadioButton("Anforderung an L'n,w nach DIN 4109-1:2018-01", gb_Trittschall_),
                "rg_TrittVorgabe");
    rg_TrittEigene_ =
        Benannt(new QRadioButton("eigene Anforderung an L'n,w", gb_Trittschall_), "rg_TrittEigene");

    panel_TrittVorgabe_ = new QWidget(gb_Trittschall_);
    auto* vorgabe = new QFormLayout(panel_TrittVorgabe_);
    combo_TrittGebaeude_ = Benannt(new QComboBox(panel_TrittVorgabe_), "combo_TrittGebaeude");
    for (std::string_view art : Gebaeudearten(Trittschallvorgaben()))
        combo_TrittGebaeude_->addItem(Q(art));
    combo_TrittBauteil_ = Benannt(new QComboBox(panel_TrittVorgabe_), "combo_TrittBauteil");
    combo_TrittBauteil_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    vorgabe->addRow("Gebäude:", combo_TrittGebaeude_);
    vorgabe->addRow("Bauteil:", combo_TrittBauteil_);

    panel_TrittEigene_ = new QWidget(gb_Trittschall_);
    auto* eigene = new QFormLayout(panel_TrittEigene_);
    edit_TrittWert_ = Benannt(new QLineEdit(panel_TrittEigene_), "edit_TrittWert");
    edit_TrittQuelle_ = Benannt(new QLineEdit(panel_TrittEigene_), "edit_TrittQuelle");
    edit_TrittQuelle_->setPlaceholderText("z. B. VDI 4100, SSt II oder Vertrag");
    eigene->addRow("höchstens L'n,w [dB]:", edit_TrittWert_);
    eigene->addRow("Quelle:", edit_TrittQuelle_);

    auto* margin = new QFormLayout;
    edit_Tritt_uprog_ = Benannt(new QLineEdit(gb_Trittschall_), "edit_Tritt_uprog");
    margin->addRow("Vorhaltemaß u_prog [dB]:", edit_Tritt_uprog_);
    auto* hinweis = new QLabel(
        "Verglichen wird das angezeigte L'n,w zuzüglich u_prog (DIN 4109-2:2018: 3,0 dB für "
        "Trittschall); erfüllt, wenn der Wert die Anforderung nicht überschreitet.",
        gb_Trittschall_);
    hinweis->setWordWrap(true);

    layout->addWidget(rg_TrittKeine_);
    layout->addWidget(rg_TrittVorgabe_);
    layout->addWidget(panel_TrittVorgabe_);
    layout->addWidget(rg_TrittEigene_);
    layout->addWidget(panel_TrittEigene_);
    layout->addLayout(margin);
    layout->addWidget(hinweis);

    auto art = [this](AnforderungDialog::Art a) {
        return [this, a](bool an) {
            if (!an) return;
            d_.tritt_art = a;
            TrittschallAnzeigen();
        };
    };
    connect(rg_TrittKeine_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Keine));
    connect(rg_TrittVorgabe_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Vorgabe));
    connect(rg_TrittEigene_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Eigene));
    connect(combo_TrittGebaeude_, &QComboBox::currentIndexChanged, this, [this](int i) {
        d_.combo_TrittGebaeude = i;
        d_.combo_TrittBauteil = 0;
        TrittschallAnzeigen();
    });
    connect(combo_TrittBauteil_, &QComboBox::currentIndexChanged, this,
            [this](int i) { d_.combo_TrittBauteil = i; });
    connect(edit_TrittWert_, &QLineEdit::textEdited, this,
            [this](const QString& t) { d_.edit_TrittWert = t.toStdString(); });
    connect(edit_TrittQuelle_, &QLineEdit::textEdited, this,
            [this](const QString& t) { d_.edit_TrittQuelle = t.toStdString(); });
    connect(edit_Tritt_uprog_, &QLineEdit::textEdited, this,
            [this](const QString& t) { d_.edit_Tritt_uprog = t.toStdString(); });
}

void TForm_Anforderung::TrittschallAnzeigen() {
    const QSignalBlocker s1(rg_TrittKeine_), s2(rg_TrittVorgabe_), s3(rg_TrittEigene_),
        s4(combo_TrittGebaeude_), s5(combo_TrittBauteil_);
    rg_TrittKeine_->setChecked(d_.tritt_art == AnforderungDialog::Art::Keine);
    rg_TrittVorgabe_->setChecked(d_.tritt_art == AnforderungDialog::Art::Vorgabe);
    rg_TrittEigene_->setChecked(d_.tritt_art == AnforderungDialog::Art::Eigene);
    combo_TrittGebaeude_->setCurrentIndex(d_.combo_TrittGebaeude);
    combo_TrittBauteil_->clear();
    const auto& vorgaben = Trittschallvorgaben();
    for (int i : VorgabenFuer(vorgaben, d_.combo_TrittGebaeude)) {
        const auto& v = vorgaben[i];
        combo_TrittBauteil_->addItem(Q(v.bauteil) + QString(" — erf. L'n,w ≤ %1 dB").arg(v.wert));
        combo_TrittBauteil_->setItemData(combo_TrittBauteil_->count() - 1, Q(v.bauteil),
                                         Qt::ToolTipRole);
    }
    combo_TrittBauteil_->setCurrentIndex(d_.combo_TrittBauteil);
    auto text = [](QLineEdit* e, const std::string& s) {
        if (e->text() != QString::fromStdString(s)) e->setText(QString::fromStdString(s));
    };
    text(edit_TrittWert_, d_.edit_TrittWert);
    text(edit_TrittQuelle_, d_.edit_TrittQuelle);
    text(edit_Tritt_uprog_, d_.edit_Tritt_uprog);
    panel_TrittVorgabe_->setEnabled(d_.tritt_art == AnforderungDialog::Art::Vorgabe);
    panel_TrittEigene_->setEnabled(d_.tritt_art == AnforderungDialog::Art::Eigene);
    edit_Tritt_uprog_->setEnabled(d_.tritt_art != AnforderungDialog::Art::Keine);
}

void TForm_Anforderung::Oeffnen() {
    d_ = AnforderungDialogFuellen(p_);
    Anzeigen();
    open();
}

void TForm_Anforderung::BauteileFuellen() {
    const QSignalBlocker sperre(combo_Bauteil_);
    combo_Bauteil_->clear();
    const auto& vorgaben = Anforderungsvorgaben();
    for (int i : VorgabenFuer(d_.combo_Gebaeude)) {
        const auto& v = vorgaben[i];
        combo_Bauteil_->addItem(Q(v.bauteil) + QString(" — erf. R'w = %1 dB").arg(v.wert));
        combo_Bauteil_->setItemData(combo_Bauteil_->count() - 1, Q(v.bauteil), Qt::ToolTipRole);
    }
    combo_Bauteil_->setCurrentIndex(d_.combo_Bauteil);
}

void TForm_Anforderung::Anzeigen() {
    const QSignalBlocker s1(rg_Keine_), s2(rg_Vorgabe_), s3(rg_Eigene_), s4(combo_Gebaeude_),
        s5(combo_Groesse_);
    rg_Keine_->setChecked(d_.art == AnforderungDialog::Art::Keine);
    rg_Vorgabe_->setChecked(d_.art == AnforderungDialog::Art::Vorgabe);
    rg_Eigene_->setChecked(d_.art == AnforderungDialog::Art::Eigene);
    combo_Gebaeude_->setCurrentIndex(d_.combo_Gebaeude);
    BauteileFuellen();
    combo_Groesse_->setCurrentIndex(d_.combo_Groesse == Nachweisgroesse::DnT_w ? 1 : 0);
    if (edit_Wert_->text() != QString::fromStdString(d_.edit_Wert))
        edit_Wert_->setText(QString::fromStdString(d_.edit_Wert));
    if (edit_Quelle_->text() != QString::fromStdString(d_.edit_Quelle))
        edit_Quelle_->setText(QString::fromStdString(d_.edit_Quelle));
    if (edit_uprog_->text() != QString::fromStdString(d_.edit_uprog))
        edit_uprog_->setText(QString::fromStdString(d_.edit_uprog));
    panel_Vorgabe_->setEnabled(d_.art == AnforderungDialog::Art::Vorgabe);
    panel_Eigene_->setEnabled(d_.art == AnforderungDialog::Art::Eigene);
    edit_uprog_->setEnabled(d_.art != AnforderungDialog::Art::Keine);
    TrittschallAnzeigen();
}

void TForm_Anforderung::Uebernehmen() {
    const Anforderungseingabe e = AnforderungAuswerten(d_, p_.Dezimaltrenner);
    if (e.fehler) {
        Fehlermeldung(this, QString::fromStdString(*e.fehler));
        return;
    }
    const auto rechenmeldung = AnforderungUebernehmen(d_, p_);
    accept();
    emit uebernommen(rechenmeldung ? QString::fromStdString(*rechenmeldung) : QString());
}

}  // namespace phonikon
