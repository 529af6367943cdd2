/*
 * Two small windows that act on whole returns: one sells a return to a buyer, the other moves the
 * marked returns to a department. The caller sets the keys before showing a window, and activated
 * clears the last result and refills the list. The button does the database work inside Rakstit
 * and hands the resulting kluda to BezAtteikuma, whose answer becomes the result of the action.
 */
#include "documents/atgriezsana/PardotVisuAtgrForm.h"
#include "common/data/MainFormDati.h"
#include "dialogs/ParvietosanasLauki.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

TPardotVisuAtgr::TPardotVisuAtgr(QWidget* owner, TMainFormDati& dati)
    : TVisuDokumentaForma(owner, QStringLiteral("PardotVisuAtgr"),
                          QStringLiteral("Izrakstīt (pādot) visu pavadzīmi")),
      Sesija(dati) {
    cmbKlienti = Saraksts(QStringLiteral("Pircējs :"), "cmbKlienti");
    Pogas(QStringLiteral("&Izrakstīt"), "btIzrakstit", "btClose", btIzrakstit, btClose);
    Pabeigt();
}

void TPardotVisuAtgr::activated() {
    Rezultats = {};
    AizpilditSarakstu(cmbKlienti, *Sesija.ZOVADE_DB,
                      QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS"),
                      true);
}

bool TPardotVisuAtgr::btIzrakstitClick() {
    // With no buyer chosen the key is 0. The call is made all the same, which leaves the answer to
    // AtgrPardotVisu, and the focus goes to the list that still needs a choice.
    const int pircejs = cmbKlienti->currentData().toInt();
    if (!Rakstit([&] {
            Rezultats =
                AtgrPardotVisu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), AtgrISN, pircejs, LietotajaNodalas);
        }))
        return false;
    if (pircejs == 0) cmbKlienti->setFocus();
    return BezAtteikuma(Rezultats.kluda);
}

TParvietotVisuAtgr::TParvietotVisuAtgr(QWidget* owner, TMainFormDati& dati)
    : TVisuDokumentaForma(owner, QStringLiteral("ParvietotVisuAtgr"),
                          QStringLiteral("Pārvietot visas pavadzīmes")),
      Sesija(dati) {
    cmbNodalas = Saraksts(QStringLiteral("Nodaļa, uz kuru pārvietot"), "cmbNodalas");
    QGroupBox* grupa = nullptr;
    CenasNr = ParvCenuNrGrupa(this, *Sesija.ZOVADE_DB, grupa);
    Rinda(grupa);
    Pogas(QStringLiteral("&Pārvietot"), "btParvietot", "btClose", btParvietot, btClose);
    Pabeigt();
}

void TParvietotVisuAtgr::activated() {
    Rezultats = {};
    AizpilditSarakstu(cmbNodalas, *Sesija.ZOVADE_DB,
                      QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"), true);
    // price numbers 11 to 16 are not kept between uses
    if (CenasNr->checkedId() < 0 || CenasNr->checkedId() > 9) CenasNr->button(0)->setChecked(true);
}

bool TParvietotVisuAtgr::btParvietotClick() {
    // Button ids count from 0 and price numbers from 1, so button 0 sends 1 and button 9 sends 10.
    // The id would be -1 with no button checked, a case activated removes by checking button 0.
    if (!Rakstit([&] {
            Rezultats = AtgrParvietotVisas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                           AtgrISNSaraksts, cmbNodalas->currentData().toInt(),
                                           CenasNr->checkedId() + 1);
        }))
        return false;
    return BezAtteikuma(Rezultats.kluda);
}
