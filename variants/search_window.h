// The search window (Bauteilsuche): beside the main window the user chooses the element to vary,
// the construction kinds, the core thickness, the linings and the target, searches with a
// progress bar and can cancel, sees the best variants in a table and writes one into the
// project. The search runs on a worker thread on a copy of the project, so the windows stay
// usable meanwhile.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <thread>

#include "calc/project_state.h"
#include "projectfile/component_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace phonikon {

class TForm_Bauteilsuche : public QWidget {
    Q_OBJECT
  public:
    // Works on `projekt`, which the application owns and which outlives the window.
    explicit TForm_Bauteilsuche(Projekt& projekt, QWidget* parent = nullptr);
    ~TForm_Bauteilsuche() override;

    // The last search's result (for the tests).
    const Suchergebnis& ergebnis() const { return ergebnis_; }
    bool sucht() const { return suche_.joinable(); }

  public slots:
    // The main window's command: fills the choices from the project and brings the window up.
    void Oeffnen();

  signals:
    // A variant was written into the project: the main window shows it.
    void uebernommen();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* SuchraumAufbauen();
    QWidget* ZielAufbauen();
    void ElementeFuellen();
    void ZielFuellen();
    void Steuerung(bool suchend);

    void btn_SuchenClick();
    void btn_AbbrechenClick();
    void Fortschritt();
    void Fertig();
    void Uebernehmen();
    void TabelleFuellen();

    // What the controls ask for; a message when a number cannot be read.
    std::optional<QString> AuftragLesen(Suchauftrag& a) const;

    Projekt& p_;
    Suchergebnis ergebnis_;
    std::unique_ptr<Suchsteuerung> steuerung_;
    std::thread suche_;
    Suchergebnis laufend_;  // written by the worker thread until it reports back
    std::vector<std::string> bibliotheksfehler_;

    QComboBox* combo_Element_;
    std::array<QCheckBox*, kSuchArten> chk_Art_{};
    QLineEdit *edit_DickeVon_, *edit_DickeBis_;
    QComboBox* combo_Moertel_;
    QRadioButton *rb_VSkeine_, *rb_VSeine_, *rb_VSbeide_;
    QCheckBox* chk_JeAufbau_;
    QRadioButton *rb_ZielProjekt_, *rb_ZielEigen_;
    QComboBox* combo_Groesse_;
    QLineEdit *edit_Ziel_, *edit_UProg_;
    QComboBox* combo_Sortierung_;
    QPushButton *btn_Suchen_, *btn_Abbrechen_, *btn_Uebernehmen_, *btn_Schliessen_;
    QProgressBar* progress_;
    QLabel* label_Status_;
    QTableWidget* grid_Treffer_;
    QTimer* uhr_;
};

}  // namespace phonikon
