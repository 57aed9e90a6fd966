/*
 * Builds and runs the variant study window: a fixed-size dialog with an editable memo of result
 * lines, three charts stacked in one grid cell, a column of buttons that move the dB axis limits,
 * and radio buttons that pick the visible chart. Each button handler first changes the study `s_`
 * or the project `p_` through the study functions, then calls `Anzeigen`. `Anzeigen` rebuilds
 * bars, requirement line, categories, axis range and visibility from `s_`. The constructor fills
 * the per-chart arrays before its final `Anzeigen`, which indexes all of them. Closing by button
 * or window system passes through `closeEvent`'s question, while `Beenden` ends the study without
 * asking.
 */
#include "variants/variant_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include "base/input_memo.h"
#include "base/message_boxes.h"
#include "base/number_text.h"

namespace phonikon {
namespace {

// The blue bars show R'w and the light blue bars show DnT,w; the view row repeats these two
// colours as small swatches beside its radio buttons.
const QColor kBalkenBlau(0, 0, 255);
const QColor kBalkenHellblau(145, 200, 255);
const QColor kAchsentext(128, 128, 128);
const QColor kAnforderungRot(220, 0, 0);
const QColor kNichtErfuellt(255, 120, 120);  // a bar that misses the requirement
constexpr QSize kFenstergroesse(660, 760);

// Fixed description of one chart kind: the object name and tooltip of its view, its y-axis title,
// and which of the two bar sets it gets.
struct Diagrammart {
    const char* name;
    const char* achsentitel;
    const char* hinweis;
    const char* kopieren;  // its popup item
    bool Rw, DnTw;         // the series it holds
};

// The entry at index `static_cast<int>(d)` describes chart `d`, so the order of the entries
// follows the values of `Diagramm`.
const std::array<Diagrammart, 3> kArten{{
    {"Chart_RwDnTW", "R'w / DnT,w  [dB]", " rechte Maustaste: Grafik in Zwischenablage kopieren ",
     "ZA1", true, true},
    {"Chart_Rw", "R'w  [dB]",
     " linke Maustaste: Zoom  /  rechte Maustaste: Grafik in Zwischenablage kopieren ", "ZA2", true,
     false},
    {"Chart_DnTW", "DnT,w  [dB]",
     " linke Maustaste: Zoom  /  rechte Maustaste: Grafik in Zwischenablage kopieren ", "ZA3",
     false, true},
}};

// There is no range check, so `d` must convert to 0, 1 or 2.
const Diagrammart& Art(Diagramm d) {
    return kArten[static_cast<int>(d)];
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// A bar value as the charts write it: at most one decimal ("52,3", "54").
QString Balkenwert(qreal wert, char sep) {
    std::string text = FormatFixed(wert, 18, 1, sep);
    // Drops a trailing decimal zero together with its separator: "54,0" becomes "54", "0,0"
    // becomes "0", and "52,3" stays as it is. The size test keeps the index `size() - 2` valid and
    // leaves at least one character.
    if (text.size() > 2 && text.back() == '0' && text[text.size() - 2] == sep)
        text.resize(text.size() - 2);
    return Text(text);
}

// A small 8×16 swatch; auto-filling with the palette's Window colour makes the frame appear in
// `farbe`.
QFrame* Farbbalken(const QColor& farbe, QWidget* eltern) {
    auto* balken = new QFrame(eltern);
    balken->setFixedSize(8, 16);
    balken->setAutoFillBackground(true);
    QPalette pal = balken->palette();
    pal.setColor(QPalette::Window, farbe);
    balken->setPalette(pal);
    return balken;
}

// The common look of the scaling column's buttons: named, with a tooltip, and fixed at 34×28.
QToolButton* Werkzeugknopf(const QString& name, const QString& hinweis, QWidget* eltern) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setToolTip(hinweis);
    knopf->setFixedSize(34, 28);
    knopf->setAutoRaise(false);
    return knopf;
}

}  // namespace

// The flag set asks for a dialog window whose title bar hints are customised to the title alone.
TForm_Variant::TForm_Variant(Projekt& projekt, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), p_(projekt) {
    setObjectName("Form_Variant");
    setWindowTitle("Variantenuntersuchung");

    auto* Label3 = new QLabel(
        "Für eine Variantenuntersuchung muss dieses Formular ständig geöffnet sein. Ändern Sie im "
        "Hauptprogramm die Eingaben und fügen Sie die aktuellen Berechnungs- ergebnisse in diesem "
        "Formular hinzu.",
        this);
    Label3->setObjectName("Label3");
    Label3->setWordWrap(true);

    auto* btn_AddVariant = new QPushButton(" Ergebnis aus aktueller Berechnung hinzufügen ", this);
    btn_AddVariant->setObjectName("btn_AddVariant");
    auto* btn_ClearVariant = new QPushButton("Angaben löschen ", this);
    btn_ClearVariant->setObjectName("btn_ClearVariant");
    btn_ClearVariant->setToolTip(" Varianten-Resultate löschen ");
    auto* btn_Exit = new QToolButton(this);
    btn_Exit->setObjectName("btn_Exit");
    btn_Exit->setToolTip(" Formular schließen ");
    btn_Exit->setIcon(
        QIcon::fromTheme("window-close", style()->standardIcon(QStyle::SP_DialogCloseButton)));
    btn_Exit->setIconSize(QSize(22, 22));
    // The exit button is square, and its side is the add button's height plus 8, so it matches the
    // height of the button row.
    btn_Exit->setFixedSize(btn_AddVariant->sizeHint().height() + 8,
                           btn_AddVariant->sizeHint().height() + 8);

    // Results are appended here line by line. The memo has no wrapping, both scroll bars always
    // shown, black on white, and a fixed height of 130.
    memo_Variant_ = new Eingabememo(this);
    memo_Variant_->setObjectName("memo_Variant");
    memo_Variant_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_Variant_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_Variant_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette weiss = memo_Variant_->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    weiss.setColor(QPalette::Text, Qt::black);
    memo_Variant_->setPalette(weiss);
    memo_Variant_->setFixedHeight(130);

    auto* Label1 = new QLabel(
        "Das Ergebnis-Ausgabefeld ist editiertbar. Über die rechte Maustaste lassen sich die "
        "Angaben zu den Varianten und die untere Grafik zur Sicherung in die Zwischenablage "
        "kopieren, und in Ihre Berichte einfügen.",
        this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);

    panel_Grafik_ = new QFrame(this);
    panel_Grafik_->setObjectName("panel_Grafik");
    // The cast is needed because the member is declared as `QWidget*`.
    static_cast<QFrame*>(panel_Grafik_)->setFrameShape(QFrame::StyledPanel);
    auto* grafik = new QGridLayout(panel_Grafik_);
    grafik->setContentsMargins(4, 4, 4, 4);
    grafik->addWidget(SkalierungsspalteAufbauen(), 0, 0);
    // `AufbauDiagramm` must run before `addWidget` because it is what fills `Chart_[i]`. All three
    // views share cell (0,1), and `Anzeigen` leaves only the chosen one visible.
    for (Diagramm d : kDiagramme) {
        AufbauDiagramm(d);
        grafik->addWidget(Chart_[static_cast<int>(d)], 0, 1);  // all three at the same place
    }
    grafik->addWidget(AnsichtAufbauen(), 1, 0, 1, 2);
    grafik->setRowStretch(0, 1);
    grafik->setColumnStretch(1, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btn_AddVariant);
    knoepfe->addWidget(btn_ClearVariant);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btn_Exit);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Label3);
    spalte->addLayout(knoepfe);
    spalte->addWidget(memo_Variant_);
    spalte->addWidget(Label1);
    spalte->addWidget(panel_Grafik_, 1);
    // The panel keeps its place while it is hidden, so the window does not change its layout.
    QSizePolicy platzHalten = panel_Grafik_->sizePolicy();
    platzHalten.setRetainSizeWhenHidden(true);
    panel_Grafik_->setSizePolicy(platzHalten);

    // Fixes the window at 660×760 pixels.
    setFixedSize(kFenstergroesse);

    connect(btn_AddVariant, &QPushButton::clicked, this, &TForm_Variant::btn_AddVariantClick);
    connect(btn_ClearVariant, &QPushButton::clicked, this, &TForm_Variant::btn_ClearVariantClick);
    connect(btn_Exit, &QToolButton::clicked, this, &TForm_Variant::btn_ExitClick);
    // Runs last because it reads every array entry that the chart construction above has filled.
    Anzeigen();
}

