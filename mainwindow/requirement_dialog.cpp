#include "mainwindow/requirement_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/message_boxes.h"
#include "mainwindow/requirement_panel.h"

namespace phonikon {

TForm_Anforderung::TForm_Anforderung(Projekt& projekt, QWidget* parent)
    : QDialog(parent), p_(projekt) {
    setObjectName("TForm_Anforderung");
    setWindowTitle("Anforderung");
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    luft_ = new Anforderungsfeld(d_.luft, false, this);
    luft_->setObjectName("panel_Luftschall");
    gb_Trittschall_ = new QGroupBox("Trittschall (Decke/Boden)", this);
    gb_Trittschall_->setObjectName("gb_Trittschall");
    tritt_ = new Anforderungsfeld(d_.tritt, true, gb_Trittschall_);
    (new QVBoxLayout(gb_Trittschall_))->addWidget(tritt_);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton("&Übernehmen", QDialogButtonBox::AcceptRole);
    ok->setObjectName("btn_Uebernehmen");
    ok->setDefault(true);
    knoepfe->addButton("&Abbrechen", QDialogButtonBox::RejectRole)->setObjectName("btn_Abbrechen");

    layout->addWidget(luft_);
    layout->addWidget(gb_Trittschall_);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TForm_Anforderung::Uebernehmen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TForm_Anforderung::Oeffnen() {
    d_ = AnforderungDialogFuellen(p_);
    luft_->Anzeigen();
    tritt_->Anzeigen();
    open();
}

void TForm_Anforderung::Uebernehmen() {
    const Anforderungseingabe e = AnforderungAuswerten(d_, p_.Dezimaltrenner);
    if (e.fehler) {
        Fehlermeldung(this, QString::fromStdString(*e.fehler));
        return;
    }
    const auto rechenmeldung = AnforderungUebernehmen(d_, p_);
    accept();
    emit uebernommen(rechenmeldung ? QString::fromStdString(*rechenmeldung) : QString());
}

}  // namespace phonikon
