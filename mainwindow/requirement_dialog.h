// The dialog "Anforderung": the requirement the project is proved against with its safety margin
// u_prog, and for a floor the impact requirement on L'n,w with its own u_prog, one panel each.
// Modal over the main window; "Übernehmen" stores the requirements and calculates.
#pragma once

#include <QDialog>

#include "calc/project_state.h"
#include "mainwindow/requirement_dialog_state.h"

class QGroupBox;

namespace phonikon {

class Anforderungsfeld;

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
    void Uebernehmen();

    Projekt& p_;
    AnforderungDialog d_;
    Anforderungsfeld *luft_, *tritt_;
    QGroupBox* gb_Trittschall_;
};

}  // namespace phonikon
