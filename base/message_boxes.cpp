#include "base/message_boxes.h"

#include <QPushButton>

namespace phonikon {

bool JaNeinFrage(QWidget* eltern, const QString& text, const QString& titel,
                 QMessageBox::Icon symbol, Vorgabe vorgabe) {
    QMessageBox box(symbol, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton("&Ja", QMessageBox::YesRole);
    QPushButton* nein = box.addButton("&Nein", QMessageBox::NoRole);
    box.setDefaultButton(vorgabe == Vorgabe::Ja ? ja : nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

bool Warnfrage(QWidget* eltern, const QString& text, Vorgabe vorgabe) {
    return JaNeinFrage(eltern, text, "Warnung", QMessageBox::Warning, vorgabe);
}

Antwort JaNeinAbbrechenFrage(QWidget* eltern, const QString& text) {
    QMessageBox box(QMessageBox::Question, "Bestätigen", text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton("&Ja", QMessageBox::YesRole);
    QPushButton* nein = box.addButton("&Nein", QMessageBox::NoRole);
    QPushButton* abbrechen = box.addButton("&Abbrechen", QMessageBox::RejectRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == ja) return Antwort::Ja;
    if (box.clickedButton() == nein) return Antwort::Nein;
    return Antwort::Abbrechen;
}

void Warnmeldung(QWidget* eltern, const QString& text) {
    QMessageBox box(QMessageBox::Warning, "Warnung", text, QMessageBox::Ok, eltern);
    box.exec();
}

void Informationsmeldung(QWidget* eltern, const QString& text) {
    QMessageBox box(QMessageBox::Information, "Information", text, QMessageBox::Ok, eltern);
    box.exec();
}

void Fehlermeldung(QWidget* eltern, const QString& text) {
    QMessageBox box(QMessageBox::Critical, "Phonikon", text, QMessageBox::Ok, eltern);
    box.exec();
}

}  // namespace phonikon
