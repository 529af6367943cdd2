/*
 * Sets up the client-group tree and its card on top of the shared classifier base classes, adding
 * settings and texts but no SQL of its own. The tree window creates the card once and hands it the
 * chosen row through raditKarti. KlientuGrupuKoks describes the table, the rights and the logging
 * that the KokaDati functions go by, so another caller that uses it works under the same rules as
 * the window.
 */
#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include <QPushButton>

namespace {

const KartesKolonna klGrupasKolonnas[] = {
    {"GNOS", "Nosaukums", KartesLauks::Teksts},
    {"ISN", "Iekšējais Nr", KartesLauks::Lasams},
    {"IZV_TIKAI_KODS", "Klientu no šīs grupas izvēlas tikai ar klienta karti", KartesLauks::Chk10},
};

} // namespace

// logsJauniem and auditsJauniem stay false, so KokaJaunsIeraksts adds a group with neither a "J"
// log row nor stamps, while a delete does write its "D" row.
KokaVeids KlientuGrupuKoks() {
    KokaVeids v;
    v.tabula = QStringLiteral("N_KLGRUP");
    v.kods = QStringLiteral("02");
    v.jauns = QStringLiteral("Jauna klientu grupa");
    v.jaunsZem = QStringLiteral("Jauna klientu grupa (Zem esošās)");
    v.logsDzesot = true;
    v.atlasitajs = false;
    v.parsaukt = true;
    v.tiesibas = RakstitajaVeids::KlientuGrupas;
    return v;
}

Tn_klgrup::Tn_klgrup(QWidget* owner, TMainFormDati& dati)
    : TVienkarsaKarte(owner, dati,
                      {QStringLiteral("N_KLGRUP"), QStringLiteral("n_klgrup"),
                       QStringLiteral("Klientu grupas dati"), klGrupasKolonnas, QStringLiteral("n_projekts"),
                       QStringLiteral("Nav ievadīts nosaukums !!!"), RakstitajaVeids::KlientuGrupas}) {
    // The base constructor has already made the fields by now; GNOS has to stay in
    // klGrupasKolonnas, because this lookup needs its widget.
    Lauki.value(QStringLiteral("GNOS"))->setObjectName(QStringLiteral("edGNOS"));
    Saglabat->setObjectName(QStringLiteral("btSave"));
    Atlikt->setObjectName(QStringLiteral("btClose"));
    Atlikt->setText(QStringLiteral("&Aizvērt"));
}

TKlientuGrupSar::TKlientuGrupSar(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKoks(owner, dati, QStringLiteral("KlientuGrupSar"), KlientuGrupuKoks()) {
    setWindowTitle(QStringLiteral("Klientu grupu saraksts"));
    btNew->setObjectName(QStringLiteral("NewN_KLIENT"));
    btJaunsZemTekosa->setObjectName(QStringLiteral("JaunsZemTekosa"));
    btEdit->setObjectName(QStringLiteral("EditN_KLIENT"));
    btDzest->setObjectName(QStringLiteral("Dzest"));
    btClose->setObjectName(QStringLiteral("Atlikt"));
    n_klgrup = new Tn_klgrup(this, Sesija);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

// The same card serves row after row, so key and flag are both set afresh before it is shown. With
// JaunaISN 57 the flag is true for row 57 and false for row 60; with JaunaISN 0 it is false
// whatever the row.
void TKlientuGrupSar::raditKarti(qint64 isn) {
    n_klgrup->GrupasISN = isn;
    n_klgrup->TikkoIevietota = JaunaISN != 0 && isn == JaunaISN;
    n_klgrup->showModal();
}

QString TKlientuGrupSar::parvietotNedrikst() const {
    return TranslateLine(QStringLiteral("KlientuGrupSar"), QStringLiteral("TreeView1EndDrag1"),
                         QStringLiteral("Jums nav tiesības pārvietot klientu grupas !!!"));
}

QString TKlientuGrupSar::dzestArBerniem() const {
    return TranslateLine(QStringLiteral("KlientuGrupSar"), QStringLiteral("btDzestClick1"),
                         QStringLiteral("Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!"));
}

QWidget* GetKlientuGrupSar(QWidget* owner, TMainFormDati& dati) {
    static TKlientuGrupSar* KlientuGrupSar = nullptr;
    return ui::getOrCreate(KlientuGrupSar, owner, dati);
}