// Builds chart `d`: a bar series with one or two bar sets as `kArten` says, a dashed red
// requirement line, a category x axis and a value y axis. It wraps them in a view with a copy
// action and stores the pointers at index `static_cast<int>(d)`.
void TForm_Variant::AufbauDiagramm(Diagramm d) {
    const int i = static_cast<int>(d);
    const Diagrammart& art = Art(d);

    auto* reihe = new QBarSeries;
    reihe->setBarWidth(0.95);
    auto balkensatz = [&](const char* titel, const QColor& farbe) {
        auto* satz = new QBarSet(titel);
        satz->setColor(farbe);
        satz->setPen(Qt::NoPen);
        reihe->append(satz);
        // The value of a bar shows while the pointer rests on it.
        connect(satz, &QBarSet::hovered, this, [this, satz](bool drauf, int index) {
            if (!drauf) return QToolTip::hideText();
            QToolTip::showText(
                QCursor::pos(),
                satz->label() + " = " + Balkenwert(satz->at(index), p_.Dezimaltrenner) + " dB");
        });
    };
    if (art.Rw) balkensatz("R'w", kBalkenBlau);
    if (art.DnTw) balkensatz("DnT,w", kBalkenHellblau);
    // `Anzeigen` selects the bars that miss the requirement, so the selected colour is what draws
    // them in light red instead of their set's colour.
    for (QBarSet* satz : reihe->barSets()) satz->setSelectedColor(kNichtErfuellt);

    auto* linie = new QLineSeries;
    linie->setName("Anforderung + u_prog");
    linie->setPen(QPen(kAnforderungRot, 2, Qt::DashLine));

    auto* chart = new QChart;
    chart->addSeries(reihe);
    chart->addSeries(linie);
    // The legend stays hidden on screen; only the copy of the combined chart shows it.
    chart->legend()->hide();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setLocalizeNumbers(true);

    auto* x = new QBarCategoryAxis;
    x->setTitleText("Variante");
    x->setLineVisible(false);
    x->setGridLineVisible(false);
    auto* y = new QValueAxis;
    y->setTitleText(art.achsentitel);
    y->setTickType(QValueAxis::TicksDynamic);
    // Ticks fall every 10 dB counted from 0, and labels have no decimals: a range of 40 to 70 gets
    // the labels 40, 50, 60 and 70.
    y->setTickAnchor(0);
    y->setTickInterval(10);
    y->setMinorTickCount(0);
    y->setLabelFormat("%.0f");
    y->setGridLinePen(QPen(QColor(192, 192, 192), 1, Qt::SolidLine));
    // Both series are attached to both axes, so the requirement line uses the same coordinates as
    // the bars, with category k at x = k.
    for (QAbstractAxis* achse : {static_cast<QAbstractAxis*>(x), static_cast<QAbstractAxis*>(y)}) {
        achse->setLabelsColor(kAchsentext);
        achse->setTitleBrush(kAchsentext);
        chart->addAxis(achse, achse == x ? Qt::AlignBottom : Qt::AlignLeft);
        reihe->attachAxis(achse);
        linie->attachAxis(achse);
    }

    auto* view = new QChartView(chart, panel_Grafik_);
    view->setObjectName(art.name);
    view->setToolTip(art.hinweis);
    view->setRenderHint(QPainter::Antialiasing);
    view->setRubberBand(QChartView::NoRubberBand);
    // With this policy a right click shows the view's actions, which here is only the copy item.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* kopieren = new QAction("Grafik in Zwischenablage kopieren", view);
    kopieren->setObjectName(art.kopieren);
    view->addAction(kopieren);
    connect(kopieren, &QAction::triggered, this, [this, d] { InZwischenablage(d); });

    Chart_[i] = view;
    Reihen_[i] = reihe;
    Anforderung_[i] = linie;
    Achse_[i] = y;
    Varianten_[i] = x;
    // The chart starts in the window's button colour; `InZwischenablage` turns it white only for
    // the copy.
    Hintergrund(d, palette().color(QPalette::Button));
}

