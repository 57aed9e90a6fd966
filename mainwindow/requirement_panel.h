// One requirement in the dialog "Anforderung": none, a published one chosen by standard,
// building type and element, or an own value with its source, and the safety margin u_prog.
// The dialog shows it twice, for airborne sound (R'w, DnT,w) and for the impact sound of a floor
// (L'n,w); the panel works on its part of the dialog's state.
#pragma once

#include <QWidget>

#include "mainwindow/requirement_dialog_state.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace phonikon {

class Anforderungsfeld : public QWidget {
    Q_OBJECT
  public:
    // `teil` lives as long as the panel (a member of the dialog). The impact panel's controls
    // carry "Tritt" in their names ("rg_TrittKeine", "edit_Tritt_uprog").
    Anforderungsfeld(AnforderungDialog::Teil& teil, bool trittschall, QWidget* parent);

    // Shows the state as it stands.
    void Anzeigen();

  private:
    QString Name(const char* art, const char* stamm) const;
    void BauteileFuellen();

    AnforderungDialog::Teil& t_;
    const bool trittschall_;
    QRadioButton *rg_Keine_, *rg_Vorgabe_, *rg_Eigene_;
    QComboBox *combo_Norm_, *combo_Gebaeude_, *combo_Bauteil_, *combo_Groesse_;
    QLineEdit *edit_Wert_, *edit_Quelle_, *edit_uprog_;
    QWidget *panel_Vorgabe_, *panel_Eigene_;
};

}  // namespace phonikon
