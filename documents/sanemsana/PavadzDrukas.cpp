/*
 * Wires the receiving register's print button and print menu commands to the forms they open. A
 * menu command is registered under its name in the register's command set, and its action is
 * marked as connected and switched on. Most forms follow one path: they are built on the
 * register's connection, given the key of the current waybill and previewed over the register, so
 * the row the header list stands on at the click decides what is printed. The comparison takes the
 * marked waybills instead, and the stock card and the supplier balance read their keys from the
 * current rows.
 */
#include "documents/sanemsana/PavadzDrukas.h"

#include "Klasifikatori/preces/PrecesKartinasAtversana.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/PavadzSablons.h"
#include "documents/sanemsana/PavadzUzlimes.h"
#include "documents/sanemsana/PrIenakForma.h"
#include "documents/sanemsana/PrIenakPilnas.h"
#include "documents/sanemsana/PrIenakSaime.h"
#include "documents/sanemsana/PrSanSalidzinajums.h"
#include "platform/core/Clock.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QPushButton>

namespace {

// The forms read on the register's connection; each lives for its preview.
db::Connection& pdrSavienojums(To_pavadz* f) {
    return *f->Sesija.ZOVADE_DB;
}

// The main form with its options, previewed for the current waybill.
void pdrRaditGalveno(To_pavadz* f, bool grupa, bool sertifikats) {
    TPrIenak_1Rep r(pdrSavienojums(f));
    // the print's lock is taken for the signed-in user's rights
    UzstaditSesiju(r, f->Sesija.LietotajaDati(), f->Sesija.FirmasDati());
    r.PavadzIsn = PavadzDrukasIsn(f);
    // The lines follow the order text the register holds for them at this moment, so the paper
    // matches the sorting chosen on screen.
    r.RindKartiba = f->KartibaO_PRECE;
    r.RaditGrupu = grupa;
    r.RaditSertifikatu = sertifikats;
    r.QuickRep1.preview(f);
}

// A member of the family for the current waybill; the stock form is prepared before its preview.
template <class Forma> void pdrRadit(To_pavadz* f, bool sagatavot = false) {
    // Forma must be constructible from a connection and offer PavadzIsn, UzstaditParametru and
    // QuickRep1. The key and the parameter are set before prepare(), because a form prepared ahead
    // must already have both.
    Forma forma(pdrSavienojums(f));
    forma.PavadzIsn = PavadzDrukasIsn(f);
    forma.UzstaditParametru(QStringLiteral("NERADITIEPCENU"), f->Sesija.NERADITIEPCENU);
    if (sagatavot) forma.QuickRep1.prepare();
    forma.QuickRep1.preview(f);
}

} // namespace

// The handler is registered even when no action has this name; there is then nothing to mark or
// enable. The callable is moved into the command set.
void SavienotPavadzKomandu(To_pavadz* f, const char* vards, std::function<void()> darbs) {
    const QString n = QString::fromLatin1(vards);
    f->Komandas->on(n, std::move(darbs));
    if (QAction* a = f->Komandas->action(n)) {
        // the register switches on only the commands marked as connected
        a->setProperty("SanemSavienota", true);
        a->setEnabled(true);
    }
}

int PavadzDrukasIsn(const To_pavadz* f) {
    const db::DataSet* ds = f->grdO_PAVADZ ? f->grdO_PAVADZ->dataSet() : nullptr;
    // The tests go from the outside in, and the row is read only after the last of them: a missing
    // grid, a missing or closed data set, an empty list and a list without a current row all give
    // 0.
    if (!ds || !ds->active() || ds->isEmpty() || ds->row() < 0) return 0;
    return ds->value(ds->row(), u"ISN").toInt();
}

