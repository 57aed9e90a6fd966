#include "mainwindow/impact_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "mainwindow/field_text.h"
#include "mainwindow/number_keys.h"

namespace phonikon {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

template <class W>
W* Benannt(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

void Markiert(QAbstractButton* b, bool an) {
    if (b->isChecked() == an) return;
    const QSignalBlocker sperre(b);
    b->setChecked(an);
}

void Text(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}

QString Zeilen(const std::vector<std::string>& zeilen) {
    QStringList liste;
    for (const auto& z : zeilen) liste << Q(z);
    return liste.join(QLatin1Char('\n'));
}

// Holds the verdict and, under it, the hints, placed by hand in the room the group gives. A label
// in a layout asks the layouts up to the window to be laid out again at every new text; labels in
// a frame without a layout do not, so that a new verdict at a keystroke repaints the labels only.
// The verdict keeps three lines (its two, wrapped where the column is narrow); the hints take the
// rest.
class Urteilsrahmen : public QWidget {
  public:
    Urteilsrahmen(QLabel* urteil, QLabel* hinweise, QWidget* eltern)
        : QWidget(eltern), urteil_(urteil), hinweise_(hinweise) {
        for (QLabel* l : {urteil_, hinweise_}) {
            l->setParent(this);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    }
    int UrteilHoehe() const { return 3 * urteil_->fontMetrics().lineSpacing() + 2; }

  protected:
    void resizeEvent(QResizeEvent*) override {
        const int oben = std::min(height(), UrteilHoehe());
        urteil_->setGeometry(0, 0, width(), oben);
        hinweise_->setGeometry(0, oben, width(), height() - oben);
    }

  private:
    QLabel* urteil_;
    QLabel* hinweise_;
};

}  // namespace

TrittschallGruppe::TrittschallGruppe(Projekt& projekt, QWidget* parent)
    : QGroupBox("Trittschall berechnen (Decke/Boden, DIN EN 12354-2)", parent), p_(projekt) {
    setObjectName("gb_Trittschall");
    hide();  // until the situation is a floor
    // The group's check box switches the impact input on and off.
    setCheckable(true);
    setChecked(false);

    auto* zeilen = new QHBoxLayout(this);
    zeilen->setContentsMargins(6, 4, 6, 4);
    zeilen->setSpacing(14);

    // Input: the room below, the kind of ΔLw and its values.
    auto* e = new QGridLayout;
    e->setVerticalSpacing(2);
    e->setHorizontalSpacing(6);
    e->addWidget(new QLabel("Raum unter der Decke:", this), 0, 0);
    auto* raum = new QHBoxLayout;
    rg_RaumUnten1_ = Benannt(new QRadioButton("Raum 1", this), "rg_RaumUnten1");
    rg_RaumUnten2_ = Benannt(new QRadioButton("Raum 2", this), "rg_RaumUnten2");
    auto* raeume = new QButtonGroup(this);
    raeume->addButton(rg_RaumUnten1_);
    raeume->addButton(rg_RaumUnten2_);
    raum->addWidget(rg_RaumUnten1_);
    raum->addWidget(rg_RaumUnten2_);
    raum->addStretch();
    e->addLayout(raum, 0, 1, 1, 3);

    rg_dLwDirekt_ = Benannt(new QRadioButton("ΔLw aus Prüfzeugnis", this), "rg_dLwDirekt");
    rg_EstrichZement_ =
        Benannt(new QRadioButton("Zement-/Calciumsulfatestrich", this), "rg_EstrichZement");
    rg_EstrichTrocken_ =
        Benannt(new QRadioButton("Asphalt-/Trockenestrich", this), "rg_EstrichTrocken");
    auto* arten = new QButtonGroup(this);
    for (QRadioButton* b : {rg_dLwDirekt_, rg_EstrichZement_, rg_EstrichTrocken_})
        arten->addButton(b);
    edit_dLw_ = Zahlenfeld("edit_dLw", Trittschallfeld::dLw);
    edit_Estrich_m_ = Zahlenfeld("edit_Estrich_m", Trittschallfeld::Estrich_m);
    edit_Estrich_s_ = Zahlenfeld("edit_Estrich_s", Trittschallfeld::Estrich_s);
    edit_Estrich_m_->setToolTip(" flächenbezogene Masse des Estrichs ");
    edit_Estrich_s_->setToolTip(" dynamische Steifigkeit der Dämmschicht ");
    label_f0_ = Benannt(new QLabel(this), "label_f0");
    label_f0_->setToolTip(" Resonanzfrequenz des Estrichs f0 = 160 · √(s'/m') ");
    // Fixed, so that a new frequency at a keystroke repaints the label alone.
    label_f0_->setFixedSize(label_f0_->fontMetrics().horizontalAdvance("f0 = 8888 Hz") + 2,
                            label_f0_->fontMetrics().height());
    e->addWidget(rg_dLwDirekt_, 1, 0);
    e->addWidget(new QLabel("ΔLw [dB]:", this), 1, 1);
    e->addWidget(edit_dLw_, 1, 2);
    e->addWidget(rg_EstrichZement_, 2, 0);
    e->addWidget(new QLabel("m' [kg/m²]:", this), 2, 1);
    e->addWidget(edit_Estrich_m_, 2, 2);
    e->addWidget(rg_EstrichTrocken_, 3, 0);
    e->addWidget(new QLabel("s' [MN/m³]:", this), 3, 1);
    e->addWidget(edit_Estrich_s_, 3, 2);
    e->addWidget(label_f0_, 3, 3);
    zeilen->addLayout(e);

    // Results in two rows, the verdict and the hints under them.
    auto* r = new QGridLayout;
    r->setVerticalSpacing(2);
    r->setHorizontalSpacing(6);
    auto ergebnis = [&](int zeile, int spalte, const QString& html, const QString& hinweis,
                        QLabel* wert) {
        auto* l = new QLabel(html, this);
        l->setTextFormat(Qt::RichText);
        l->setToolTip(hinweis);
        wert->setToolTip(hinweis);
        r->addWidget(l, zeile, 2 * spalte);
        r->addWidget(wert, zeile, 2 * spalte + 1);
    };
    label_Lnweq_ = Ergebnis("label_Lnweq");
    label_dLw_ = Ergebnis("label_dLw");
    label_K_ = Ergebnis("label_K");
    label_Lnw_ = Ergebnis("label_Lnw", true);
    label_LnTw_ = Ergebnis("label_LnTw");
    ergebnis(0, 0,
             "L<sub>n,w,eq</sub>:", " äquivalenter bewerteter Norm-Trittschallpegel der Rohdecke ",
             label_Lnweq_);
    ergebnis(0, 1, "ΔL<sub>w</sub>:", " Trittschallminderung des Belags oder Estrichs ",
             label_dLw_);
    ergebnis(0, 2, "K:", " Korrekturwert für die Flankenübertragung ", label_K_);
    ergebnis(1, 0, "<b>L'<sub>n,w</sub>:</b>", " bewerteter Norm-Trittschallpegel ", label_Lnw_);
    ergebnis(1, 1, "L'<sub>nT,w</sub>:", " bewerteter Standard-Trittschallpegel ", label_LnTw_);
    btn_TrittAnforderung_ = Benannt(new QPushButton("Anforderung …", this), "btn_TrittAnforderung");
    btn_TrittAnforderung_->setToolTip(" Anforderung an Luft- und Trittschall ");
    r->addWidget(btn_TrittAnforderung_, 1, 4, 1, 2, Qt::AlignRight);

    label_TrittNachweis_ = Benannt(new QLabel(this), "label_TrittNachweis");
    label_TrittNachweis_->setTextFormat(Qt::PlainText);
    label_TrittNachweis_->setWordWrap(true);
    label_TrittHinweise_ = Benannt(new QLabel(this), "label_TrittHinweise");
    label_TrittHinweise_->setTextFormat(Qt::PlainText);
    label_TrittHinweise_->setWordWrap(true);
    label_TrittHinweise_->setStyleSheet("QLabel { color: #805000; }");
    auto* urteile = new Urteilsrahmen(label_TrittNachweis_, label_TrittHinweise_, this);
    r->addWidget(urteile, 2, 0, 1, 6);
    r->setRowStretch(2, 1);
    zeilen->addLayout(r, 1);

    // A fixed height, that of the input rows with room for five lines of verdict and hints under
    // the results: longer texts wrap within it (their whole text in the tooltip) and never push
    // the blocks above.
    urteile->setMinimumHeight(urteile->UrteilHoehe() + 2 * fontMetrics().lineSpacing());
    hoehe_ =
        std::max(sizeHint().height(), sizeHint().height() - e->sizeHint().height() +
                                          r->sizeHint().height() + 5 * fontMetrics().lineSpacing());
    setFixedHeight(hoehe_);

    connect(this, &QGroupBox::toggled, this,
            [this](bool an) { Melden(TrittschallEinschalten(p_, an)); });
    auto raumUnten = [this](int raum) {
        return [this, raum](bool an) {
            if (an) Melden(TrittschallRaumUnten(p_, raum));
        };
    };
    connect(rg_RaumUnten1_, &QRadioButton::toggled, this, raumUnten(1));
    connect(rg_RaumUnten2_, &QRadioButton::toggled, this, raumUnten(2));
    auto art = [this](DeltaLwArt a) {
        return [this, a](bool an) {
            if (an) Melden(TrittschallArt(p_, a));
        };
    };
    connect(rg_dLwDirekt_, &QRadioButton::toggled, this, art(DeltaLwArt::Direkt));
    connect(rg_EstrichZement_, &QRadioButton::toggled, this, art(DeltaLwArt::Estrich_Zement));
    connect(rg_EstrichTrocken_, &QRadioButton::toggled, this, art(DeltaLwArt::Estrich_Trocken));
    // The one dialog "Anforderung" of the main window holds both requirements.
    connect(btn_TrittAnforderung_, &QPushButton::clicked, this,
            &TrittschallGruppe::anforderungAngefordert);
}

QLineEdit* TrittschallGruppe::Zahlenfeld(const char* name, Trittschallfeld feld) {
    auto* e = Benannt(new QLineEdit(this), name);
    e->setMaxLength(7);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    e->setProperty("zahl", true);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, feld](const QString& text) {
        Melden(TrittschallFeldGeaendert(p_, feld, text.toStdString()));
    });
    return e;
}

