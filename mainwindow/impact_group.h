// The impact group of the main window: for a floor ("vertikal (Decke/Boden)") the input of the
// floor covering or floating screed and the room below, the results Ln,w,eq, ΔLw, K, L'n,w and
// L'nT,w and the impact verdict, recalculated at every keystroke. It works on the project through
// the handlers of impact_group_state.h; the main window places it under its four blocks, shows
// it after every calculation and recalculates its own display when the group says so.
#pragma once

#include <QGroupBox>
#include <QString>

#include "calc/project_state.h"
#include "mainwindow/impact_group_state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace phonikon {

class TrittschallGruppe : public QGroupBox {
    Q_OBJECT
  public:
    explicit TrittschallGruppe(Projekt& projekt, QWidget* parent = nullptr);

    // Shows the project's impact input and results; shown for a floor, hidden for a wall. The
    // window grows by the group's height while it is shown, so that nothing above it moves.
    void Anzeigen();

  signals:
    // The project changed and was calculated; `rechenmeldung` is a conversion message or empty.
    void geaendert(const QString& rechenmeldung);
    // "Anforderung …": the main window opens its dialog "Anforderung".
    void anforderungAngefordert();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* Zahlenfeld(const char* name, Trittschallfeld feld);
    QLabel* Ergebnis(const char* name, bool fett = false);
    void Melden(const std::optional<std::string>& rechenmeldung);
    void SichtbarkeitSetzen(bool sichtbar);

    Projekt& p_;
    int hoehe_ = 0;  // the group's fixed height

    QRadioButton *rg_RaumUnten1_, *rg_RaumUnten2_;
    QRadioButton *rg_dLwDirekt_, *rg_EstrichZement_, *rg_EstrichTrocken_;
    QLineEdit *edit_dLw_, *edit_Estrich_m_, *edit_Estrich_s_;
    QLabel* label_f0_;
    QLabel *label_Lnweq_, *label_dLw_, *label_K_, *label_Lnw_, *label_LnTw_;
    QLabel *label_TrittNachweis_, *label_TrittHinweise_;
    QPushButton* btn_TrittAnforderung_;
};

}  // namespace phonikon