void SavienotPavadzDrukas(To_pavadz* f) {
    // Passing f as the context object ends the connection when the register is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(f->btPrint, &QPushButton::clicked, f, [f] { pdrRaditGalveno(f, false, false); });
    f->btPrint->setEnabled(true);
    SavienotPavadzKomandu(f, "ArPrecuGrupu", [f] { pdrRaditGalveno(f, true, false); });
    SavienotPavadzKomandu(f, "ArSertifikatu", [f] { pdrRaditGalveno(f, false, true); });
    SavienotPavadzKomandu(f, "ArSkaituKaste", [f] { pdrRadit<TPrIenak_2>(f); });
    SavienotPavadzKomandu(f, "BezPardCenam", [f] { pdrRadit<TPrIenakBezPardCenas>(f); });
    SavienotPavadzKomandu(f, "SaisinataPardCenas", [f] { pdrRadit<TPrIenakShort>(f); });
    SavienotPavadzKomandu(f, "SaisinataIepCenas", [f] { pdrRadit<TPrIenakShortIepCena>(f); });
    SavienotPavadzKomandu(f, "SaisinataAtlikumi", [f] { pdrRadit<TPrIenakShortIepCenaTekAtlik>(f, true); });
    SavienotPavadzKomandu(f, "StingrasUzskaites", [f] { pdrRadit<TPrIenakStingraPZ>(f); });
    SavienotPavadzKomandu(f, "MaterialoVertibu", [f] { pdrRadit<TPrMatVertibibuOrderis>(f); });
    SavienotPavadzKomandu(f, "KasesIzdevumaOrderis", [f] {
        TKasesIzdOrderis* w = GetKasesIzdOrderis(f, f->Sesija);
        // The order is filled from the current waybill before the window runs, so the user sees
        // its values from the start.
        w->Aizpildit(PavadzDrukasIsn(f));
        ui::modal().run(*w);
    });
    // the stock card of the current line's goods in the waybill's department, up to its receipt date
    SavienotPavadzKomandu(f, "PrecuKartina", [f] {
        const db::DataSet* h = f->grdO_PAVADZ ? f->grdO_PAVADZ->dataSet() : nullptr;
        const db::DataSet* l = f->grdO_PRECE ? f->grdO_PRECE->dataSet() : nullptr;
        // Two current rows are needed here, a header and a line; without either the command does
        // nothing and shows no message. The goods key comes from the line, the department and the
        // last day from the header.
        if (!h || !l || !h->active() || !l->active() || h->row() < 0 || l->row() < 0) return;
        AtvertPrecesKartinu(f, f->Sesija, l->value(l->row(), u"ISPRECE").toInt(),
                            h->value(h->row(), u"ISNODALA").toInt(), QDate(1900, 1, 1),
                            h->value(h->row(), u"DAT_SANEM").toDateTime().date());
    });
    // the balance of the current waybill's supplier, from the day after its opening date to the year's end
    if (IevadesFormasSlot<PrKlBilanceIevade>())
        SavienotPavadzKomandu(f, "KlientaBilance", [f] {
            const db::DataSet* h = f->grdO_PAVADZ ? f->grdO_PAVADZ->dataSet() : nullptr;
            if (!h || !h->active() || h->isEmpty() || h->row() < 0) return;
            const PrKlBilanceIevade i = KlientaBilancesIevade(
                pdrSavienojums(f), h->value(h->row(), u"ISKLIENT").toInt64(), f->Sesija.DRIKST_BLACK,
                core::today(),
                TranslateLine(QStringLiteral("To_pavadz"), QStringLiteral("Klientabilance1Click"),
                              QStringLiteral("KLIENTU BILANCE")));
            AtvertIevadesFormu(f, {pdrSavienojums(f), f->Sesija.LietotajaDati(), f->Sesija.FirmasDati()}, i);
        });
    SavienotPavadzKomandu(f, "SanemtaSalidzinajums", [f] {
        // Works on the marked rows, not on the current one. With no marks it shows a message and
        // opens no form; with three marked waybills the form gets a list of three keys.
        const std::vector<qint64> atzimetas = f->grdO_PAVADZ->markedKeys();
        if (atzimetas.empty()) {
            ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SanemtaSalidzin1"),
                                         QStringLiteral("Nav atzīmētas pavadzīmes izdrukai !!!")));
            return;
        }
        TPrSanSalidzinajums r(pdrSavienojums(f));
        r.PavadzIsnSaraksts = QList<qint64>(atzimetas.begin(), atzimetas.end());
        r.QuickRep1.preview(f);
    });
    const struct {
        QPushButton* poga;
        const char* komanda;
        PavadzUzlimjuVeids veids;
    } uzlimes[] = {{f->btPrintEtikete, "Etiketes", PavadzUzlimjuVeids::Etiketes},
                   {f->btPrintPlZime, "PlauktuZimes", PavadzUzlimjuVeids::PlauktuZimes},
                   {f->btPrintBrivPlZime, "BrivasPlauktuZimes", PavadzUzlimjuVeids::BrivasPlauktuZimes}};
    // One row of the table serves a button and a menu command of the same kind. They differ in the
    // last argument, false from the button and true from the menu.
    for (const auto& u : uzlimes) {
        // The kind is copied into a local because the handlers run long after the loop and its
        // table are gone; they must not hold a reference to u.
        const PavadzUzlimjuVeids veids = u.veids;
        QObject::connect(u.poga, &QPushButton::clicked, f,
                         [f, veids] { DrukatPavadzUzlimes(f, veids, false); });
        u.poga->setEnabled(true);
        SavienotPavadzKomandu(f, u.komanda, [f, veids] { DrukatPavadzUzlimes(f, veids, true); });
    }
    SavienotPavadzKomandu(f, "NoSablona", [f] { DrukatPavadzNoSablona(f); });
    SavienotPavadzKomandu(f, "Invoice2Pap", [f] { pdrRadit<TPrIenakRubex>(f); });
}