// Builds the column beside the charts: two arrow buttons for the upper limit, "Auto", and two for
// the lower limit. Each button passes its `Skalierung` to `Skalieren`.
QWidget* TForm_Variant::SkalierungsspalteAufbauen() {
    auto* spalte = new QWidget(panel_Grafik_);
    auto* l = new QVBoxLayout(spalte);
    l->setContentsMargins(0, 0, 0, 0);
    const QIcon hoch = style()->standardIcon(QStyle::SP_ArrowUp);
    const QIcon runter = style()->standardIcon(QStyle::SP_ArrowDown);
    const QString oben = " obere Skalierungsgrenze verschieben ";
    const QString unten = " untere Skalierungsgrenze verschieben ";
    // The members hold references to the local icons and texts, which is enough because the
    // buttons take their icon and tooltip while this function is still running.
    struct Knopf {
        const char* name;
        const QIcon& bild;
        const QString& hinweis;
        Skalierung art;
    };
    const Knopf knoepfe[] = {{"btn_UpTop", hoch, oben, Skalierung::ObenHoch},
                             {"btn_DownTop", runter, oben, Skalierung::ObenRunter},
                             {"btn_UpBottom", hoch, unten, Skalierung::UntenHoch},
                             {"btn_DownBottom", runter, unten, Skalierung::UntenRunter}};
    auto hinzufuegen = [&](const Knopf& k) {
        QToolButton* b = Werkzeugknopf(k.name, k.hinweis, spalte);
        b->setIcon(k.bild);
        // `art` is captured by value, so the slot does not refer to the local array after the
        // function returns.
        connect(b, &QToolButton::clicked, this, [this, art = k.art] { Skalieren(art); });
        l->addWidget(b);
    };
    // The buttons of the upper limit at the top, those of the lower limit at the bottom.
    hinzufuegen(knoepfe[0]);
    hinzufuegen(knoepfe[1]);
    // The stretches on both sides of "Auto" keep it centred between the two button pairs.
    l->addStretch(1);
    QToolButton* automatisch = Werkzeugknopf("SpeedButton1", " automatische Skalierung ", spalte);
    automatisch->setText("Auto");
    connect(automatisch, &QToolButton::clicked, this,
            [this] { Skalieren(Skalierung::Automatisch); });
    l->addWidget(automatisch);
    l->addStretch(1);
    hinzufuegen(knoepfe[2]);
    hinzufuegen(knoepfe[3]);
    return spalte;
}

