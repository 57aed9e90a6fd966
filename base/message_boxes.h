// The program's message boxes: German buttons, the captions its users know, one look everywhere.
// Confirmations ask under "Bestätigen", warnings under "Warnung", notices say "Information", and
// an error that ends a user action carries the program's name.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace phonikon {

enum class Vorgabe { Ja, Nein };

// A question with "&Ja" and "&Nein" (Escape answers "&Nein"); true when the user says "&Ja".
// Confirmations use the caption "Bestätigen" and the question symbol, warnings "Warnung" and the
// warning symbol.
bool JaNeinFrage(QWidget* eltern, const QString& text, const QString& titel = "Bestätigen",
                 QMessageBox::Icon symbol = QMessageBox::Question, Vorgabe vorgabe = Vorgabe::Ja);

// A warning that asks whether to go on: "&Ja" / "&Nein" under "Warnung".
bool Warnfrage(QWidget* eltern, const QString& text, Vorgabe vorgabe = Vorgabe::Ja);

enum class Antwort { Ja, Nein, Abbrechen };

// A confirmation with "&Ja", "&Nein" and "&Abbrechen" under "Bestätigen", as before discarding
// edits: "&Ja" is the default, Escape answers "&Abbrechen".
Antwort JaNeinAbbrechenFrage(QWidget* eltern, const QString& text);

// A warning with "OK" under "Warnung", for what the user cannot do now.
void Warnmeldung(QWidget* eltern, const QString& text);

// A notice with "OK" under "Information".
void Informationsmeldung(QWidget* eltern, const QString& text);

// An error with "OK" under the program's name.
void Fehlermeldung(QWidget* eltern, const QString& text);

}  // namespace phonikon
