#include "mainwindow/requirement_panel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "projectfile/file_blocks.h"

namespace phonikon {
namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The closed row list is as wide as this many characters, whatever the rows of the building
// type chosen: the dialog keeps its width, and the required value, which leads every row,
// always shows.
constexpr int kBauteilBreite = 46;

void Setzen(QLineEdit* e, const std::string& text) {
    if (e->text() != QString::fromStdString(text)) e->setText(QString::fromStdString(text));
}

}  // namespace

QString Anforderungsfeld::Name(const char* art, const char* stamm) const {
    return QString(art) + "_" + (trittschall_ ? "Tritt" : "") + stamm;
}

Anforderungsfeld::Anforderungsfeld(AnforderungDialog::Teil& teil, bool trittschall, QWidget* parent)
    : QWidget(parent), t_(teil), trittschall_(trittschall) {
    auto benannt = [this](auto* w, const char* art, const char* stamm) {
        w->setObjectName(Name(art, stamm));
        return w;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rg_Keine_ =
        benannt(new QRadioButton(
                    trittschall ? "keine Trittschall-Anforderung" : "&keine Anforderung", this),
                "rg", "Keine");
    rg_Vorgabe_ = benannt(
        new QRadioButton(trittschall ? "Anforderung an L'n,w nach Norm" : "Anforderung nach &Norm",
                         this),
        "rg", "Vorgabe");
    rg_Eigene_ = benannt(
        new QRadioButton(trittschall ? "eigene Anforderung an L'n,w"
                                     : "&eigene Anforderung (Vertrag, erhöhter Schallschutz)",
                         this),
        "rg", "Eigene");

    panel_Vorgabe_ = new QWidget(this);
    auto* vorgabe = new QFormLayout(panel_Vorgabe_);
    combo_Norm_ = benannt(new QComboBox(panel_Vorgabe_), "combo", "Norm");
    for (std::string_view norm : Normen(trittschall))
        combo_Norm_->addItem(Q(norm) + (norm.starts_with("DIN 4109-5")
                                            ? " (erhöhte Anforderungen)"
                                            : " (Mindestanforderungen)"));
    combo_Gebaeude_ = benannt(new QComboBox(panel_Vorgabe_), "combo", "Gebaeude");
    combo_Bauteil_ = benannt(new QComboBox(panel_Vorgabe_), "combo", "Bauteil");
    for (QComboBox* c : {combo_Gebaeude_, combo_Bauteil_}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(kBauteilBreite);
    }
    vorgabe->addRow("Norm:", combo_Norm_);
    vorgabe->addRow("Gebäude:", combo_Gebaeude_);
    vorgabe->addRow("Bauteil:", combo_Bauteil_);

    panel_Eigene_ = new QWidget(this);
    auto* eigene = new QFormLayout(panel_Eigene_);
    combo_Groesse_ = benannt(new QComboBox(panel_Eigene_), "combo", "Groesse");
    const auto groessen =
        trittschall ? std::vector<Nachweisgroesse>{Nachweisgroesse::L_n_w}
                    : std::vector<Nachweisgroesse>{Nachweisgroesse::R_w, Nachweisgroesse::DnT_w};
    for (Nachweisgroesse g : groessen)
        combo_Groesse_->addItem(Q(GroesseText(g)), static_cast<int>(g));
    edit_Wert_ = benannt(new QLineEdit(panel_Eigene_), "edit", "Wert");
    edit_Quelle_ = benannt(new QLineEdit(panel_Eigene_), "edit", "Quelle");
    edit_Quelle_->setPlaceholderText("z. B. VDI 4100, SSt II oder Vertrag");
    edit_Quelle_->setMaxLength(static_cast<int>(kMaxBlockwert));
    if (!trittschall) eigene->addRow("Größe:", combo_Groesse_);
    combo_Groesse_->setVisible(!trittschall);
    eigene->addRow(trittschall ? "höchstens L'n,w [dB]:" : "erforderlicher Wert [dB]:", edit_Wert_);
    eigene->addRow("Quelle:", edit_Quelle_);

    auto* margin = new QFormLayout;
    edit_uprog_ = new QLineEdit(this);
    edit_uprog_->setObjectName(trittschall ? "edit_Tritt_uprog" : "edit_uprog");
    margin->addRow("Vorhaltemaß u_prog [dB]:", edit_uprog_);
    auto* hinweis = new QLabel(
        trittschall ? "Verglichen wird das angezeigte L'n,w zuzüglich u_prog (DIN 4109-2:2018: "
                      "3,0 dB für Trittschall); erfüllt, wenn der Wert die Anforderung nicht "
                      "überschreitet."
                    : "Verglichen wird das angezeigte Ergebnis abzüglich u_prog (DIN 4109-2:2018: "
                      "2,0 dB für Luftschall).",
        this);
    hinweis->setWordWrap(true);

    layout->addWidget(rg_Keine_);
    layout->addWidget(rg_Vorgabe_);
    layout->addWidget(panel_Vorgabe_);
    layout->addWidget(rg_Eigene_);
    layout->addWidget(panel_Eigene_);
    layout->addLayout(margin);
    layout->addWidget(hinweis);

    auto art = [this](AnforderungDialog::Art a) {
        return [this, a](bool an) {
            if (!an) return;
            ArtWaehlen(t_, a);
            Anzeigen();
        };
    };
    connect(rg_Keine_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Keine));
    connect(rg_Vorgabe_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Vorgabe));
    connect(rg_Eigene_, &QRadioButton::toggled, this, art(AnforderungDialog::Art::Eigene));
    connect(combo_Norm_, &QComboBox::currentIndexChanged, this, [this](int i) {
        t_.combo_Norm = i;
        t_.combo_Gebaeude = 0;
        t_.combo_Bauteil = 0;
        Anzeigen();
    });
    connect(combo_Gebaeude_, &QComboBox::currentIndexChanged, this, [this](int i) {
        t_.combo_Gebaeude = i;
        t_.combo_Bauteil = 0;
        Anzeigen();
    });
    connect(combo_Bauteil_, &QComboBox::currentIndexChanged, this,
            [this](int i) { t_.combo_Bauteil = i; });
    connect(combo_Groesse_, &QComboBox::currentIndexChanged, this, [this](int i) {
        t_.combo_Groesse = static_cast<Nachweisgroesse>(combo_Groesse_->itemData(i).toInt());
    });
    connect(edit_Wert_, &QLineEdit::textEdited, this,
            [this](const QString& t) { t_.edit_Wert = t.toStdString(); });
    connect(edit_Quelle_, &QLineEdit::textEdited, this,
            [this](const QString& t) { t_.edit_Quelle = t.toStdString(); });
    connect(edit_uprog_, &QLineEdit::textEdited, this,
            [this](const QString& t) { t_.edit_uprog = t.toStdString(); });
}