// Builds the row of radio buttons, one per chart kind, each followed by the colour swatches of its
// series. Sharing one parent makes them mutually exclusive.
QWidget* TForm_Variant::AnsichtAufbauen() {
    auto* panel_Ansicht = new QFrame(panel_Grafik_);
    panel_Ansicht->setObjectName("panel_Ansicht");
    auto* l = new QHBoxLayout(panel_Ansicht);
    l->setContentsMargins(6, 2, 6, 2);
    l->addWidget(new QLabel("Grafikansicht für:", panel_Ansicht));
    struct Wahl {
        const char* name;
        const char* text;
        const char* hinweis;
        Diagramm d;
    };
    const Wahl wahlen[] = {
        {"rg_RwDnTW", "R'w / DnT,w ",
         "Darstellung für Schalldämm-Maß R'w und Schallpegeldifferenz DnTW ", Diagramm::RwDnTW},
        {"rg_Rw", "R'w ", "Darstellung für Bau-Schalldämm-Maß R'w ", Diagramm::Rw},
        {"rg_DnTW", "DnT,w ", " Darstellung für bewertete Standard-Schallpegeldifferenz DnTW ",
         Diagramm::DnTW},
    };
    for (const Wahl& w : wahlen) {
        l->addSpacing(14);
        auto* knopf = new QRadioButton(w.text, panel_Ansicht);
        knopf->setObjectName(w.name);
        knopf->setToolTip(w.hinweis);
        // The initial check happens before the `connect`, so building the row never calls
        // `AnsichtWaehlen`.
        knopf->setChecked(w.d == Diagramm::RwDnTW);
        l->addWidget(knopf);
        // Small bars in the colours of the chart's series.
        if (Art(w.d).Rw) l->addWidget(Farbbalken(kBalkenBlau, panel_Ansicht));
        if (Art(w.d).DnTw) l->addWidget(Farbbalken(kBalkenHellblau, panel_Ansicht));
        // The unchecked button also emits `toggled` (with `false`); only the newly checked one
        // changes the view.
        connect(knopf, &QRadioButton::toggled, this, [this, d = w.d](bool an) {
            if (an) AnsichtWaehlen(d);
        });
        // Stored so that `Anzeigen` can set the checked button to match `s_.Ansicht`.
        Ansicht_[static_cast<int>(w.d)] = knopf;
    }
    l->addStretch(1);
    return panel_Ansicht;
}