QLabel* TrittschallGruppe::Ergebnis(const char* name, bool fett) {
    auto* l = Benannt(new QLabel("--- [dB]", this), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(fett);
    l->setFont(f);
    // Fixed for the widest value, so that a new value repaints only the label.
    l->setFixedSize(l->fontMetrics().horizontalAdvance("888,8 [dB]") + 2,
                    l->fontMetrics().height());
    return l;
}

void TrittschallGruppe::Melden(const std::optional<std::string>& rechenmeldung) {
    emit geaendert(rechenmeldung ? Q(*rechenmeldung) : QString());
}

// Numeric fields filter their keys as those of the main window.
bool TrittschallGruppe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->property("zahl").toBool())
        return QGroupBox::eventFilter(watched, event);
    return Zahlentaste(watched, static_cast<QKeyEvent*>(event), p_.Dezimaltrenner);
}

void TrittschallGruppe::SichtbarkeitSetzen(bool sichtbar) {
    if (isHidden() != sichtbar) return;
    // The window grows or shrinks by the group and the spacing above it, so that the four
    // blocks keep their sizes and places (not while it is maximised: then it cannot grow).
    QWidget* fenster = window();
    int abstand = 0;
    if (const auto* raster =
            parentWidget() ? qobject_cast<QGridLayout*>(parentWidget()->layout()) : nullptr)
        abstand = raster->verticalSpacing();
    const int hoehe = hoehe_ + abstand;
    const int vorher = fenster->height();
    const int breite = fenster->width();
    const bool anpassen =
        fenster != this && !(fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    // Room first, then the group, so that the blocks need not scroll on the way.
    if (anpassen && sichtbar) fenster->resize(breite, vorher + hoehe);
    setVisible(sichtbar);
    // The layouts take the group in or out now, so that the window's minimum size allows the
    // new height.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->layout())
            w->layout()->activate();
        else
            w->updateGeometry();  // a scroll area between the blocks and the window
        if (w == fenster) break;
    }
    if (anpassen && !sichtbar) fenster->resize(breite, vorher - hoehe);
}

