// The dialog "Anforderung": the requirement the project is proved against and the safety margin
// u_prog, and for a floor the impact requirement on L'n,w with its own u_prog. Modal over the
// main window; "Übernehmen" stores the requirements and calculates.
#pragma once

#include <QDialog>

#include "calc/project_state.h"
#include "mainwindow/requirement_dialog_state.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace phonikon {

class TForm_Anforderung : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_Anforderung(Projekt& projekt, QWidget* parent = nullptr);

    // Shows the project's requirement as it stands.
    void Oeffnen();

    const AnforderungDialog& zustand() const { return d_; }

  signals:
    // "Übernehmen" has stored the requirement and calculated; `rechenmeldung` is the conversion
    // message of the calculation or empty.
    void uebernommen(const QString& rechenmeldung);

  private:
    void Anzeigen();
    void BauteileFuellen();
    void TrittschallAufbauen();
    void TrittschallAnzeigen();
    void Uebernehmen();

    Projekt& p_;
    AnforderungDialog d_;

    QRadioButton *rg_Keine_, *rg_Vorgabe_, *rg_Eigene_;
    QComboBox *combo_Gebaeude_, *combo_Bauteil_, *combo_Groesse_;
    QLineEdit *edit_Wert_, *edit_Quelle_, *edit_uprog_;
    QWidget *panel_Vorgabe_, *panel_Eigene_;

    // Impact sound (floors).
    QGroupBox* gb_Trittschall_;
    QRadioButton *rg_TrittKeine_, *rg_TrittVorgabe_, *rg_TrittEigene_;
    QComboBox *combo_TrittGebaeude_, *combo_TrittBauteil_;
    QLineEdit *edit_TrittWert_, *edit_TrittQuelle_, *edit_Tritt_uprog_;
    QWidget *panel_TrittVorgabe_, *panel_TrittEigene_;
};

}  // namespace phonikon