void TForm_Variant::Oeffnen() {
    // Clears the memo only when `VariantenOeffnen` reports true; otherwise the running study and
    // its memo lines remain.
    if (VariantenOeffnen(p_, s_)) memo_Variant_->clear();
    Anzeigen();
    // `show`, `raise` and `activateWindow` together bring an already open window to the front as
    // well.
    show();
    raise();
    activateWindow();
}

void TForm_Variant::Beenden() {
    // Uses `hide` instead of `close`, so `closeEvent` and its question are not reached.
    VariantenSchliessen(p_);
    hide();
}

void TForm_Variant::btn_AddVariantClick() {
    // `VarianteHinzufuegen` returns the text of the new variant, which goes into the memo;
    // `Anzeigen` then adds its bar.
    memo_Variant_->appendPlainText(Text(VarianteHinzufuegen(p_, s_)));
    Anzeigen();
}

void TForm_Variant::btn_ClearVariantClick() {
    // The study and the memo are cleared together, so the lines and the bars stay in step.
    VariantenLoeschen(p_, s_);
    memo_Variant_->clear();
    Anzeigen();
}

void TForm_Variant::btn_ExitClick() {
    // `close()` sends a close event, so this button asks the same question as the window system.
    close();
}

void TForm_Variant::Skalieren(Skalierung art) {
    // The qualified name calls the free study function, which this member of the same name would
    // otherwise hide.
    phonikon::Skalieren(s_, art);
    Anzeigen();
}

void TForm_Variant::AnsichtWaehlen(Diagramm d) {
    s_.Ansicht = d;
    Anzeigen();
}

// The copy for a report: white instead of the window's colour, and on the combined chart a
// legend that names the two series.
void TForm_Variant::InZwischenablage(Diagramm d) {
    QChartView* view = Chart_[static_cast<int>(d)];
    Hintergrund(d, Qt::white);
    if (d == Diagramm::RwDnTW) view->chart()->legend()->show();
    // Lay the chart out anew before it is drawn into the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QGuiApplication::clipboard()->setImage(view->grab().toImage());
    // Hiding the legend again is harmless for the other two charts, whose legends are never shown.
    view->chart()->legend()->hide();
    Hintergrund(d, palette().color(QPalette::Button));
}

void TForm_Variant::Hintergrund(Diagramm d, const QColor& farbe) {
    QChartView* view = Chart_[static_cast<int>(d)];
    // Colouring both the chart and its view leaves no margin of another colour around the plot.
    view->chart()->setBackgroundBrush(farbe);
    view->setBackgroundBrush(farbe);
}

