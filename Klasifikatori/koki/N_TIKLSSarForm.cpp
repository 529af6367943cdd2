/*
 * Sets up the shop-chain tree and its card from the shared classifier base classes. tikluKoks
 * tells the base which table, rights and new-row names to use, and the column array tells the card
 * which fields to build. The window makes its card once, and raditKarti points it at a row before
 * each showing.
 */
#include "Klasifikatori/koki/N_TIKLSSarForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include <QPushButton>

namespace {

const KartesKolonna tiklaKolonnas[] = {
    {"GNOS", "Nosaukums", KartesLauks::Teksts},
    {"LIG_NR", "Līguma Nr", KartesLauks::Teksts},
    {"LIG_DATUMS", "Līguma datums", KartesLauks::Datums},
    {"LIG_LIDZ", "līdz", KartesLauks::Datums},
    {"BONUSS", "Bonusa %", KartesLauks::Skaitlis},
    {"APJOMA_ATLAIDE", "Apjoma atlaides %", KartesLauks::Skaitlis},
    {"PARD_VEICIN", "Pārdošanas veicin. %", KartesLauks::Skaitlis},
};

// Both log switches keep their default false, so adding or deleting a chain through the KokaDati
// tree functions writes no log row; a save through KokaRindaSaglabat logs regardless of them.
KokaVeids tikluKoks() {
    KokaVeids v;
    v.tabula = QStringLiteral("N_TIKLS");
    v.kods = QStringLiteral("!0");
    v.jauns = QStringLiteral("Jauns veikalu tīkls");
    v.jaunsZem = QStringLiteral("Jauns veikalu tīkls (Zem esošā)");
    v.atlasitajs = false;
    v.parsaukt = true;
    v.tiesibas = RakstitajaVeids::VeikaluTikli;
    return v;
}

} // namespace

Tn_tiklsEdit::Tn_tiklsEdit(QWidget* owner, TMainFormDati& dati)
    : TVienkarsaKarte(owner, dati,
                      {QStringLiteral("N_TIKLS"), QStringLiteral("n_tiklsEdit"),
                       QStringLiteral("Dati par veikalu tīklu"), tiklaKolonnas, QStringLiteral("n_tiklsEdit"),
                       QStringLiteral("Nav ievadīts veikalu tīkla nosaukums !!!"),
                       RakstitajaVeids::VeikaluTikli}) {
    // The buttons get names that differ from those on the client-group card, so code that looks
    // widgets up by object name has to use the right set for each card.
    Saglabat->setObjectName(QStringLiteral("BtSave"));
    Atlikt->setObjectName(QStringLiteral("BtClose"));
}

TN_TIKLSSar::TN_TIKLSSar(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKoks(owner, dati, QStringLiteral("N_TIKLSSar"), tikluKoks()) {
    setWindowTitle(QStringLiteral("Veikalu tīklu saraksts"));
    btJaunsZemTekosa->setObjectName(QStringLiteral("btNewZemTekosa"));
    btJaunsZemTekosa->setText(QStringLiteral("Jauns zrm tekošā"));
    btDzest->setObjectName(QStringLiteral("btDelete"));
    n_tiklsEdit = new Tn_tiklsEdit(this, Sesija);
    // Comes last, once titles, button names and the card are in place, and is skipped while the
    // session has no database connection.
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

// Both values are set on each call because the card is reused; a flag left over from a new row
// would mark the next one as new. With JaunaISN 31, row 31 is flagged and row 8 is not.
void TN_TIKLSSar::raditKarti(qint64 isn) {
    n_tiklsEdit->TiklaISN = isn;
    n_tiklsEdit->TikkoIevietota = JaunaISN != 0 && isn == JaunaISN;
    n_tiklsEdit->showModal();
}

QString TN_TIKLSSar::parvietotNedrikst() const {
    return TranslateLine(QStringLiteral("N_TIKLSSar"), QStringLiteral("TreeView1EndDrag1"),
                         QStringLiteral("Jums nav tiesības pārvietot veikalu tīklus !!!"));
}

QString TN_TIKLSSar::dzestArBerniem() const {
    return TranslateLine(QStringLiteral("N_TIKLSSar"), QStringLiteral("btDeleteClick1"),
                         QStringLiteral("Dzēst nedrīkst, dotajam veikalu tīklam ir apakštīkli !!!"));
}

QWidget* GetN_TIKLSSar(QWidget* owner, TMainFormDati& dati) {
    // The static pointer keeps the window between calls, so it is shared by whoever asks for it.
    static TN_TIKLSSar* N_TIKLSSar = nullptr;
    return ui::getOrCreate(N_TIKLSSar, owner, dati);
}
