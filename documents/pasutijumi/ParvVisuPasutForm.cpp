/*
 * Collects the choices for moving whole orders and leaves the transfers themselves to its caller.
 * Sagatavot has to run before the dialog is shown, since it fills both lists; afterwards the
 * caller reads Apstiprinats and, if it is true, the chosen values.
 */
#include "documents/pasutijumi/ParvVisuPasutForm.h"

#include "common/data/MainFormDati.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

TParvVisuPasut* ParvVisuPasut = nullptr;

TParvVisuPasut* GetParvVisuPasut(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ParvVisuPasut, owner, dati);
}

TParvVisuPasut::TParvVisuPasut(QWidget* owner, TMainFormDati& dati)
    : TVisuDokumentaForma(owner, QStringLiteral("ParvVisuPasut"),
                          QStringLiteral("Pārvietot visu pasūtījumu")),
      Sesija(dati) {
    cmbNodalas = Saraksts(QStringLiteral("Nodaļa, NO kuras pārvietot"), "cmbNodalas");
    cmbMasina = Saraksts(QStringLiteral("Automašīna"), "cmbMasina");
    edPZ_Numurs = Lauks(QStringLiteral("Pārvietošanas P/Z numurs"), "edPZ_Numurs");
    chkSoferiNoNodalas = new QCheckBox(QStringLiteral("Šoferi ņemt no nodaļas datiem"), this);
    chkSoferiNoNodalas->setObjectName(QStringLiteral("chkSoferiNoNodalas"));
    Rinda(chkSoferiNoNodalas);
    Pogas(QStringLiteral("&Pārvietot"), "btParvietot", "btAizvert", btParvietot, btAizvert);
    Pabeigt();
}

// Clearing the flag here keeps a confirmation from an earlier use from counting when the dialog is
// shown again and just closed.
void TParvVisuPasut::activated() {
    Apstiprinats = false;
}

// The one place where the flag becomes true; nothing is written to the database here.
bool TParvVisuPasut::Izpildit() {
    Apstiprinats = true;
    return true;
}

void TParvVisuPasut::Sagatavot(int nodala, int masina, int numurs) {
    AizpilditSarakstu(cmbNodalas, *Sesija.ZOVADE_DB,
                      QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"), false, nodala);
    AizpilditSarakstu(cmbMasina, *Sesija.ZOVADE_DB,
                      QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"), false, masina);
    edPZ_Numurs->setText(QString::number(numurs));
    Apstiprinats = false;
}

// The list entry carries the record's key as its data; with no entry selected this gives 0.
int TParvVisuPasut::Nodala() const {
    return cmbNodalas->currentData().toInt();
}

int TParvVisuPasut::Masina() const {
    return cmbMasina->currentData().toInt();
}