bool TForm_Variant::SchliessenErlaubt() {
    // When `SchliessenMitFrage` returns false for the memo text, closing is allowed without a
    // question; otherwise the yes/no answer decides.
    if (!SchliessenMitFrage(memo_Variant_->toPlainText().toStdString())) return true;
    return JaNeinFrage(this, QString::fromUtf8(kSchliessenFrage));
}

// Every way of closing (the button, the window system) goes through the same question. Memo and
// charts stay as they are until the next opening starts a new study.
void TForm_Variant::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open and leaves the study unchanged.
    if (!SchliessenErlaubt()) {
        event->ignore();
        return;
    }
    VariantenSchliessen(p_);
    event->accept();
}

void TForm_Variant::Anzeigen() {
    // The panel keeps its size while hidden (see the constructor), so toggling it does not move
    // the other widgets.
    panel_Grafik_->setVisible(s_.panel_Grafik_sichtbar);
    QStringList nummern;
    // The variant numbers become the category labels of all three charts, in the order of
    // `s_.Balken`.
    for (const Variantenbalken& b : s_.Balken) nummern << QString::number(b.Nummer);
    for (Diagramm d : kDiagramme) {
        const int i = static_cast<int>(d);
        for (QBarSet* satz : Reihen_[i]->barSets()) {
            // The label tells the sets apart: "R'w" takes `Rw`, and any other set takes `DnTw`.
            const bool Rw = satz->label() == "R'w";
            QList<qreal> werte;
            for (const Variantenbalken& b : s_.Balken)
                werte << static_cast<qreal>(Rw ? b.Rw : b.DnTw);
            // Removes every value and appends the new list, so bar k always shows `s_.Balken[k]`.
            if (satz->count() > 0) satz->remove(0, satz->count());
            satz->append(werte);
            // Bars of the requirement's quantity that miss it are drawn in red.
            QList<int> verfehlt;
            for (int k = 0; k < static_cast<int>(s_.Balken.size()); ++k) {
                const Variantenbalken& b = s_.Balken[k];
                // A failed variant is marked only in the set of its proof's quantity. For example,
                // `Balken[1]` with `erfuellt == false` and `nachweisDnTw == true` gives `true !=
                // false` in the DnT,w set and so index 1, but `true != true` in the R'w set.
                if (b.erfuellt == false && b.nachweisDnTw != Rw) verfehlt << k;
            }
            // Clearing the selection first drops the marks left from the previous state.
            satz->deselectAllBars();
            satz->selectBars(verfehlt);
        }
        // The requirement plus u_prog across all bars, on the charts of its quantity.
        const auto linie = AnforderungslinieVon(p_);
        // The line appears only on charts that contain its quantity: a DnT,w requirement shows on
        // the combined chart and the DnT,w chart.
        const bool zeigen = linie && (linie->DnTw ? Art(d).DnTw : Art(d).Rw);
        Anforderung_[i]->clear();
        if (zeigen && !s_.Balken.empty()) {
            const qreal y = static_cast<qreal>(linie->wert);
            // The line runs from -0.5 to n - 0.5, across the outer edges of all category slots:
            // with 3 bars it spans -0.5 to 2.5 around the centres 0, 1 and 2. An empty study gets
            // no points.
            Anforderung_[i]->append(-0.5, y);
            Anforderung_[i]->append(static_cast<qreal>(s_.Balken.size()) - 0.5, y);
        }
        Varianten_[i]->setCategories(nummern);
        // `Bereich` gives the limits of chart `d` from the study, including the steps made with
        // the scaling buttons.
        const Achsenbereich r = Bereich(s_, d);
        Achse_[i]->setRange(static_cast<qreal>(r.unten), static_cast<qreal>(r.oben));
        // Only the chosen chart is visible; the other two stay in the same grid cell, hidden.
        Chart_[i]->setVisible(d == s_.Ansicht);
        Ansicht_[i]->setChecked(d == s_.Ansicht);
    }
}

}  // namespace phonikon