void TrittschallGruppe::Anzeigen() {
    const TrittschallAnzeige a = TrittschallAnzeigen(p_);
    SichtbarkeitSetzen(a.sichtbar);
    if (!a.sichtbar) return;

    if (isChecked() != a.eingabe) {
        const QSignalBlocker sperre(this);
        setChecked(a.eingabe);
    }
    Markiert(rg_RaumUnten1_, a.raum_unten == 1);
    Markiert(rg_RaumUnten2_, a.raum_unten != 1);
    Markiert(rg_dLwDirekt_, a.art == DeltaLwArt::Direkt);
    Markiert(rg_EstrichZement_, a.art == DeltaLwArt::Estrich_Zement);
    Markiert(rg_EstrichTrocken_, a.art == DeltaLwArt::Estrich_Trocken);
    rg_RaumUnten1_->setToolTip(Q(p_.Fenster.edit_room[1]));
    rg_RaumUnten2_->setToolTip(Q(p_.Fenster.edit_room[2]));
    for (QWidget* w :
         {static_cast<QWidget*>(rg_RaumUnten1_), static_cast<QWidget*>(rg_RaumUnten2_),
          static_cast<QWidget*>(rg_dLwDirekt_), static_cast<QWidget*>(rg_EstrichZement_),
          static_cast<QWidget*>(rg_EstrichTrocken_)})
        w->setEnabled(a.eingabe);
    Feldtext(edit_dLw_, p_.Fenster.edit_dLw);
    Feldtext(edit_Estrich_m_, p_.Fenster.edit_Estrich_m);
    Feldtext(edit_Estrich_s_, p_.Fenster.edit_Estrich_s);
    const bool direkt = a.art == DeltaLwArt::Direkt;
    edit_dLw_->setEnabled(a.eingabe && direkt);
    edit_Estrich_m_->setEnabled(a.eingabe && !direkt);
    edit_Estrich_s_->setEnabled(a.eingabe && !direkt);
    Text(label_f0_, Q(a.label_f0));

    Text(label_Lnweq_, Q(a.label_Lnweq));
    Text(label_dLw_, Q(a.label_dLw));
    Text(label_K_, Q(a.label_K));
    Text(label_Lnw_, Q(a.label_Lnw));
    Text(label_LnTw_, Q(a.label_LnTw));

    Text(label_TrittNachweis_, Zeilen(a.nachweis));
    label_TrittNachweis_->setToolTip(Zeilen(a.nachweis));
    const QString farbe =
        !a.erfuellt ? QString() : QString::fromUtf8(Urteilsfarbe(a.erfuellt).data());
    const QString stil = farbe.isEmpty() ? QString() : "QLabel { color: " + farbe + "; }";
    if (label_TrittNachweis_->styleSheet() != stil) label_TrittNachweis_->setStyleSheet(stil);
    Text(label_TrittHinweise_, Zeilen(a.hinweise));
    label_TrittHinweise_->setToolTip(Zeilen(a.hinweise));
}

}  // namespace phonikon