void Anforderungsfeld::BauteileFuellen() {
    const QSignalBlocker s1(combo_Gebaeude_), s2(combo_Bauteil_);
    combo_Gebaeude_->clear();
    for (std::string_view art : Gebaeudearten(trittschall_, t_.combo_Norm))
        combo_Gebaeude_->addItem(Q(art));
    combo_Gebaeude_->setCurrentIndex(t_.combo_Gebaeude);
    combo_Bauteil_->clear();
    const auto& vorgaben = Anforderungsvorgaben();
    for (int i : VorgabenFuer(trittschall_, t_.combo_Norm, t_.combo_Gebaeude)) {
        const Anforderungsvorgabe& v = vorgaben[i];
        // The value first: a closed list too narrow for the element still shows it.
        combo_Bauteil_->addItem(Q(AnforderungText(AnforderungAus(v), ',')) + " — " + Q(v.bauteil));
        combo_Bauteil_->setItemData(combo_Bauteil_->count() - 1, Q(v.bauteil), Qt::ToolTipRole);
    }
    combo_Bauteil_->setCurrentIndex(t_.combo_Bauteil);
    // The open list shows its rows whole.
    combo_Bauteil_->view()->setMinimumWidth(combo_Bauteil_->view()->sizeHintForColumn(0) + 24);
}

void Anforderungsfeld::Anzeigen() {
    const QSignalBlocker s1(rg_Keine_), s2(rg_Vorgabe_), s3(rg_Eigene_), s4(combo_Norm_),
        s5(combo_Groesse_);
    rg_Keine_->setChecked(t_.art == AnforderungDialog::Art::Keine);
    rg_Vorgabe_->setChecked(t_.art == AnforderungDialog::Art::Vorgabe);
    rg_Eigene_->setChecked(t_.art == AnforderungDialog::Art::Eigene);
    combo_Norm_->setCurrentIndex(t_.combo_Norm);
    BauteileFuellen();
    combo_Groesse_->setCurrentIndex(
        std::max(0, combo_Groesse_->findData(static_cast<int>(t_.combo_Groesse))));
    Setzen(edit_Wert_, t_.edit_Wert);
    Setzen(edit_Quelle_, t_.edit_Quelle);
    Setzen(edit_uprog_, t_.edit_uprog);
    panel_Vorgabe_->setEnabled(t_.art == AnforderungDialog::Art::Vorgabe);
    panel_Eigene_->setEnabled(t_.art == AnforderungDialog::Art::Eigene);
    edit_uprog_->setEnabled(t_.art != AnforderungDialog::Art::Keine);
}

}  // namespace phonikon
